/*
 * Fills the global case records with known values, runs MEMTRAN on them and compares them with
 * earlier copies. Tests usually fill the working case in QEM001, QEM002 and QEM005, have MEMTRAN
 * move it to or from the images in ECODAT, and then look at the records directly. Since the
 * helpers write to shared globals, a later fill replaces what an earlier one or a restore left
 * there, so the order of calls in a test matters.
 */
#include "case_memory_fixture.h"

#include <cstring>
#include <string>

#include "core/cases/memtran.h"

namespace ovt::testing {

// The copies are objects of their own, so later changes to the global records do not reach them.
CaseRecords caseRecords() {
    return {std::make_shared<Qem001Record>(QEM001), std::make_shared<Qem002Record>(QEM002),
            std::make_shared<Qem005Record>(QEM005), std::make_shared<EcodatRecord>(ECODAT)};
}

// Comparing bytes is stricter than comparing values: 0.0 and -0.0 count as different.
bool sameCaseRecords(const CaseRecords& copy) {
    return std::memcmp(copy.qem001.get(), &QEM001, sizeof(Qem001Record)) == 0 &&
           std::memcmp(copy.qem002.get(), &QEM002, sizeof(Qem002Record)) == 0 &&
           std::memcmp(copy.qem005.get(), &QEM005, sizeof(Qem005Record)) == 0 &&
           std::memcmp(copy.ecodat.get(), &ECODAT, sizeof(EcodatRecord)) == 0;
}

void CaseMemoryTest::fillWorkingCase(int32_t seed) {
    Qem001Record& q = QEM001;
    for (int32_t i = 1; i <= 256; ++i) {
        // Indexes stop at 256, so steps of 1000 keep the ranges of different seeds apart: seed 2
        // gives 2001 to 2256.
        q.QemOpt(i) = seed * 1000 + i;
        q.QemRel(i) = float(seed) + 0.25f * float(i);
        // The two flag arrays are opposite at the same index. They depend on the parity of the
        // seed alone, so seeds 1 and 3 give identical flags; use an odd and an even seed where
        // flags must differ.
        q.QemOptFlg(i) = (i + seed) % 2;
        q.QemRelFlg(i) = (i + seed + 1) % 2;
    }
    for (int32_t i = 1; i <= 32; ++i) QEM002.QemCod(i).assign(std::to_string(seed * 100 + i) + "ABC#");
    for (int32_t i = 1; i <= 4; ++i) {
        for (int32_t j = 1; j <= 10; ++j) {
            for (int32_t k = 1; k <= 4; ++k) {
                // No two elements share a value under one seed: seed 5 at (2, 3, 4) gives 5 + 200
                // + 30 + 4 = 239.
                q.WinOpt(i, k, j) = seed + 100 * i + 10 * k + j;
                q.WinRel(i, k, j) = float(seed) + 0.5f * float(i * k + j);
            }
            QEM002.WinCod(i, j).assign(std::to_string(seed * 10 + i) + std::to_string(j));
        }
    }
    for (int32_t i = 1; i <= 16; ++i) {
        // k + 3 * i runs from 4 to 51 without repeating, so mixed-up rows and columns show.
        for (int32_t k = 1; k <= 3; ++k) q.DFLTD01(k, i) = float(seed) + 0.1f * float(k + 3 * i);
    }
    QEM005.HtgModel.assign("Furnace model " + std::to_string(seed));
}

void CaseMemoryTest::identicalCases(int32_t type) {
    Qem001Record& q = QEM001;
    for (int32_t i = 1; i <= 256; ++i) {
        q.QemOpt(i) = 3;
        q.QemRel(i) = 2.5f;
        q.QemOptFlg(i) = 0;
        q.QemRelFlg(i) = 0;
    }
    for (int32_t i = 1; i <= 32; ++i) QEM002.QemCod(i).assign("1234567890");
    for (int32_t i = 1; i <= 4; ++i) {
        for (int32_t j = 1; j <= 10; ++j) {
            for (int32_t k = 1; k <= 4; ++k) {
                q.WinOpt(i, k, j) = 1;
                q.WinRel(i, k, j) = 1.5f;
            }
            QEM002.WinCod(i, j).assign("200000");
        }
    }
    // These choices have to follow the loop, which sets all 256 to 3.
    q.QemOpt(7) = type;
    q.QemOpt(14) = 1;   // no ventilation system
    q.QemOpt(38) = 4;   // no cooling
    q.QemOpt(31) = 1;
    q.QemOpt(66) = 1;
    q.QemOpt(67) = 1;
    for (int32_t m = 1; m <= 32; ++m) q.ECMflags(m) = 0;
    // Nothing changes between the two saves. DFLTD01 and HtgModel are not set in this method, so
    // they keep what the working case held before the call.
    runMemtran(MEMTRAN_SAVBASE);
    runMemtran(MEMTRAN_SAVUPG);
}

int32_t CaseMemoryTest::runMemtran(int32_t op) {
    // Starts at a value other than the 0 of success, so a status that MEMTRAN leaves alone is not
    // taken for success.
    int32_t status = -1;
    MEMTRAN(op, status);
    return status;
}

std::vector<int32_t> CaseMemoryTest::setFlags() {
    std::vector<int32_t> out;
    for (int32_t m = 2; m <= 31; ++m) {
        // Skips 18 to 30; the result stays in ascending order.
        if (m > 17 && m < 31) continue;
        if (QEM001.ECMflags(m) != 0) out.push_back(m);
    }
    return out;
}

}  // namespace ovt::testing

// Applying one measure: exactly its fields come from the upgrade image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "case_memory_fixture.h"
#include "core/cases/memtran.h"

namespace ovt::testing {
namespace {

using MeasureApplyTest = CaseMemoryTest;
using FieldNames = std::set<std::string>;

// Names of the working fields that differ from `before`: "O n", "R n",
// "OF n", "RF n", "C n", "W facade" (its table or codes), "D" (defaults), "H".
FieldNames changedFields(const CaseRecords& before) {
    // A set, so a field that differs in several places is named once and the order of the checks
    // does not matter.
    FieldNames out;
    const Qem001Record& q = QEM001;
    const Qem001Record& b = *before.qem001;
    for (int32_t n = 1; n <= 256; ++n) {
        if (q.QemOpt(n) != b.QemOpt(n)) out.insert("O " + std::to_string(n));
        // Compared by bytes, so a value that is not a number still equals an unchanged copy of
        // itself, which != would report as a difference.
        if (std::memcmp(&q.QemRel(n), &b.QemRel(n), 4) != 0) out.insert("R " + std::to_string(n));
        if (q.QemOptFlg(n) != b.QemOptFlg(n)) out.insert("OF " + std::to_string(n));
        if (q.QemRelFlg(n) != b.QemRelFlg(n)) out.insert("RF " + std::to_string(n));
    }
    for (int32_t n = 1; n <= 32; ++n) {
        if (QEM002.QemCod(n).view() != before.qem002->QemCod(n).view()) out.insert("C " + std::to_string(n));
    }
    for (int32_t i = 1; i <= 4; ++i) {
        for (int32_t j = 1; j <= 10; ++j) {
            // A facade counts as changed when one of its ten codes, or one of the four options or
            // four values beside each code, differs.
            bool differs = QEM002.WinCod(i, j).view() != before.qem002->WinCod(i, j).view();
            for (int32_t k = 1; k <= 4; ++k) {
                differs = differs || q.WinOpt(i, k, j) != b.WinOpt(i, k, j) || q.WinRel(i, k, j) != b.WinRel(i, k, j);
            }
            if (differs) out.insert("W " + std::to_string(i));
        }
    }
    // The defaults are compared as one block, so a change anywhere in them gives the single name
    // D.
    if (std::memcmp(&q.DFLTD01, &b.DFLTD01, sizeof q.DFLTD01) != 0) out.insert("D");
    if (QEM005.HtgModel.view() != before.qem005->HtgModel.view()) out.insert("H");
    return out;
}

// Both ends are included: R 134 to 141 adds eight names.
void addRange(FieldNames& f, const std::string& kind, int32_t first, int32_t last) {
    for (int32_t n = first; n <= last; ++n) f.insert(kind + " " + std::to_string(n));
}

// Joins single names and ranges into one set, so a name given both ways does no harm.
FieldNames fields(std::initializer_list<std::string> named, std::initializer_list<std::tuple<const char*, int, int>> ranges = {}) {
    FieldNames f(named);
    for (const auto& [kind, first, last] : ranges) addRange(f, kind, first, last);
    return f;
}

// One row: the operation to run, the values put into QemOpt(7) and QemOpt(83) of the working case
// beforehand, and the complete set of fields that may differ afterwards.
struct Apply {
    const char* what;
    int32_t op;
    int32_t type;
    int32_t secondWall;  // QemOpt(83) of the working case
    FieldNames expected;
};

TEST_F(MeasureApplyTest, EachOperationCopiesExactlyItsFields) {
    // The foundation rows differ by type and second wall: type 10 expects only the slab's fields,
    // type 8 adds a wall's, and type 1 with a second wall set adds more, its R range running to
    // 221 instead of 213. The set points depend on the type too. The window operations are
    // numbered from MEMTRAN_WINDOWS for facade 1, so adding 1 selects facade 2 and only W 2 may
    // appear.
    const Apply cases[] = {
        {"flat ceiling", MEMTRAN_FLATCEIL, 10, 0,
         fields({"R 104", "RF 104", "O 15", "O 16", "O 110", "C 1"}, {{"R", 134, 141}})},
        {"main walls", MEMTRAN_MAINWALL, 10, 0,
         fields({"R 106", "RF 106", "O 17", "O 18", "O 112", "C 3"}, {{"R", 150, 157}})},
        {"slab foundation", MEMTRAN_FOUNDN, 10, 0,
         fields({"O 51", "O 52", "O 53", "O 68", "R 71", "RF 71", "C 10"}, {{"R", 222, 229}})},
        {"crawl-space foundation", MEMTRAN_FOUNDN, 8, 0,
         fields({"O 51", "O 52", "O 53", "O 68", "R 71", "RF 71", "C 10", "O 21", "O 22", "O 71", "R 88", "RF 88",
                 "R 107", "RF 107", "C 4", "C 8"},
                {{"R", 222, 229}, {"R", 198, 213}})},
        {"basement foundation, second wall", MEMTRAN_FOUNDN, 1, 2,
         fields({"O 51", "O 52", "R 71", "RF 71", "C 10", "O 21", "O 22", "O 69", "O 72", "O 73", "O 74", "R 89",
                 "RF 89", "R 107", "RF 107", "C 4", "O 54", "R 72", "RF 72", "C 27", "O 75", "O 76", "R 90", "RF 90",
                 "C 11"},
                {{"R", 222, 229}, {"R", 198, 221}})},
        {"exposed floors", MEMTRAN_EXPFLOOR, 10, 0, fields({"R 73", "RF 73", "C 28", "O 77"}, {{"R", 158, 165}})},
        {"windows of facade 2", MEMTRAN_WINDOWS + 1, 10, 0, fields({"R 101", "O 19", "O 20", "C 5", "OF 1", "W 2"})},
        {"air tightness", MEMTRAN_AIRTIGHT, 10, 0,
         fields({"O 23", "O 28", "O 65", "O 138", "O 152", "R 242", "R 243"},
                {{"R", 4, 6}, {"R", 80, 82}, {"O", 56, 58}})},
        {"doors", MEMTRAN_DOORS, 10, 0, fields({"OF 2", "O 41"}, {{"R", 116, 119}, {"R", 74, 79}, {"O", 89, 94}})},
        {"heating", MEMTRAN_HEATSYS, 10, 0, fields({"R 11", "R 69", "R 70", "O 10", "O 11", "O 44", "O 49", "O 78"})},
        {"hot water", MEMTRAN_DHWSYS, 10, 0, fields({"R 12", "O 12", "O 13"})},
        {"ventilation", MEMTRAN_VENTSYS, 10, 0,
         fields({"R 17", "R 18", "R 102", "R 103", "O 14"}, {{"R", 108, 115}, {"O", 98, 102}})},
        {"cooling", MEMTRAN_COOLSYS, 10, 0, fields({"R 19", "O 38", "O 45"})},
        {"set points of a basement", MEMTRAN_SETPOINT, 2, 0, fields({"R 7", "R 10", "O 29", "O 30", "O 31", "R 8"})},
        {"set points of a crawl space", MEMTRAN_SETPOINT, 9, 0, fields({"R 7", "R 10", "O 29", "R 8", "R 9"})},
    };
    for (const Apply& c : cases) {
        // The upgrade is filled and saved first, then the working case is filled with a different
        // seed. A copied field shows up only if its two values differ, so the expected sets rely
        // on the two fills differing in the fields listed.
        fillWorkingCase(2);
        runMemtran(MEMTRAN_SAVUPG);
        fillWorkingCase(1);
        // Set after the second fill, which would otherwise overwrite them, and after the save, so
        // these values are in the working case and not in the saved upgrade.
        QEM001.QemOpt(7) = c.type;
        QEM001.QemOpt(83) = c.secondWall;
        // Taken after the type and second wall are set, so those two assignments do not count as
        // changes made by the operation.
        const CaseRecords before = caseRecords();
        EXPECT_EQ(runMemtran(c.op), 0) << c.what;
        // Equality of the sets catches both a field left behind and a field copied that belongs to
        // another measure.
        EXPECT_EQ(changedFields(before), c.expected) << c.what;
        // The save ran before the snapshot, so a difference here could only come from applying the
        // measure.
        EXPECT_EQ(std::memcmp(before.ecodat.get(), &ECODAT, sizeof(EcodatRecord)), 0) << c.what << ": images unchanged";
    }
}

// A system burning wood in the working case or in the upgrade carries its
// kind of wood and the fuel the page shows; others leave them.
TEST_F(MeasureApplyTest, AWoodSystemCarriesItsKindOfWoodAndTheFuelShown) {
    constexpr int32_t kWood = 5, kGas = 2;
    // The member fuel is the QemOpt number holding the system's fuel, 10 for heating and 12 for
    // hot water; working and upgrade are the values it gets in each case.
    struct Wood {
        const char* what;
        int32_t op, fuel, working, upgrade;
        FieldNames expected;
    };
    // The same fields as in the heating and hot water rows of the test above, here as the base to
    // which the wood fields are added.
    const FieldNames heating = fields({"R 11", "R 69", "R 70", "O 10", "O 11", "O 44", "O 49", "O 78"});
    const FieldNames hotWater = fields({"R 12", "O 12", "O 13"});
    // Takes the set by value, so the base sets stay unchanged for the other rows.
    const auto with = [](FieldNames f, std::initializer_list<std::string> more) {
        f.insert(more);
        return f;
    };
    // Wood on either side is enough: heating is tried with it in the upgrade only and in the
    // working case only, and both rows expect O 156 and O 158. For hot water the pair is O 157 and
    // O 159.
    const Wood cases[] = {
        {"heating, wood in the upgrade", MEMTRAN_HEATSYS, 10, kGas, kWood, with(heating, {"O 156", "O 158"})},
        {"heating, wood in the working case", MEMTRAN_HEATSYS, 10, kWood, kGas, with(heating, {"O 156", "O 158"})},
        {"heating, gas in both", MEMTRAN_HEATSYS, 10, kGas, kGas, with(heating, {})},
        {"hot water, wood in both", MEMTRAN_DHWSYS, 12, kWood, kWood, with(hotWater, {"O 157", "O 159"})},
        {"hot water, gas in both", MEMTRAN_DHWSYS, 12, kGas, kGas, hotWater},
    };
    for (const Wood& c : cases) {
        fillWorkingCase(2);
        // Must follow the fill and precede the save, or the saved upgrade would keep the filled
        // fuel value.
        QEM001.QemOpt(c.fuel) = c.upgrade;
        runMemtran(MEMTRAN_SAVUPG);
        fillWorkingCase(1);
        QEM001.QemOpt(c.fuel) = c.working;
        const CaseRecords before = caseRecords();
        EXPECT_EQ(runMemtran(c.op), 0) << c.what;
        FieldNames expected = c.expected;
        // With the same fuel on both sides, copying it changes nothing that can be seen, so its
        // name leaves the expected set. For hot water with wood in both, O 12 goes and R 12, O 13,
        // O 157 and O 159 remain.
        if (c.working == c.upgrade) expected.erase("O " + std::to_string(c.fuel));
        EXPECT_EQ(changedFields(before), expected) << c.what;
    }
}

}  // namespace
}  // namespace ovt::testing

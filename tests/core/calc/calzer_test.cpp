/*
 * Checks which parts of the calculation records CALZER sets to zero and that it leaves the rest
 * alone. A table lists each record with the byte ranges to be cleared; the first test fills the
 * records with a pattern, calls CALZER and compares every byte with that table. The second test
 * repeats the idea with named fields, entered values against sums of an earlier run. As the
 * records are global, the fixture copies them before each test and puts them back afterwards.
 */
#include "core/calc/calzer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"

namespace {

using Span = std::pair<std::size_t, std::size_t>;  // [from, to) byte offsets

// A calculation record and the byte ranges that CALZER must clear in it.
struct ClearedRecord {
    const char* name;
    // Points at the live global record, not at a copy, so filling and restoring through it change
    // what CALZER sees.
    unsigned char* bytes;
    std::size_t size;
    std::vector<Span> cleared;
};

// Takes the record by reference so that the address and the size are those of the global itself; a
// parameter by value would describe a temporary.
template <typename Record>
ClearedRecord clearedIn(const char* name, Record& record, std::vector<Span> cleared) {
    return {name, reinterpret_cast<unsigned char*>(&record), sizeof record, std::move(cleared)};
}

// The offsets are tied to the layout of the records: moving or resizing a field means updating
// them here. Ranges that touch, such as those meeting at 15060, leave no gap because the end is
// exclusive.
std::vector<ClearedRecord> calculationRecords() {
    return {
        clearedIn("CALDAT", CALDAT,
                  {{13656, 15060}, {15060, 15252}, {15540, 15588}, {15828, 15924},
                   {18262, 18470}, {18474, 18486}, {18556, 18564}}),
        clearedIn("SUMMR1", SUMMR1, {{3812, 3940}, {4176, 4284}, {13500, 14220}, {14220, 14516}}),
        clearedIn("HRVDAT", HRVDAT, {{80, 236}, {316, 336}}),
        clearedIn("HEATPM", HEATPM, {{0, 308}}),
        clearedIn("COOLCM", COOLCM, {{96, 564}, {700, 724}}),
        clearedIn("ROOMDAT", ROOMDAT,
                  {{1757444, 1954052}, {1954052, 1954076}, {1954212, 1956132}, {2177928, 2187144}}),
        clearedIn("PARM", PARM, {{41776, 41824}}),
        clearedIn("RETSCR", RETSCR, {{44, 256}}),
        // the device fuels and monthly/annual fuel results up to DEVANN(16)
        clearedIn("FUELC01", FUELC01, {{3840, 5016}}),
        // GenDes(13) and GenDes(61) at 47420 + 2k, and the monthly hot-water table
        clearedIn("RAWDAT", RAWDAT,
                  {{47446, 47448}, {47542, 47544},
                   {offsetof(ovt::RawdatRecord, DHWmDat), offsetof(ovt::RawdatRecord, DHWmDat) + 8 * 12 * 4}}),
    };
}

class CalzerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Whole records are saved, not just the cleared ranges, because the first test overwrites
        // every byte.
        for (const auto& record : records_) saved_.emplace_back(record.bytes, record.bytes + record.size);
    }
    void TearDown() override {
        for (std::size_t i = 0; i < records_.size(); ++i)
            std::memcpy(records_[i].bytes, saved_[i].data(), records_[i].size);
    }

    std::vector<ClearedRecord> records_ = calculationRecords();
    std::vector<std::vector<unsigned char>> saved_;
};

bool isCleared(const ClearedRecord& record, std::size_t byte) {
    for (const auto& [from, to] : record.cleared)
        if (byte >= from && byte < to) return true;
    return false;
}

TEST_F(CalzerTest, ClearsTheResultPartsAndTouchesNothingElse) {
    // Any value but zero would do: a byte that should have been cleared and one cleared by mistake
    // then both show up.
    constexpr unsigned char kFilled = 0xA5;
    for (const auto& record : records_) std::memset(record.bytes, kFilled, record.size);

    CALZER();

    for (const auto& record : records_) {
        std::size_t wrong = 0, first = 0;
        for (std::size_t byte = 0; byte < record.size; ++byte) {
            const unsigned char expected = isCleared(record, byte) ? 0 : kFilled;
            // The increment runs only on a mismatch, so wrong counts them all while first keeps
            // the offset of the earliest.
            if (record.bytes[byte] != expected && wrong++ == 0) first = byte;
        }
        EXPECT_EQ(wrong, 0u) << record.name << ": first wrong byte at " << first;
    }
}

TEST_F(CalzerTest, KeepsEnteredValuesAndDropsThePreviousRunsSums) {
    // The fields are set to values other than zero so that a zero afterwards can only come from
    // CALZER. Entered values and sums share records: PV_Area and PV_AnnEnergy both lie in RETSCR,
    // of which only bytes 44 to 255 are cleared.
    HRVDAT.HRVSUP = 30.0f;
    HRVDAT.HRVEXH = 35.0f;
    HEATPM.HPcap = 7.5f;
    COOLCM.COOLCAP = 8800.0f;
    ROOMDAT.ROOMFA(4) = 18.5f;
    RETSCR.PV_Area() = 10.0f;
    CALDAT.ANNBAL(2) = 1200.0f;
    RETSCR.PV_AnnEnergy() = 950.0f;

    CALZER();

    EXPECT_EQ(HRVDAT.HRVSUP, 30.0f);
    EXPECT_EQ(HRVDAT.HRVEXH, 35.0f);
    EXPECT_EQ(HEATPM.HPcap, 7.5f);
    EXPECT_EQ(COOLCM.COOLCAP, 8800.0f);
    EXPECT_EQ(ROOMDAT.ROOMFA(4), 18.5f) << "the room's entered floor area";
    EXPECT_EQ(RETSCR.PV_Area(), 10.0f);
    EXPECT_EQ(CALDAT.ANNBAL(2), 0.0f) << "an annual sum of the previous run";
    EXPECT_EQ(RETSCR.PV_AnnEnergy(), 0.0f) << "an annual photovoltaic sum of the previous run";
}

}  // namespace

// QEMDFLT and CHKLIBSTR: a default-library record applied to the model in
// each combination of record and model units, by foundation column, with
// its systems' default efficiencies; the code check; the roof fill of
// ceiling type 12.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "core/house/house_snapshot.h"
#include "core/quickentry/library_defaults.h"
#include "core/records/librec.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "core/services/startup/startup_steps.h"
#include "core/records/rawchr.h"
#include "core/services/alerts/compose.h"
#include "quick_entry_fixture.h"

namespace ovt::testing {
namespace {

constexpr float kRPerRsi = 5.678263f;

class LibraryDefaultsTest : public QuickEntryTest {
protected:
    void SetUp() override {
        QuickEntryTest::SetUp();
        validRecord();
        QEM001.QemOpt(6) = 1;
        QEM001.QemOpt(7) = 1;
        QEM001.QemOpt(27) = 2;
        QEM001.QemOpt(135) = 4;
        QEM001.QemRel(1) = 12.0f;
        QEM001.QemRel(2) = 9.0f;
    }
    // A metric record whose codes all pass the check.
    static void validRecord() {
        LIBREC1 = Librec1Record{};
        LIBREC2 = Librec2Record{};
        const char* codes[19] = {"2101010000", "2201010000", "1311200000", "001",        "3101000000",
                                 "4101000000", "1200000000", "001",        "200004",     "1100000000",
                                 "1100000000", "3100000000", "3100000000", "3100000000", "3100000000",
                                 "3100000000", "3100000000", "3100000000", "1100000000"};
        for (int k = 1; k <= 44; ++k) LIBREC2.LIBSTR(k).assign(k <= 19 ? codes[k - 1] : "2B4C0A");
        LIBREC2.LibTtl.assign("Ottawa 1980");
        LIBREC1.LibOpt(4) = 3;
        LIBREC1.LibOpt(6) = 3;
        LIBREC1.LibOpt(8) = 3;
        LIBREC1.LibOpt(11) = 3;
        LIBREC1.LibOpt(20) = 1;
        LIBREC1.LibRel(1) = 21.0f;
        LIBREC1.LibRel(12) = 3.52f;
        LIBREC1.LibRel(14) = 2.07f;
        LIBREC1.LibRel(51) = 250.0f;  // header height, mm
        LIBREC1.LibRel(23) = 2.4f;    // DFLTD01(1, 3)
    }
    static int32_t apply(int32_t function) {
        int32_t status = -1;
        QEMDFLT(function, status);
        return status;
    }
    HouseRestoredOnExit house;
    Kept<Librec1Record> librec1{LIBREC1};
    Kept<Librec2Record> librec2{LIBREC2};
};

TEST_F(LibraryDefaultsTest, UnitsOfRecordAndModel) {
    struct Case {
        int32_t recordUnits, modelUnits;
        float setPoint, wallResistance, doorHeight, headerHeight;
        float expectedSetPoint, expectedWall, expectedDoor, expectedHeader;
        int32_t modelUnitsAfter;
    };
    const Case cases[] = {
        {1, 1, 21.0f, 3.52f, 2.07f, 250.0f, 21.0f, 3.52f, 2.07f, 0.25f, 1},
        {2, 1, 70.0f, 20.0f, 6.79f, 9.84f, 21.111f, 20.0f / kRPerRsi, 2.0696f, 0.24994f, 1},
        {1, 2, 21.0f, 3.52f, 2.07f, 250.0f, 69.8f, 3.52f * kRPerRsi, 2.07f, 0.25f, 2},
        {3, 2, 70.0f, 20.0f, 6.79f, 9.84f, 70.0f, 20.0f, 2.0696f, 0.24994f, 2},
    };
    for (const Case& c : cases) {
        validRecord();
        LIBREC1.LibOpt(20) = c.recordUnits;
        LIBREC1.LibRel(1) = c.setPoint;
        LIBREC1.LibRel(12) = c.wallResistance;
        LIBREC1.LibRel(14) = c.doorHeight;
        LIBREC1.LibRel(51) = c.headerHeight;
        QEM001.QemOpt(6) = c.modelUnits;
        EXPECT_EQ(apply(2), 0);
        const std::string what = std::to_string(c.recordUnits) + " on " + std::to_string(c.modelUnits);
        EXPECT_NEAR(QEM001.QemRel(7), c.expectedSetPoint, 2e-3f) << what;
        EXPECT_NEAR(QEM001.QemRel(106), c.expectedWall, 2e-3f) << what;
        EXPECT_NEAR(QEM001.DFLTD01(1, 11), c.expectedDoor, 1e-3f) << what << ": DFLTD01 stays in metres";
        EXPECT_NEAR(QEM001.QemRel(130), c.expectedHeader, 1e-4f) << what;
        EXPECT_EQ(QEM001.QemOpt(6), c.modelUnitsAfter) << what;
        EXPECT_EQ(QEM001.QemOpt(65), 1);
        EXPECT_EQ(QEM001.QemOpt(63), 1);
    }
}

TEST_F(LibraryDefaultsTest, FoundationColumnByFoundationType) {
    for (int c = 1; c <= 5; ++c) {
        LIBREC1.LibFndRel(c, 1) = 1.0f + float(c);  // wall
        LIBREC1.LibFndRel(c, 5) = 0.1f * float(c);  // slab
        LIBREC1.LibFnd(c, 10) = 10 + c;
        LIBREC1.LibFnd(c, 7) = 20 + c;
    }
    LIBREC2.LIBSTR(33).assign("3231004700");
    struct Case {
        int32_t type, ponySide, ponyChoice;
        float wall, slab;
        int32_t slabOption, ponyType;
    };
    const Case cases[] = {
        {1, 1, 1, 2.0f, 0.1f, 11, 1},  {2, 1, 1, 3.0f, 0.2f, 12, 1},  {4, 1, 1, 4.0f, 0.3f, 13, 1},
        {4, 2, 1, 4.0f, 0.3f, 13, 23}, {1, 1, 2, 2.0f, 0.1f, 11, 21}, {8, 1, 1, 5.0f, 0.4f, 14, 0},
        {10, 1, 1, -1.0f, 0.5f, 15, 0},
    };
    for (const Case& c : cases) {
        QEM001.QemOpt(7) = c.type;
        QEM001.QemOpt(81) = c.ponySide;
        QEM001.QemOpt(83) = c.ponyChoice;
        QEM001.QemOpt(75) = 0;
        QEM001.QemRel(107) = -1.0f;
        EXPECT_EQ(apply(2), 0);
        EXPECT_NEAR(QEM001.QemRel(107), c.wall, 1e-5f) << c.type;
        EXPECT_NEAR(QEM001.QemRel(71), c.slab, 1e-5f) << c.type;
        EXPECT_NEAR(QEM001.QemRel(174), c.slab, 1e-5f) << c.type;
        EXPECT_EQ(QEM001.QemOpt(52), c.slabOption) << c.type;
        if (c.ponyType != 0) {
            EXPECT_EQ(QEM001.QemOpt(75), c.ponyType) << c.type;
        }
    }
    EXPECT_EQ(QEM002.QemCod(8).view(), LIBREC2.LIBSTR(13).view()) << "a slab house takes the record's code there";
}

// The floor above a crawl space is the one its insulation choice gives, as
// the crawl-space page works it out and keeps it when it is left: not the
// record's crawl-space slab code, which the copy of the record's codes
// brings along.
TEST_F(LibraryDefaultsTest, TheFloorAboveACrawlSpaceIsTheOneItsChoiceGives) {
    fillQuickEntryCodeTables();
    LIBREC2.LIBSTR(12).assign("3231000600");  // the library's floor above a crawl space
    LIBREC2.LIBSTR(13).assign("3600000000");  // the crawl-space slab
    LIBREC2.LIBSTR(33).assign("3231300600");  // the record's own floor code
    LIBREC1.LibFndRel(4, 2) = 1.7f;           // the record's floor RSI
    // The RSI the crawl-space floor operation gives a code.
    const auto rsiOf = [](const char* code) {
        QEM001.QemOpt(50) = 2;
        QEM002.QemCod(6).assign(code);
        int32_t status = -1;
        QEMFUN(14, status);
        EXPECT_EQ(status, 0);
        return float(QEM001.QemRel(94));
    };
    struct Case {
        int32_t type, choice;
        const char* code;  // nullptr: the record's RSI without a code
    };
    const Case cases[] = {
        {9, 1, "3231000600"}, {8, 1, "3231000600"}, {7, 1, "3231000600"},
        {9, 2, "3231300600"}, {9, 3, nullptr},      {9, 6, "3231K00600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << ", choice " << c.choice);
        QEM001.QemOpt(7) = c.type;
        LIBREC1.LibFnd(4, 12) = c.choice;
        EXPECT_EQ(apply(2), 0);
        EXPECT_EQ(QEM001.QemOpt(71), c.choice);
        const std::string floor(QEM002.QemCod(8).view());
        const float rsi = QEM001.QemRel(88);
        EXPECT_EQ(floor, c.code != nullptr ? c.code : "0000000000");
        EXPECT_NEAR(rsi, c.code != nullptr ? rsiOf(c.code) : 1.7f, 1e-5f);
        EXPECT_GT(rsi, 0.1f);
    }
}

// A record's heating system is the entry of the Mechanicals page's list
// beside its fuel and takes the efficiency the page shows with it: gas, oil
// and propane list each equipment type as a furnace and a boiler, so entry
// 5 is type 3, not type 5 (a record of gas entry 5 took the condensing
// type's 90 % on the induced-draft furnace built).
TEST_F(LibraryDefaultsTest, SystemsTakeTheirDefaultEfficiencies) {
    struct Case {
        int32_t heatingFuel, heatingSystem, waterFuel, waterSystem;
        float efficiency, energyFactor;
    };
    const Case cases[] = {
        {1, 1, 1, 2, 100.0f, 0.82f},  // an electric tank
        {1, 6, 2, 2, 2.0f, 0.55f},    // a gas tank
        {1, 7, 5, 2, 3.0f, 0.3f},     // wood: a fireplace
        {2, 5, 2, 4, 78.0f, 0.48f},   // gas: the induced-draft furnace; a tankless coil
        {2, 9, 2, 2, 90.0f, 0.55f},   // the condensing furnace
        {2, 14, 2, 2, 80.0f, 0.55f},  // a fireplace, built as the direct-vent boiler
        {4, 16, 2, 2, 82.0f, 0.55f},  // propane's space heater the same
        {3, 3, 3, 2, 71.0f, 0.53f},   // oil: a conventional furnace
        {3, 5, 3, 2, 83.0f, 0.53f},   // the flame-retention furnace
        {3, 12, 3, 2, 87.0f, 0.53f},  // the space heater, built as the combination system
        {5, 8, 1, 9, 35.0f, 0.0f},    // a system the fuel's list does not offer
    };
    for (const Case& c : cases) {
        LIBREC1.LibOpt(16) = c.heatingFuel;
        LIBREC1.LibOpt(17) = c.heatingSystem;
        LIBREC1.LibOpt(18) = c.waterFuel;
        LIBREC1.LibOpt(19) = c.waterSystem;
        apply(2);
        EXPECT_EQ(QEM001.QemRel(11), c.efficiency) << c.heatingFuel << " " << c.heatingSystem;
        EXPECT_NEAR(QEM001.QemRel(12), c.energyFactor, 1e-4f) << c.waterFuel << " " << c.waterSystem;
    }
}

// Every water heater a record can hold, beside each fuel, takes the energy
// factor the Mechanicals page sets when the same entry is chosen there, not
// the factor of its rating (a gas tankless coil's 0.72, an electric
// conserver tank's 0.90); "Not applicable" none.
TEST_F(LibraryDefaultsTest, AWaterHeaterTakesTheEnergyFactorThePageSets) {
    struct Case {
        int32_t fuel;
        std::vector<float> factors;  // by water heater, from 1
    };
    const Case cases[] = {
        {1, {0, 0.82f, 0.87f, 0.94f, 1.9f, 1.9f}},
        {2, {0, 0.55f, 0.55f, 0.48f, 0.83f, 0.8f, 0.57f, 0.58f, 0.58f, 0.58f, 0.86f}},
        {3, {0, 0.53f, 0.4f}},
        {4, {0, 0.55f, 0.55f, 0.48f, 0.83f, 0.8f, 0.57f, 0.58f, 0.58f, 0.58f, 0.86f}},
        {5, {0, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}},
    };
    for (const Case& c : cases) {
        for (std::size_t t = 1; t <= c.factors.size(); ++t) {
            LIBREC1.LibOpt(18) = c.fuel;
            LIBREC1.LibOpt(19) = int32_t(t);
            apply(2);
            EXPECT_FLOAT_EQ(QEM001.QemRel(12), c.factors[t - 1]) << "fuel " << c.fuel << " water heater " << t;
        }
    }
}

TEST_F(LibraryDefaultsTest, CodeCheck) {
    int32_t bad = -1;
    CHKLIBSTR(bad);
    EXPECT_EQ(bad, 0);
    LIBREC2.LIBSTR(4).assign("ZZZZ");
    CHKLIBSTR(bad);
    EXPECT_EQ(bad, 0) << "code 4 is never checked";
    LIBREC1.LibOpt(8) = 1;
    LIBREC2.LIBSTR(3).assign("2311200000");
    CHKLIBSTR(bad);
    EXPECT_EQ(bad, 3) << "a main wall code begins with 1";
    EXPECT_EQ(boxes.shown().size(), 1u);
    LIBREC1.LibOpt(8) = 3;  // a wall type from the list: its code is not checked
    LIBREC2.LIBSTR(12).assign("31000");
    CHKLIBSTR(bad);
    EXPECT_EQ(bad, 12) << "too short";
    LIBREC2.LIBSTR(12).assign("310000000J");
    CHKLIBSTR(bad);
    EXPECT_EQ(bad, 12) << "J is outside the alphabet";
}

TEST_F(LibraryDefaultsTest, ABadRecordChangesNothing) {
    LIBREC2.LIBSTR(5).assign("9999999999");
    QEM001.QemRel(7) = 18.0f;
    const Qem001Record before = QEM001;
    EXPECT_EQ(apply(1), 5);
    EXPECT_EQ(std::memcmp(&before, &QEM001, sizeof before), 0);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_NE(boxes.shown()[1].text.find("Library failure - Load a good one"), std::string::npos);
}

// The record's title is no one who entered the house: "Entered By" stays
// as it was, empty for a new house, in both functions.
TEST_F(LibraryDefaultsTest, TheRecordTitleIsNotWhoEnteredTheHouse) {
    for (const int32_t function : {1, 2}) {
        RAWCHR.BLDNAM().blank();
        EXPECT_EQ(apply(function), 0);
        EXPECT_EQ(trimmed(RAWCHR.BLDNAM().view()), "") << function;
        RAWCHR.BLDNAM().assign("Kept");
        apply(function);
        EXPECT_EQ(trimmed(RAWCHR.BLDNAM().view()), "Kept") << function;
    }
}

TEST_F(LibraryDefaultsTest, CeilingTypeOfAHouseWithoutHalfStorey) {
    QEM001.QemOpt(27) = 13;
    QEM001.QemRel(57) = 0.0f;
    QEM001.QemRel(58) = 0.0f;
    apply(2);
    EXPECT_EQ(QEM001.QemOpt(27), 1);
}

// Each ceiling the house has takes the record's: all flat the flat one, any
// other type both, and a half storey (its ceilings all sloped) both, the
// flat one of the attic above it its own, never the sloped one's. The flat
// ceiling all sloped ceilings leave out is the record's too, for a later
// change to bring into use; the sloped ones all flat ceilings leave out
// keep what they had.
TEST_F(LibraryDefaultsTest, EachCeilingTheHouseHasTakesTheRecords) {
    LIBREC1.LibOpt(3) = 3;  // flat: attic/hip, insulation 6, RSI 5, slope 0.5, heel 0.2
    LIBREC1.LibOpt(4) = 6;
    LIBREC1.LibRel(4) = 5.0f;
    LIBREC1.LibRel(5) = 0.5f;
    LIBREC1.LibRel(6) = 0.2f;
    LIBREC1.LibOpt(5) = 4;  // sloped: cathedral, insulation 5, RSI 3.2
    LIBREC1.LibOpt(6) = 5;
    LIBREC1.LibRel(7) = 3.2f;
    struct Case {
        const char* name;
        int32_t floors, ceilingType;
        bool flat, sloped;
    };
    const Case cases[] = {
        {"two storeys, all flat", 4, 1, true, false},
        {"two storeys, all sloped", 4, 11, true, true},
        {"two storeys, half flat", 4, 6, true, true},
        {"one and a half storeys", 2, 11, true, true},
        {"two and a half storeys with kneewalls", 6, 11, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Qem001Record& m = QEM001;
        m.QemOpt(135) = c.floors;
        m.QemOpt(27) = c.ceilingType;
        m.QemOpt(15) = m.QemOpt(16) = m.QemOpt(39) = m.QemOpt(40) = 1;
        m.QemRel(104) = m.QemRel(105) = m.QemRel(120) = m.QemRel(121) = 0.0f;
        EXPECT_EQ(apply(2), 0);
        EXPECT_EQ(m.QemOpt(27), c.ceilingType);
        EXPECT_EQ(std::tuple(m.QemOpt(15).get(), m.QemOpt(16).get()), c.flat ? std::tuple(3, 6) : std::tuple(1, 1));
        EXPECT_FLOAT_EQ(m.QemRel(104), c.flat ? 5.0f : 0.0f);
        EXPECT_FLOAT_EQ(m.QemRel(120), c.flat ? 0.5f : 0.0f);
        EXPECT_FLOAT_EQ(m.QemRel(121), c.flat ? 0.2f : 0.0f);
        EXPECT_EQ(std::tuple(m.QemOpt(39).get(), m.QemOpt(40).get()), c.sloped ? std::tuple(4, 5) : std::tuple(1, 1));
        EXPECT_FLOAT_EQ(m.QemRel(105), c.sloped ? 3.2f : 0.0f);
        EXPECT_EQ(QEM002.QemCod(1).view(), LIBREC2.LIBSTR(1).view()) << "the record's flat-ceiling code";
        EXPECT_EQ(QEM002.QemCod(2).view(), LIBREC2.LIBSTR(2).view());
    }
}

TEST_F(LibraryDefaultsTest, RoofsOfEnteredCeilingAreasAndTheDisabledFunction) {
    LIBREC1.LibOpt(3) = 3;
    LIBREC1.LibOpt(5) = 4;
    QEM001.QemOpt(27) = 12;
    QEM001.QemOpt(15) = 1;
    QEM001.QemOpt(39) = 1;
    QEM001.QemRel(57) = 40.0f;
    QEM001.QemRel(58) = 0.0f;
    EXPECT_EQ(apply(3), 0);
    EXPECT_EQ(QEM001.QemOpt(15), 3);
    EXPECT_EQ(QEM001.QemOpt(39), 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    const Qem001Record before = QEM001;
    for (int32_t function : {4, 0, 7}) EXPECT_EQ(apply(function), function);
    EXPECT_EQ(std::memcmp(&before, &QEM001, sizeof before), 0);
}

}  // namespace
}  // namespace ovt::testing

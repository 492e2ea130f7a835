// The systems section: which numbered lines it writes for the house in
// hand, in which order and with which values.
#include "core/report/systems.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/calc/air/required_flow.h"
#include "core/records/caldat.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/units/units.h"
#include "house_report_fixture.h"

namespace ovt::testing {
namespace {

using report::RecordedLine;

// Each test fills in the house, names the report blocks it wants, and checks the numbered lines
// RptSys writes for them. SetUp leaves every block off and the units metric.
class SystemsSectionTest : public HouseReportTest {
protected:
    void SetUp() override {
        HouseReportTest::SetUp();
        setAllFlags(2);
        // The unit system is held in three places that have to agree; the imperial test changes
        // the same three.
        RAWCHR.OUTUNT.assign("M");
        METSET(1, "M");
        ECODEA.UNTSYS = 1;
    }
    std::vector<RecordedLine> systems(std::initializer_list<int32_t> flags) {
        // Flags are only switched on here, and 2 means off. Blocks asked for earlier in a test
        // therefore stay on until setAllFlags(2) is called again.
        for (const int32_t k : flags) DEVICE.RptFlag(k) = 1;
        return record([] { RptSys("p"); });
    }
    // n counts from 0 among the lines with this number. A missing line gives an empty list, so the
    // .at() of the callers throws and fails the test instead of reading past the end.
    static std::vector<std::string> itemsOf(const std::vector<RecordedLine>& lines, int32_t number, std::size_t n = 0) {
        const auto of = linesOf(lines, number);
        return n < of.size() ? of[n].items : std::vector<std::string>{};
    }
    // A real as the line recorder writes it.
    static std::string shortest(float v) {
        char text[32];
        // to_chars writes no terminating null, so the string is built from the start of the buffer
        // up to the returned end.
        return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
    }
    // The two leakage values differ, 100 and 50, so a result shows which of them was used.
    void leakyHouse() {
        RAWDAT.LEAKAR = 100.0f;
        CALDAT.LEAKCA() = 50.0f;
        CALDAT.Sarea = 400.0f;
    }
};

TEST_F(SystemsSectionTest, TheHouseTypeLetterChoosesTheLeakageValueAndItsFactor) {
    leakyHouse();
    struct Case {
        char letter;
        bool found;
    };
    // The first letter is taken from the table the section searches, so it is found; 'Z' stands
    // for a letter that is not. A found letter selects the leakage 50 with factor 0.4, any other
    // case 100 with factor 1.
    for (const Case c : {Case{CTLCHR.HSELET(2), true}, Case{'Z', false}}) {
        RAWCHR.HSETYP(1) = c.letter;
        const auto lines = systems({9});
        EXPECT_EQ(has(lines, 1269), c.found) << c.letter;
        EXPECT_EQ(has(lines, 1271), c.found);
        EXPECT_EQ(has(lines, 1165), c.found);
        EXPECT_EQ(has(lines, 1270), !c.found);
        EXPECT_EQ(has(lines, 1922), !c.found);
        const float leakage = c.found ? 50.0f : 100.0f;
        // The small 0.01 is part of the expected formula and keeps the division defined for an
        // area of 0. Here it gives 50 / 400.01 or 100 / 400.01.
        EXPECT_EQ(itemsOf(lines, 1272).at(2), shortest(leakage / (400.0f + 0.01f)));
        // Q10 = V x factor x 0.249187 (metric flow and area factors 1).
        const float q10 = leakage * (c.found ? 0.4f : 1.0f) * 0.249187f;
        // The second 1163 line is the flow at 10 Pa: 50 x 0.4 x 0.249187 = 4.98, shown as 5, or
        // 100 x 0.249187 = 24.9, shown as 25.
        EXPECT_EQ(itemsOf(lines, 1163, 1).at(1), std::to_string(std::lround(q10)));
        // 0.63728 is (5 / 10) to the power 0.65, which takes the 10 Pa flow down to 5 Pa: 4.98
        // becomes 3.18, shown as 3, and 24.9 becomes 15.9, shown as 16.
        EXPECT_EQ(itemsOf(lines, 1163, 0).at(1), std::to_string(std::lround(q10 * 0.63728f)));
        if (c.found) {
            EXPECT_EQ(itemsOf(lines, 1165).at(0), shortest(0.4f * 50.0f));
        }
    }
}

TEST_F(SystemsSectionTest, ATestPressureLineOnlyWhenItDiffersFromFiveAndTenByMoreThanOne) {
    leakyHouse();
    RAWCHR.HSETYP(1) = 'Z';
    struct Case {
        float pressure;
        int32_t shown;  // 0 none
    };
    // A difference of exactly one is not enough: 11.0 adds no line and 12.0 does. The pressure is
    // cut, not rounded, for display, so 7.9 is shown as 7.
    for (const Case c : {Case{4.5f, 0}, Case{7.9f, 7}, Case{5.9f, 0}, Case{11.0f, 0}, Case{12.0f, 12}, Case{50.0f, 50}}) {
        // The pressure is written by its byte position in the record; memcpy does this without
        // treating those bytes as another type.
        std::memcpy(reinterpret_cast<unsigned char*>(&HRVDAT) + 340, &c.pressure, sizeof c.pressure);
        const auto lines = linesOf(systems({9}), 1163);
        ASSERT_EQ(lines.size(), c.shown == 0 ? 2u : 3u) << c.pressure;
        if (c.shown == 0) continue;
        EXPECT_EQ(lines[2].items[0], std::to_string(c.shown));
        const float q10 = 100.0f * 0.249187f;
        // The flow uses the full pressure, not the one shown: 24.92 x 0.79 to the power 0.65 is
        // 21.4, printed as 21, while the displayed 7 would have given 20.
        EXPECT_EQ(lines[2].items[1], std::to_string(std::lround(q10 * std::pow(c.pressure / 10.0f, 0.65f))));
    }
}

TEST_F(SystemsSectionTest, ExhaustDevicesListEachTypeAndSplitTheMainBathroom) {
    air::RoomCounts counted;  // the rooms the capacity counted
    // The entry of 3 rooms comes out as two lines, one room at 10 and two at 5 (2 x 5 = 10); the
    // entries of 1 give one line each. That makes six lines for five entries.
    counted.rooms = {1, 1, 3, 1, 1};
    counted.basement = 1;
    air::keepCountedRooms(counted);
    const auto lines = linesOf(systems({9}), 1274);
    const std::vector<std::vector<std::string>> expected = {
        {"1", "5", "5"}, {"1", "5", "5"}, {"1", "10", "10"}, {"2", "5", "10"}, {"1", "5", "5"}, {"1", "5", "5"},
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Of each line's items, 1 is the number of rooms, 2 the flow for one and 4 their product.
        EXPECT_EQ(lines[k].items[1], expected[k][0]) << k;
        EXPECT_EQ(lines[k].items[2], expected[k][1]) << k;
        EXPECT_EQ(lines[k].items[4], expected[k][2]) << k;
        EXPECT_EQ(lines[k].items[3], "L/s");
    }
    EXPECT_EQ(itemsOf(systems({9}), 1387).at(1), "0");  // 5 x 1 - 5
}

TEST_F(SystemsSectionTest, ImperialFlowsTakeTheFlowFactorWhereTheSectionScalesThem) {
    RAWCHR.OUTUNT.assign("I");
    METSET(1, "I");
    ECODEA.UNTSYS = 2;
    air::RoomCounts counted;
    counted.rooms = {2, 0, 0, 0, 0};
    air::keepCountedRooms(counted);
    CALDAT.CALV05() = 10.0f;
    const auto lines = systems({9, 10});
    // The 5 L/s for one room becomes 5 x 2.11888 = 10.594 cfm. The line shows the flow for a
    // single room, so the count of 2 plays no part in this item.
    EXPECT_EQ(itemsOf(lines, 1274).at(2), shortest(5.0f * 2.11888f));
    EXPECT_EQ(itemsOf(lines, 1274).at(3), "cfm");
    EXPECT_EQ(itemsOf(lines, 1275).at(0), shortest(ECODEA.FLOWCF * 10.0f));
}

TEST_F(SystemsSectionTest, TheRequirementLinesFollowTheirCount) {
    struct Case {
        int16_t kind;        // GenDes(27)
        float fanCapacity;   // HRVV27
        int16_t supplement;  // GenDes(91)
        std::vector<int32_t> lines;
    };
    // The first case asks for nothing, and each other case changes one of its three values, so the
    // lines that appear are due to that value alone.
    const Case cases[] = {
        {5, 0.0f, 1, {}},
        {4, 0.0f, 1, {1388, 1396, 1430}},
        {1, 0.0f, 1, {1388, 1396, 1429}},
        {5, 0.2f, 1, {1388, 1397}},
        {5, 0.0f, 2, {1388, 1389, 1398}},
    };
    for (const Case& c : cases) {
        RAWDAT.GenDes(27) = c.kind;
        HRVDAT.HRVV27() = c.fanCapacity;
        RAWDAT.GenDes(91) = c.supplement;
        std::vector<int32_t> got;
        for (const int32_t n : numbers(systems({10}))) {
            // Keeps the requirement lines by their range of numbers. 1400 and 1409 lie inside the
            // range but are left out of the comparison.
            if (n >= 1388 && n <= 1430 && n != 1400 && n != 1409) got.push_back(n);
        }
        EXPECT_EQ(got, c.lines) << c.kind << " " << c.fanCapacity << " " << c.supplement;
    }
}

TEST_F(SystemsSectionTest, TheElevenLineScheduleStartsANewPageWhenItWouldNotFit) {
    RAWDAT.RAWV08() = 0.3f;
    RAWDAT.VNTTYP = 2;
    RAWDAT.GenDes(42) = 2;
    for (const int32_t before : {20, 60}) {
        DEVICE.RptFlag(10) = 1;
        int32_t pages = 0, pageAtSchedule = 0;
        record([&] {
            // Leaves the given number of lines on the current page. It is set inside the recorded
            // call, directly before RptSys, so nothing that record() does beforehand can alter it.
            DEVICE.LINCNT = DEVICE.PAGCUR - before;
            const int32_t first = DEVICE.PAGNUM;
            report::LineRecorder watch([&](const RecordedLine& l) {
                if (l.number == 2091) pageAtSchedule = DEVICE.PAGNUM - first;
            });
            RptSys("p");
            pages = DEVICE.PAGNUM - first;
        });
        // 20 lines left hold the 15 ventilation lines before the schedule but
        // not the schedule too: it moves whole to the next page.
        EXPECT_EQ(pageAtSchedule, before == 20 ? 1 : 0) << before;
        // Blocks after the schedule may turn further pages, so the total is only bounded from
        // below.
        EXPECT_GE(pages, pageAtSchedule);
    }
}

TEST_F(SystemsSectionTest, OnlyTheFlaggedBlocksFollowTheOpeningEmptyLine) {
    leakyHouse();
    RAWDAT.HTFUEL() = 2;
    RAWDAT.GenDes(323) = 2;
    const auto heating = systems({11});
    ASSERT_FALSE(heating.empty());
    EXPECT_EQ(heating.front().number, 1281);
    EXPECT_FALSE(has(heating, 1266));
    // Needed because flag 11 is still on from the call above. With every block off, no numbered
    // line is recorded at all.
    setAllFlags(2);
    EXPECT_TRUE(systems({}).empty());
}

// --- Space heating ---------------------------------------------------------

TEST_F(SystemsSectionTest, ACombinationSystemWritesTheHeatPumpFormOnly) {
    RAWDAT.HTFUEL() = 2;
    RAWDAT.GenDes(323) = 6;
    HEATPM.QHPFAN = 150.0f;
    HEATPM.HPFAN() = 1;
    const auto lines = systems({11});
    // The full list in order, so a furnace line such as 1282 slipping in beside the heat pump's
    // would fail the test.
    EXPECT_EQ(numbers(lines), (std::vector<int32_t>{1281, 1285, 1289, 1286, 2021, 1288, 1284}));
    EXPECT_EQ(itemsOf(lines, 1285).at(1), std::string(REPTCHC.FUELNM(2).view()));
    EXPECT_EQ(itemsOf(lines, 1284).at(1), "150");
}

TEST_F(SystemsSectionTest, AHeatPumpWithAGasFurnaceShowsBothUnderOneHeading) {
    RAWCHR.HTPUMP.assign("Y");
    RAWDAT.HTFUEL() = 2;
    RAWDAT.GenDes(323) = 2;
    RAWDAT.GenDes(132) = 0;
    const auto lines = systems({11});
    EXPECT_EQ(linesOf(lines, 1281).size(), 1u);
    EXPECT_EQ(itemsOf(lines, 1913).at(1), std::string(REPTCHC.FUELNM(1).view()));
    const std::string secondWord = itemsOf(lines, 1282).at(0);
    EXPECT_NE(secondWord, itemsOf(lines, 1913).at(0)) << "the backup carries the second word";
}

TEST_F(SystemsSectionTest, TheSizingNoteAppearsWhenTheDesignLoadExceedsTheCapacityByMoreThanHalfAPercent) {
    RAWDAT.HTFUEL() = 2;
    RAWDAT.GenDes(323) = 2;
    RAWDAT.RAWV05() = 12.0f;
    RAWDAT.GenDes(71) = 1;
    // The limit is 12 x 1000 x 1.005 = 12060, so 12100 brings the note and 12050, though above the
    // capacity, does not.
    for (const float load : {12100.0f, 12050.0f}) {
        CALDAT.DESHTL = load;
        const auto line = itemsOf(systems({11}), 1056);
        ASSERT_EQ(line.size(), 3u);
        EXPECT_EQ(line[0], "      12.0");
        // The third item is the note, and a single blank stands in when there is none.
        EXPECT_EQ(line[2] != " ", load > 12060.0f) << load;
    }
}

TEST_F(SystemsSectionTest, WoodHeatingNamesTheApplianceAfterTheFuel) {
    RAWDAT.HTFUEL() = 5;
    RAWDAT.GenDes(323) = 1;
    RAWDAT.GenDes(157) = 1;
    const std::string fuel = itemsOf(systems({11}), 1282).at(1);
    // The fuel's name must open the item, followed by two blanks and the appliance in brackets.
    EXPECT_EQ(fuel.find(std::string(trimmed(REPTCHC.FUELNM(5).view())) + "  ("), 0u) << fuel;
    EXPECT_EQ(fuel.back(), ')');
}

TEST_F(SystemsSectionTest, SupplementaryHeatersPrintTheirMonthlyValuesByType) {
    RAWDAT.HTFUEL() = 1;
    RAWDAT.GenDes(24) = 1;
    RAWDAT.SUPFUL(1) = 1;
    // The monthly values lie five places apart, from GenDat(260) for January to GenDat(315) for
    // December. Ten times the month makes each one recognisable.
    for (int m = 1; m <= 12; ++m) RAWDAT.GenDat(std::size_t(254 + 5 * m + 1)) = float(10 * m);
    struct Case {
        int16_t type;
        int32_t heading;  // 0 no monthly table
        float factor;
    };
    // Type 3 has no monthly table, type 7 prints the values as entered, and type 8 prints them
    // times 0.24.
    for (const Case c : {Case{3, 0, 0.0f}, Case{7, 1497, 1.0f}, Case{8, 1498, 0.24f}}) {
        RAWDAT.SUPI2(1, 3) = c.type;
        const auto lines = systems({11});
        ASSERT_TRUE(has(lines, 1493));
        EXPECT_EQ(itemsOf(lines, 1493).at(1), "1");
        if (c.heading == 0) {
            EXPECT_FALSE(has(lines, 1499));
            continue;
        }
        EXPECT_TRUE(has(lines, c.heading));
        const auto rows = linesOf(lines, 1499);
        ASSERT_EQ(rows.size(), 3u);
        // Row i holds months i, i + 3, i + 6, i + 9.
        EXPECT_EQ(rows[1].items[0], std::string(REPTCHC.MonAbb()(2).view()));
        // Items alternate between month and value, so item 3 of the second row is May: 50, or 12
        // for type 8. Item 7 of the first row is October: 100, or 24.
        EXPECT_EQ(rows[1].items[3], shortest(50.0f * c.factor));
        EXPECT_EQ(rows[0].items[7], shortest(100.0f * c.factor));
    }
}

TEST_F(SystemsSectionTest, RadiantHeatingByItsKindOfEntry) {
    RAWDAT.HTFUEL() = 1;
    RAWDAT.GenDes(62) = 2;
    EXPECT_TRUE(has(systems({11}), 1488));
    // Only panel 2 has a value, so a single 1490 line must appear and 1488 must go.
    RAWDAT.GenDat(319 + 4) = 40.0f;  // panel 2
    auto lines = systems({11});
    EXPECT_FALSE(has(lines, 1488));
    EXPECT_EQ(linesOf(lines, 1490).size(), 1u);
    EXPECT_EQ(itemsOf(lines, 1490).at(2), "40");
    // Kind 3 reads its entries from RADI2 and RADCNT instead, and again only the row that is
    // filled in gets a line.
    RAWDAT.GenDes(62) = 3;
    RAWDAT.RADI2(2, 3) = 2;
    RAWDAT.RADCNT(2, 3) = 4;
    lines = systems({11});
    EXPECT_EQ(linesOf(lines, 1492).size(), 1u);
    EXPECT_EQ(itemsOf(lines, 1492).at(1), "4");
}

}  // namespace
}  // namespace ovt::testing

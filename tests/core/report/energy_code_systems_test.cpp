// The systems sections of the energy-code report: which numbered lines they
// write for the house the tests set, in which order and with which values.
#include "core/report/energy_code_sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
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
#include "core/services/texts/text_store.h"
#include "core/services/units/units.h"
#include "house_report_fixture.h"

namespace ovt::testing {
namespace {

using report::RecordedLine;
using Items = std::vector<std::string>;

// Each test fills the shared records, switches on the sections it needs through systems() and
// looks up the recorded lines by number. Flag 9 stands for air tightness and fans, 10 for
// ventilation and 11 for heating and hot water.
class EnergyCodeSystemsTest : public HouseReportTest {
protected:
    void SetUp() override {
        HouseReportTest::SetUp();
        // All sections start switched off, so a test sees lines from the sections it names and
        // exact comparisons of the line numbers are possible.
        setAllFlags(2);
        useUnits(true);
        // Fuel 2 with equipment type 2 is the heating system a test gets unless it sets another.
        // The heat pump test below relies on this fuel for its furnace.
        RAWDAT.SpcFuel() = 2;
        RAWDAT.GenDes(323) = 2;
    }
    // The unit system is held in three places, and they have to agree: the output unit letter, the
    // setting made through METSET and the number in ECODEA. Changing one alone would leave the
    // report with mixed units.
    static void useUnits(bool metric) {
        RAWCHR.OUTUNT.assign(metric ? "M" : "I");
        METSET(1, metric ? "M" : "I");
        ECODEA.UNTSYS = metric ? 1 : 2;
    }
    // The given flags are turned on and none is turned off, so sections from an earlier call in
    // the same test stay on. A test that needs fewer sections later must call setAllFlags(2)
    // first.
    std::vector<RecordedLine> systems(std::initializer_list<int32_t> flags) {
        for (const int32_t k : flags) DEVICE.RptFlag(k) = 1;
        return record([] { EcdRptSys("p"); });
    }
    // Returns the items of the n-th line with this number, counted from 0. A missing line gives an
    // empty list, so a comparison fails and at() throws, where plain indexing would read past the
    // end.
    static Items itemsOf(const std::vector<RecordedLine>& lines, int32_t number, std::size_t n = 0) {
        const auto of = linesOf(lines, number);
        return n < of.size() ? of[n].items : Items{};
    }
    // to_chars gives the shortest text that reads back as the same float. It writes no terminating
    // zero, so the end pointer it returns sets the length of the string.
    static std::string shortest(float v) {
        char text[32];
        return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
    }
    // An absent line yields the number of lines, one past the last position, so it counts as
    // coming after all the others.
    static std::size_t positionOf(const std::vector<RecordedLine>& lines, int32_t number) {
        const auto at = std::find_if(lines.begin(), lines.end(), [&](const RecordedLine& l) { return l.number == number; });
        return std::size_t(at - lines.begin());
    }
};

// --- Air tightness and fans -------------------------------------------------

TEST_F(EnergyCodeSystemsTest, TheHouseTypeLetterNamesTheAirTightnessElseTheMeasuredValuesAreShown) {
    // With no counted rooms the fan table is left out, which the exact lists of line numbers below
    // depend on.
    air::keepCountedRooms({});
    RAWDAT.LEAKAR = 100.0f;
    RAWDAT.AIR50P = 3.5f;
    CALDAT.LEAKCA() = 50.0f;  // the calculated leakage is not what this report shows
    CALDAT.Sarea = 400.0f;
    struct Case {
        char letter;
        bool found;
    };
    for (const Case c : {Case{CTLCHR.HSELET(2), true}, Case{'Z', false}}) {
        RAWCHR.HSETYP(1) = c.letter;
        const auto lines = systems({9});
        EXPECT_EQ(numbers(lines), c.found ? (std::vector<int32_t>{1266, 1269, 1271, 1272})
                                          : (std::vector<int32_t>{1266, 1270, 1272}))
            << c.letter;
        if (c.found) {
            // The second letter of the table names entry 3 of list 16, so the list runs one ahead
            // of the letters.
            EXPECT_EQ(itemsOf(lines, 1269).at(0), listItemText(16, 3));
            EXPECT_EQ(itemsOf(lines, 1271).at(1), "100");
        } else {
            EXPECT_EQ(itemsOf(lines, 1270).at(0), "3.5");
            EXPECT_EQ(itemsOf(lines, 1270).at(2), "100");
        }
        EXPECT_EQ(itemsOf(lines, 1272).at(0), "p");
        // The envelope area gets 0.01 added before the division, so 100 / 400.01 is shown and not
        // a plain 0.25. The sum is repeated in float here so that the texts agree to the last
        // digit.
        EXPECT_EQ(itemsOf(lines, 1272).at(2), shortest(100.0f / (400.0f + 0.01f)));
    }
}

TEST_F(EnergyCodeSystemsTest, FansOfTheMainBathroomKindTakeTwoRowsInTheUnitsOfTheReport) {
    air::RoomCounts counted;  // the rooms the capacity counted
    // The three rooms of the third kind are split: the first gets 10 L/s and the other two 5 L/s
    // each. Kinds with a count of zero get no row.
    counted.rooms = {1, 0, 3, 0, 0};
    counted.basement = 4;
    air::keepCountedRooms(counted);
    struct Case {
        bool metric;
        std::string unit;
        std::vector<Items> rows;  // count, each, total
        std::string required;
    };
    const Case cases[] = {
        {true, "L/s", {{"1", "5", "5"}, {"1", "10", "10"}, {"2", "5", "10"}}, "15"},
        {false, "cfm", {{"1", "10", "10"}, {"1", "20", "20"}, {"2", "10", "20"}}, "30"},
    };
    for (const Case& c : cases) {
        useUnits(c.metric);
        const auto lines = systems({9});
        const auto rows = linesOf(lines, 1274);
        ASSERT_EQ(rows.size(), c.rows.size()) << c.unit;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ((Items{rows[k].items[1], rows[k].items[2], rows[k].items[4]}), c.rows[k]) << c.unit << k;
            EXPECT_EQ(rows[k].items[3], c.unit);
        }
        EXPECT_EQ(rows[1].items[0], rows[2].items[0]) << "both rows name the main bathroom";
        // The required flow is a figure of its own and not the sum of the rows, which is 25 L/s
        // against 15, or 50 cfm against 30.
        EXPECT_EQ(itemsOf(lines, 1387).at(1), c.required);
    }
    // The counts are kept outside the records, so they are emptied here for whatever runs next.
    // The same call shows that the heading 1273 goes away with the rooms.
    air::keepCountedRooms({});
    EXPECT_FALSE(has(systems({9}), 1273));
}

// --- Ventilation ------------------------------------------------------------

TEST_F(EnergyCodeSystemsTest, TheFanRequirementAndItsHeadingFollowTheUnitsAndTheLanguage) {
    HRVDAT.HRVV27() = 30.0f;
    RAWDAT.GenDes(27) = 5;
    struct Case {
        bool metric;
        int32_t french;
        int32_t line;
        std::string heading;
    };
    // The unit picks the line, 1397 or 1409, while the language changes just the heading on 1388,
    // which loses its leading blanks in French. The flow of 30 is printed unconverted in both unit
    // systems.
    const Case cases[] = {
        {true, 0, 1397, "  L/s"},
        {false, 0, 1409, "cfm"},
        {true, 1, 1397, "L/s"},
    };
    for (const Case& c : cases) {
        useUnits(c.metric);
        DEVICE.IODFLT(6) = c.french;
        const auto lines = systems({10});
        EXPECT_TRUE(has(lines, c.line)) << c.line;
        EXPECT_FALSE(has(lines, c.line == 1397 ? 1409 : 1397));
        EXPECT_EQ(itemsOf(lines, c.line).at(0), "30");
        EXPECT_EQ(itemsOf(lines, 1388).at(1), c.heading);
    }
}

TEST_F(EnergyCodeSystemsTest, TheVentilationFlowIsCheckedForBalance) {
    RAWDAT.VENTRT() = 0.3f;
    RAWDAT.VNTTYP = 1;
    HRVDAT.HRVV17() = 30.0f;  // supply
    for (const float exhaust : {30.1f, 20.0f}) {
        HRVDAT.HRVV18() = exhaust;
        const auto lines = systems({10});
        const bool unbalanced = exhaust < 30.0f - 0.12f;
        EXPECT_EQ(has(lines, 1520), unbalanced) << exhaust;
        EXPECT_EQ(has(lines, 1280), unbalanced);
        EXPECT_EQ(has(lines, 1521), !unbalanced);
        EXPECT_EQ(itemsOf(lines, unbalanced ? 1520 : 1521).at(1), "30");
        EXPECT_TRUE(has(lines, 1276));
        EXPECT_FALSE(has(lines, 1334) || has(lines, 1335)) << "the house report's lines";
    }
}

TEST_F(EnergyCodeSystemsTest, AHeatRecoveryVentilatorStopsAtItsHeatExchangerValue) {
    RAWDAT.VENTRT() = 0.3f;
    RAWDAT.VNTTYP = 2;
    HRVDAT.HRVV19() = 0.75f;
    const auto lines = systems({10});
    // The item list ends with the heat exchanger value, and the formatted output stops at the
    // first label that has no item left. The file is therefore read as well, to see that the
    // ventilator flow label is not printed.
    EXPECT_EQ(itemsOf(lines, 1278).size(), 17u);
    EXPECT_EQ(itemsOf(lines, 1278).back(), "0.75");
    const auto file = reportFile();
    const auto line = [&](std::string_view start) {
        // A position of 0 means the line begins with the text; a match further along is not
        // counted.
        return std::count_if(file.begin(), file.end(), [&](const std::string& l) { return l.find(start) == 0; });
    };
    EXPECT_EQ(line(" Heat-exchanger value"), 1);
    EXPECT_EQ(line(" Ventilator flow"), 0);
}

// --- Heating ----------------------------------------------------------------

// Equipment type 6 is the whole heating system as the fuel-fired heat pump
// of natural gas and propane; oil's type 6, its combination system, is a
// burner named from oil's equipment list, as the house report names it.
// Before, the combination system was written as an air-source heat pump
// with its steady-state efficiency as the COP.
TEST_F(EnergyCodeSystemsTest, TheFuelFiredHeatPumpIsTheWholeHeatingSystem) {
    const std::vector<int32_t> heatPump{1281, 1285, 1289, 1286, 2021, 1288, 1284};
    const std::vector<int32_t> burner{1281, 1282, 1283, 1284};
    const struct {
        int16_t fuel;
        // The member is a reference to one of the two lists above, which live as long as the
        // table. The comparison with burner below goes by content and works because the lists
        // differ.
        const std::vector<int32_t>& lines;
    } cases[] = {{2, heatPump}, {4, heatPump}, {3, burner}};
    RAWDAT.GenDes(323) = 6;
    HEATPM.QHPFAN = 150.0f;
    HEATPM.HPFAN() = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fuel);
        RAWDAT.SpcFuel() = c.fuel;
        const auto lines = systems({11});
        EXPECT_EQ(numbers(lines), c.lines);
        if (c.lines == burner) {
            EXPECT_EQ(itemsOf(lines, 1282).at(1), std::string(REPTCHC.FUELNM(3).view()));
            EXPECT_EQ(itemsOf(lines, 1282).at(2), listItemText(83, 6));
            continue;
        }
        EXPECT_EQ(itemsOf(lines, 1285).at(1), std::string(REPTCHC.FUELNM(std::size_t(c.fuel)).view()));
        EXPECT_EQ(itemsOf(lines, 1285).at(3), std::string(trimmed(messageText(10080))));
        EXPECT_EQ(itemsOf(lines, 1284).at(1), "150");
    }
}

TEST_F(EnergyCodeSystemsTest, AHeatPumpWithAFurnaceShowsBothUnderOneHeading) {
    RAWCHR.HTPUMP.assign("Y");
    const auto lines = systems({11});
    // The heat pump and the furnace each bring their own lines but share the heading. The heat
    // pump is shown with fuel 1, while the furnace keeps fuel 2 from SetUp.
    EXPECT_EQ(linesOf(lines, 1281).size(), 1u);
    EXPECT_EQ(itemsOf(lines, 1285).at(1), std::string(REPTCHC.FUELNM(1).view()));
    EXPECT_EQ(itemsOf(lines, 1285).at(3), " ");
    EXPECT_EQ(itemsOf(lines, 1282).at(0), std::string(trimmed(messageText(10079))));
    EXPECT_EQ(itemsOf(lines, 1282).at(1), std::string(REPTCHC.FUELNM(2).view()));
}

TEST_F(EnergyCodeSystemsTest, ACapacityBelowTheDesignLoadCarriesTheWarning) {
    struct Case {
        bool metric;
        float capacity;    // kW or Btu/h
        float load;        // W
        std::string text;  // the capacity as shown
        bool warned;
    };
    // The capacity is in kW or Btu/h and the load in watts, so the report must convert before
    // comparing: 12.0 kW is 12000 W, below 12010 but above 11990. A capacity of zero is shown as
    // blanks and gives no warning.
    const Case cases[] = {
        {true, 12.0f, 12010.0f, "      12.0", true},
        {true, 12.0f, 11990.0f, "      12.0", false},
        {true, 0.0f, 12000.0f, "          ", false},
        {false, 40000.0f, 11800.0f, "   40000.0", true},  // 11800 W is 40263 Btu/h
        {false, 40000.0f, 11700.0f, "   40000.0", false},
    };
    for (const Case& c : cases) {
        useUnits(c.metric);
        RAWDAT.HTGCAP = c.capacity;
        CALDAT.DESHTL = c.load;
        const Items line = itemsOf(systems({11}), 1282);
        ASSERT_EQ(line.size(), 8u);
        EXPECT_EQ(line[5], c.text) << c.capacity << " " << c.load;
        // The warning has its own item, which holds a single blank when there is none, so the line
        // keeps eight items.
        EXPECT_EQ(line[7], c.warned ? messageText(10076) : " ") << c.capacity << " " << c.load;
    }
}

TEST_F(EnergyCodeSystemsTest, TheEfficiencyLineFollowsTheSeasonalOne) {
    RAWDAT.FUREFF() = 92.0f;
    RAWDAT.GenDes(85) = 2;
    RAWDAT.GenDat(67) = 88.0f;
    const auto lines = systems({11});
    // Both lines show the 92, so the order is checked by position: 1258 with the seasonal 88 comes
    // first.
    EXPECT_LT(positionOf(lines, 1258), positionOf(lines, 1283));
    EXPECT_EQ(itemsOf(lines, 1258), (Items{"88", "92"}));
    EXPECT_EQ(itemsOf(lines, 1283), (Items{"92"}));
}

TEST_F(EnergyCodeSystemsTest, RadiantHeatingIsTitledAboveItsTable) {
    RAWDAT.GenDes(62) = 2;
    // Choosing radiant heating is not enough for the table. The title appears once a panel has a
    // value.
    EXPECT_FALSE(has(systems({11}), 1488));
    RAWDAT.GenDat(319 + 4) = 40.0f;  // panel 2
    const auto lines = systems({11});
    ASSERT_TRUE(has(lines, 1488));
    // The title must stand directly above the table heading, with no line between them.
    EXPECT_EQ(positionOf(lines, 1488) + 1, positionOf(lines, 1489));
    EXPECT_EQ(itemsOf(lines, 1490).at(2), "40");
}

TEST_F(EnergyCodeSystemsTest, HotWaterMonthsRunDownTheColumns) {
    RAWDAT.GenDes(24) = 1;
    RAWDAT.SUPFUL(1) = 1;
    // Each month gets a different value, so a month printed in the wrong place cannot go
    // unnoticed.
    for (int m = 1; m <= 12; ++m) RAWDAT.MONTAB()(1 + 3, std::size_t(m)) = float(10 * m);
    // Reading the table across, the month number steps by three, because the months run down
    // columns of three.
    const int order[] = {1, 4, 7, 10, 2, 5, 8, 11, 3, 6, 9, 12};
    struct Case {
        int16_t type;
        int32_t heading;
        float factor;  // percent as stored, or hours of the day
    };
    // Type 7 shows the stored percentage, and type 8 turns it into hours of a 24-hour day: April's
    // 40 becomes 40 * 0.24 = 9.6.
    for (const Case c : {Case{7, 1497, 1.0f}, Case{8, 1498, 0.24f}}) {
        RAWDAT.SUPI2(1, 3) = c.type;
        const auto lines = systems({11});
        ASSERT_TRUE(has(lines, c.heading)) << c.type;
        Items months;
        for (const RecordedLine& row : linesOf(lines, 1499)) months.insert(months.end(), row.items.begin(), row.items.end());
        ASSERT_EQ(months.size(), 24u);
        for (std::size_t k = 0; k < 12; ++k) {
            EXPECT_EQ(months[2 * k], std::string(REPTCHC.MonAbb()(order[k]).view())) << k;
            EXPECT_EQ(months[2 * k + 1], shortest(float(10 * order[k]) * c.factor)) << k;
        }
    }
}

TEST_F(EnergyCodeSystemsTest, AHeaterIsNamedFromTheListOfItsFuelAndItsPilotInItsOwnUnit) {
    RAWDAT.GenDes(24) = 1;
    RAWDAT.SUPI2(1, 1) = 2;
    RAWDAT.GenDat(362 + 1) = 0.5f;  // pilot of heater 1
    struct Case {
        int16_t fuel;
        int32_t list;
    };
    // The equipment type stays 2 throughout, so the entry number is the same and the fuel alone
    // selects the list it is read from.
    for (const Case c : {Case{1, 339}, Case{2, 340}, Case{3, 341}, Case{5, 342}}) {
        RAWDAT.SUPFUL(1) = c.fuel;
        const auto lines = systems({11});
        EXPECT_EQ(itemsOf(lines, 1493).at(3), listItemText(c.list, 2)) << c.fuel;
        // The pilot keeps its value and its unit label for every fuel tried.
        EXPECT_EQ(itemsOf(lines, 1495), (Items{"0.5", std::string(trimmed(REPTCHC.UNTLBL(1, 23).view()))}));
    }
}

TEST_F(EnergyCodeSystemsTest, AHouseWithoutVolumeShowsItsSupplementaryRatesAsZero) {
    RAWDAT.GenDes(91) = 2;
    RAWDAT.GenDat(63) = 20.0f;
    HRVDAT.HRVQ54() = 10.0f;
    // The rates are flows divided by the house volume. With a volume of zero the division would
    // give infinity, so the report has to put 0 in both places although the flows are 20 and 10.
    CALDAT.VolHse = 0.0f;
    const Items line = itemsOf(systems({10}), 1329);
    ASSERT_EQ(line.size(), 6u);
    EXPECT_EQ(line[2], "0");
    EXPECT_EQ(line[5], "0");
}

// --- Section flags -----------------------------------------------------------

TEST_F(EnergyCodeSystemsTest, NothingAfterTheVentilationWithoutTheHeatingFlag) {
    RAWCHR.HTPUMP.assign("Y");
    RAWDAT.GenDes(62) = 2;
    RAWDAT.GenDat(319) = 50.0f;
    RAWDAT.GenDes(24) = 1;
    RAWDAT.GenDes(8) = 2;
    RAWDAT.VENTRT() = 0.3f;
    RAWDAT.VNTTYP = 3;
    const int32_t heating[] = {1281, 1285, 1282, 1488, 1489, 1493, 1366, 1431};
    // The first run proves that the house set up here does produce every one of these lines.
    // Without it, their absence in the second run would show nothing.
    const auto all = systems({9, 10, 11});
    for (const int32_t n : heating) EXPECT_TRUE(has(all, n)) << n;
    // systems() leaves flag 11 on from the first run, so all flags are switched off before the
    // second.
    setAllFlags(2);
    const auto lines = systems({9, 10});
    for (const int32_t n : heating) EXPECT_FALSE(has(lines, n)) << n;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().number, 1276);
}

}  // namespace
}  // namespace ovt::testing

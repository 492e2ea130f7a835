// The requirement tables of the energy-code report on recorded design and
// reference values the tests set: verdicts, labels, foundation parts,
// windows, air leakage, the margin, the units and the section switches.
#include "core/report/energy_code_sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/heatpm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "house_report_fixture.h"
#include "platform/cp1252.h"

namespace ovt::testing {
namespace {

using Items = std::vector<std::string>;

// Every test here works on shared global records: SetUp fills a small passing baseline, the test
// changes a few values, and tables() runs the requirement report and returns its numbered lines.
// The expectations then pick lines by number, so a changed number in the report shows up here as a
// missing row.
class EnergyCodeRequirementsTest : public HouseReportTest {
protected:
    // The base class runs first, so the values below override whatever it put in the same records.
    // With them the report writes no component or foundation rows, and each test adds just the
    // rows it is about.
    void SetUp() override {
        HouseReportTest::SetUp();
        RAWCHR.OUTUNT.assign("M");
        // A flag of 1 turns a section on and 2 turns it off, so the tests start with both parts of
        // this report written.
        setAllFlags(1);
        // This marks the run as valid. With 0 the report writes nothing at all, whatever the flags
        // say.
        RAWDAT.GenDes(13) = 1;
        // The margin line shows this value twice, as 12.5 and divided by 3.6 as 3.4722223.
        RAWDAT.GenDat(57) = 12.5f;
        for (std::size_t t = 1; t <= 26; ++t) RAWDAT.NumComp(t) = 0;
        // Kind 1 gives a foundation no heading and no part rows, so the report stays empty of
        // foundations until a test sets another kind.
        for (std::size_t f = 1; f <= 6; ++f) BSMT96.iFndatn(f, 1) = 1;
        // Together with the leakage area below this gives the normalized leakage 600 / 400 = 1.5
        // cm2/m2. Changing either value changes the leakage line expected further down.
        CALDAT.Sarea = 400.0f;
        CALDAT.ELACAL = 600.0f;
        RAWDAT.GenDes(4) = 2;
    }

    // The first index of ecCmp picks design (1) or reference (2), the second the thermal value (1)
    // or the area (2), the third the component kind, here 1 for ceilings, and the last the row,
    // counted from 1. A row is written only if NumComp(1) reaches it.
    static void setCeiling(int32_t j, float design, float reference, float areaDesign, float areaReference) {
        const std::size_t n = std::size_t(j);
        ECODEA.ecCmp(1, 1, 1, n) = design;
        ECODEA.ecCmp(2, 1, 1, n) = reference;
        ECODEA.ecCmp(1, 2, 1, n) = areaDesign;
        ECODEA.ecCmp(2, 2, 1, n) = areaReference;
    }

    std::vector<report::RecordedLine> tables() {
        return record([] { EcdRptReq("p"); });
    }
};

// The percentage is (design - reference) / reference * 100, so 5 against 4 gives 25. A reference
// next to zero would make that quotient meaningless, hence 0 and N/A on either side of zero.
TEST_F(EnergyCodeRequirementsTest, TheVerdictFollowsTheDifferenceFromTheReference) {
    struct Case {
        float design, reference;
        std::string percent, verdict;
    };
    // The last two cases enclose the tolerance of 0.01 %: 3.9997 is 0.0075 % below 4 and still
    // passes, while 3.9995 is 0.0125 % below and fails.
    const Case cases[] = {
        {3.0f, 0.00005f, "0", "N/A"},         // no requirement recorded
        {3.0f, -0.00009f, "0", "N/A"},
        {5.0f, 4.0f, "25", "Passes"},        // higher is better for resistances
        {3.0f, 4.0f, "-25", "Fails"},
        {3.9997f, 4.0f, "-0.007", "Passes"},  // less than 0.01 % below
        {3.9995f, 4.0f, "-0.012", "Fails"},
    };
    // Each case becomes a ceiling of its own, so one run of the report covers them all and row i
    // belongs to case i.
    RAWDAT.NumComp(1) = int16_t(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) setCeiling(int32_t(i + 1), cases[i].design, cases[i].reference, 10, 10);
    const std::vector<report::RecordedLine> rows = linesOf(tables(), 2111);
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Just the leading characters are compared, because float rounding decides the digits that
        // follow, as in the one near -0.0075.
        EXPECT_EQ(rows[i].items[4].substr(0, cases[i].percent.size()), cases[i].percent) << i;
        EXPECT_EQ(rows[i].items[5], cases[i].verdict) << i;
    }
}

// The sign of the difference means the opposite of what it does for ceilings: 2.5 against 2.0 is
// +25 % and fails, 1.5 is -25 % and passes. The items run label, unit, design, reference,
// percentage, verdict.
TEST_F(EnergyCodeRequirementsTest, DoorsAreComparedByTheirTransmittanceLowerBeingBetter) {
    RAWDAT.NumComp(3) = 2;
    ECODEA.ecCmp(1, 1, 3, 1) = 2.5f;
    ECODEA.ecCmp(2, 1, 3, 1) = 2.0f;
    ECODEA.ecCmp(1, 1, 3, 2) = 1.5f;
    ECODEA.ecCmp(2, 1, 3, 2) = 2.0f;
    const std::vector<report::RecordedLine> rows = linesOf(tables(), 2112);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].items, (Items{"D1", "W/m2C", "2.5", "2", "25", "Fails"}));
    EXPECT_EQ(rows[1].items, (Items{"D2", "W/m2C", "1.5", "2", "-25", "Passes"}));
}

TEST_F(EnergyCodeRequirementsTest, LabelsTakeTwoDigitsFromTenOn) {
    // Ten components of kind 2 and one exposed floor share line number 2111, which makes the
    // eleven rows counted below. The label is two characters wide up to nine, with a blank where a
    // kind has no letter.
    RAWDAT.NumComp(2) = 10;
    RAWDAT.NumComp(4) = 1;
    RAWDAT.NumComp(18) = 1;
    const std::vector<report::RecordedLine> lines = tables();
    const std::vector<report::RecordedLine> rows = linesOf(lines, 2111);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0].items[0], "M1");
    EXPECT_EQ(rows[9].items[0], "M10");
    EXPECT_EQ(rows[10].items[0], " 1");  // exposed floors have no letter
    const std::vector<report::RecordedLine> windows = linesOf(lines, 2113);
    ASSERT_EQ(windows.size(), 1u);
    // A window row starts with the name of its group, so the label is item 1 and not item 0 as in
    // the other tables.
    EXPECT_EQ(windows[0].items[1], " 1");
}

TEST_F(EnergyCodeRequirementsTest, WindowGroupsShowEachWindowAndTheGroupArea) {
    // Counts for the window groups start at index 18, so the third group is 20. Its windows use
    // kind 7 in ecCmp, the row being the window's place in the group.
    RAWDAT.NumComp(18 + 2) = 2;  // third group
    ECODEA.ecCmp(1, 1, 7, 1) = 0.5f;  // RSI 0.5 is U 2
    ECODEA.ecCmp(2, 1, 7, 1) = 0.625f;
    ECODEA.ecCmp(1, 2, 7, 1) = 0.375f;
    ECODEA.ecCmp(2, 2, 7, 1) = 0.5f;
    // The area of the whole group has a place of its own, the area slots of kind 3 at the row of
    // the group. The report shows 12 against 10 from there and does not add up the windows.
    ECODEA.ecCmp(1, 2, 3, 3) = 12.0f;
    ECODEA.ecCmp(2, 2, 3, 3) = 10.0f;
    const std::vector<report::RecordedLine> lines = tables();
    const std::vector<report::RecordedLine> rows = linesOf(lines, 2113);
    ASSERT_EQ(rows.size(), 2u);
    // The group name in item 0 is left out here and compared with the area row instead, so its
    // wording can change. Windows pass when lower, like doors: 0.5 against 0.625 is -20 % and
    // passes.
    const Items first(rows[0].items.begin() + 1, rows[0].items.end());
    EXPECT_EQ(first, (Items{" 1", "W/m2C", "0.5", "0.625", "-20", "Passes", "0.375", "0.5", "-25"}));
    const std::vector<report::RecordedLine> area = linesOf(lines, 2114);
    ASSERT_EQ(area.size(), 1u);
    EXPECT_EQ(area[0].items[0], rows[0].items[0]);
    EXPECT_EQ(Items(area[0].items.begin() + 1, area[0].items.end()), (Items{"m2 ", "12", "10", "20"}));
}

TEST_F(EnergyCodeRequirementsTest, FoundationsShowThePartsTheirKindHas) {
    struct Case {
        int32_t kind;
        Items parts;
    };
    const Case cases[] = {
        {2, {"Slab Floor", "Walls"}},
        {3, {"Slab Floor"}},
        {4, {"Slab Floor", "Walls", "Floor"}},
        {6, {"Slab Floor", "Walls", "Floor"}},
        {7, {"Slab Floor", "Walls"}},
    };
    // The same foundation 4 takes each kind in turn, so the differences between the part lists
    // come from the kind alone.
    for (const Case& c : cases) {
        BSMT96.iFndatn(4, 1) = c.kind;
        BSMT96C.FndName(4).assign("Cellar");
        // The indexes are design or reference, foundation number and part, where part 2 is the
        // walls. These are resistances, so 2 against 2.5 is -20 % and fails.
        ECODEA.ecFndCmp(1, 4, 2) = 2.0f;
        ECODEA.ecFndCmp(2, 4, 2) = 2.5f;
        const std::vector<report::RecordedLine> lines = tables();
        const std::vector<report::RecordedLine> heading = linesOf(lines, 2135);
        ASSERT_EQ(heading.size(), 1u) << c.kind;
        EXPECT_EQ(heading[0].items[0], "4");
        EXPECT_EQ(heading[0].items[1], "Cellar");
        Items parts;
        for (const auto& row : linesOf(lines, 2140)) {
            parts.push_back(row.items[0]);
            if (row.items[0] == "Walls") {
                // The part name and the unit are skipped, leaving design, reference, percentage
                // and verdict.
                EXPECT_EQ(Items(row.items.begin() + 2, row.items.end()), (Items{"2", "2.5", "-20", "Fails"}));
            }
        }
        EXPECT_EQ(parts, c.parts) << c.kind;
    }
}

TEST_F(EnergyCodeRequirementsTest, LeakageMarginAndClosingLinesEndTheTables) {
    const std::vector<report::RecordedLine> lines = tables();
    const std::vector<int32_t> written = numbers(lines);
    // This is the complete output for a house without components, in order. The checks below index
    // into lines by position and rely on this list: lines[3] is 2121, the leakage, and lines[4] is
    // 2117, the margin.
    EXPECT_EQ(written, (std::vector<int32_t>{2107, 2108, 2110, 2121, 2117, 2119, 2120}));
    // 1.5 against the reference of 2 is -25 %, and a lower leakage passes.
    EXPECT_EQ(lines[3].items, (Items{"s", "cm2/m2", "1.5", "2", "-25", "Passes", "Medium"}));
    EXPECT_EQ(lines[4].items, (Items{"s", "12.5", "3.4722223"}));
    EXPECT_EQ(lines[2].items, (Items{"p"}));
    EXPECT_EQ(lines[6].items, (Items{"p"}));
}

// The heating efficiency is a fraction of one and the heat pump's value a
// coefficient; each line shows its value as it is, in both languages.
TEST_F(EnergyCodeRequirementsTest, TheHeatingLineShowsTheEfficiencyAsAFraction) {
    const struct {
        std::string heatPump;
        int16_t language;
        std::string line;
    } cases[] = {
        {"N", 0, " Heating efficiency    0.92"},
        {"N", 1, " Rendement du chauffage    0.92"},
        {"Y", 0, " Heat pump coefficient of performance    2.75"},
        {"Y", 1, " Coefficient de performance de la thermopompe    2.75"},
    };
    // Both values are set for every case and differ, so a line that took the wrong one would show
    // the wrong number. HTPUMP decides which is written.
    RAWDAT.HTGEFF() = 0.92f;
    HEATPM.Cop = 2.75f;
    for (const auto& c : cases) {
        RAWCHR.HTPUMP.assign(c.heatPump);
        useLanguage(c.language);
        // The recorded items are not needed here; the call is made for the formatted text it
        // leaves in the report file.
        tables();
        const std::vector<std::string> file = reportFile();
        EXPECT_NE(std::find(file.begin(), file.end(), c.line), file.end())
            << c.line << "\n" << ::testing::PrintToString(file);
    }
}

TEST_F(EnergyCodeRequirementsTest, AnImperialReportConvertsTheRecordedMetricValues) {
    RAWCHR.OUTUNT.assign("I");
    RAWDAT.NumComp(1) = 1;
    setCeiling(1, 5.0f, 4.0f, 10.0f, 10.0f);
    const std::vector<report::RecordedLine> lines = tables();
    const std::vector<report::RecordedLine> rows = linesOf(lines, 2111);
    ASSERT_EQ(rows.size(), 1u);
    // The expected numbers use the report's own factors, 8 for resistance and 4 for area, so they
    // follow the table instead of repeating its constants.
    const float r = CONDAT.CNVFAC(8), a = CONDAT.CNVFAC(4);
    EXPECT_FLOAT_EQ(std::stof(rows[0].items[2]), 5.0f * r);
    EXPECT_FLOAT_EQ(std::stof(rows[0].items[8]), 10.0f * a);
    EXPECT_EQ(rows[0].items[1], "R  ");
    // The leakage reference of 2 cm2/m2 is converted as well and appears as 0.02881 in the
    // imperial units.
    EXPECT_EQ(linesOf(lines, 2121)[0].items[3], "0.02881");
}

// The design heat loss, held in watts, is shown in the report's power
// unit, and the envelope area, held in the report's units, with its unit:
// an imperial or US report gives the metric figures through their factors,
// each unit named, in either language.
TEST_F(EnergyCodeRequirementsTest, TheDesignHeatLossAndTheEnvelopeAreaNameTheirUnits) {
    const float toBtuPerHour = CONDAT.CNVFAC(14), toSquareFeet = CONDAT.CNVFAC(4);
    const struct {
        const char* units;
        int16_t language;
        float loss, area;
        std::string power, areaUnit, line;
    } cases[] = {
        {"M", 0, 14264.6f, 795.6f, "W", "m2", "pDesign heat loss   14264.6 W   Envelope area     795.6 m2"},
        {"M", 1, 14264.6f, 795.6f, "W", "m2",
         "pDéperdition de calcul   14264.6 W   Surface de l'enveloppe     795.6 m2"},
        {"I", 0, 14264.6f * toBtuPerHour, 795.6f * toSquareFeet, "Btu/h", "ft2",
         "pDesign heat loss   48672.8 Btu/h   Envelope area    8563.8 ft2"},
        {"U", 1, 14264.6f * toBtuPerHour, 795.6f * toSquareFeet, "Btu/h", "pi2",
         "pDéperdition de calcul   48672.8 Btu/h   Surface de l'enveloppe    8563.8 pi2"},
    };
    DEVICE.RptFlag(14) = 2;
    // The loss stays in watts for all cases and the report converts it, 14264.6 W giving 48672.8
    // Btu/h. The area must be set already converted, 795.6 m2 as 8563.8 ft2, because the report
    // prints it as it stands.
    CALDAT.DESHTL = 14264.6f;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.units) + std::to_string(c.language));
        RAWCHR.OUTUNT.assign(c.units);
        CALDAT.Sarea = c.area;  // the house is in the report's units
        useLanguage(c.language);
        const std::vector<report::RecordedLine> lines = linesOf(tables(), 2107);
        ASSERT_EQ(lines.size(), 1u);
        const Items& items = lines[0].items;
        ASSERT_EQ(items.size(), 5u);
        // The item is a float turned into text and back, so the tolerance is relative, one
        // millionth of the value.
        EXPECT_NEAR(std::stof(items[1]), c.loss, c.loss * 1e-6f);
        EXPECT_EQ(items[2], c.power);
        EXPECT_NEAR(std::stof(items[3]), c.area, c.area * 1e-6f);
        EXPECT_EQ(items[4], c.areaUnit);
        std::vector<std::string> file = reportFile();
        // The report file is in code page 1252 while the expected lines are UTF-8. Without the
        // conversion the accented French lines would not match.
        for (std::string& line : file) line = platform::cp1252ToUtf8(line);
        EXPECT_NE(std::find(file.begin(), file.end(), c.line), file.end()) << ::testing::PrintToString(file);
    }
}

TEST_F(EnergyCodeRequirementsTest, TheSwitchesAndTheRunDecideWhatIsWritten) {
    struct Case {
        int32_t systems, requirements;
        int16_t valid;
        std::string heatPump;
        std::vector<int32_t> written;
    };
    // Flag 11 governs 2107 with 2108 or 2109, and flag 14 the lines from 2110 on. The heat pump
    // setting swaps 2108 for 2109, and an invalid run empties both parts even with both flags on.
    const Case cases[] = {
        {1, 2, 1, "N", {2107, 2108}},
        {1, 2, 1, "Y", {2107, 2109}},
        {2, 2, 1, "N", {}},
        {2, 1, 1, "N", {2110, 2121, 2117, 2119, 2120}},
        {1, 1, 0, "N", {}},
    };
    RAWDAT.NumComp(1) = 1;
    for (const Case& c : cases) {
        DEVICE.RptFlag(11) = c.systems;
        DEVICE.RptFlag(14) = c.requirements;
        RAWDAT.GenDes(13) = c.valid;
        RAWCHR.HTPUMP.assign(c.heatPump);
        std::vector<int32_t> written = numbers(tables());
        // The ceiling row is taken out so that the expected lists hold just the fixed lines of
        // each part.
        std::erase(written, 2111);
        EXPECT_EQ(written, c.written) << c.systems << c.requirements << c.valid << c.heatPump;
    }
}

}  // namespace
}  // namespace ovt::testing

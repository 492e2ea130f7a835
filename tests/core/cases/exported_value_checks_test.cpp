// The checks of an exported house against a range table that each test
// writes: a house that passes every check in every run, and the same house
// failing each check in turn; the run's range column from the status passed
// in and iExtra(22); the letter tests of the file identifier; the display
// of imperial houses; the findings of each run and the summary.
#include "core/cases/exported_value_checks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/cases/range_table.h"
#include "core/records/caldat.h"
#include "core/records/case_list.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/services/dates/report_stamps.h"
#include "core/services/texts/text_files_fixture.h"

namespace ovt::testing {
namespace {

// The run picks the range column: Comparison uses column 1, UpgradeOnly column 2 and Standard
// column 3. check() turns the kind into the status and iExtra(22) that the checks read.
enum class RunKind { Comparison, UpgradeOnly, Standard };

const char* runName(RunKind run) {
    switch (run) {
        case RunKind::Comparison: return "C";
        case RunKind::UpgradeOnly: return "U";
        case RunKind::Standard: return "S";
    }
    return "?";
}

// One record of the range file. The bounds lie in pairs, so column c has its minimum at index 2(c
// - 1) and its maximum right after it.
struct RangeEntry {
    int32_t variable;
    std::array<float, 6> bounds;  // minimum and maximum of columns 1, 2 and 3
};

// For a variable whose range does not depend on the run; the pair is repeated for the three
// columns.
RangeEntry same(int32_t variable, float min, float max) { return {variable, {min, max, min, max, min, max}}; }

// The ranges of the tests: where the columns differ a test shows it.
std::vector<RangeEntry> ranges() {
    // The columns of variable 4 are nested so that a temperature tells which one was used: 15.5
    // fits only the first, 17.5 the first two and 19.5 all three.
    return {{4, {15.0f, 25.0f, 16.0f, 24.0f, 19.0f, 23.0f}},
            same(5, 5.0f, 25.0f),
            same(12, 50.0f, 5000.0f),
            same(22, 0.3f, 25.0f),
            same(63, 1.5f, 6.0f),
            same(247, 40.0f, 3000.0f),
            same(248, 0.0f, 2000.0f),
            same(249, 0.3f, 20.0f),
            same(252, 0.1f, 10.0f),
            same(253, 0.3f, 10.0f),
            same(259, 0.0f, 100000.0f),
            same(263, 5000.0f, 2000000.0f),
            same(269, 0.0f, 30000.0f),
            same(271, 0.05f, 3.0f),
            {307, {0.0f, 100.0f, 10.0f, 90.0f, 50.0f, 90.0f}},
            same(281, 1.5f, 6.0f),
            same(288, 0.3f, 20.0f),
            same(289, 0.1f, 10.0f),
            same(290, 0.3f, 10.0f),
            same(291, 0.0f, 100000.0f),
            same(295, 5000.0f, 2000000.0f),
            same(300, 0.0f, 30000.0f),
            same(301, 0.3f, 25.0f),
            same(308, 0.0f, 100.0f),
            same(323, 0.05f, 3.0f),
            same(357, 0.0f, 95.0f),
            same(445, 0.0f, 100000.0f),
            same(446, 0.0f, 50000.0f),
            same(447, 0.0f, 100000.0f),
            same(448, 0.0f, 50000.0f),
            same(449, 0.0f, 1.0f),
            {450, {0.0f, 20000.0f, 5000.0f, 20000.0f, 0.0f, 20000.0f}},
            same(451, 0.0f, 1.0f),
            same(454, 0.0f, 20000.0f)};
}

// The text is cut at 31 characters. The widths in the formats used here, at most 10, keep the
// columns of the file aligned as long as the values fit them.
std::string field(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// EFTRange.Dat: heating minima by fuel (electricity, gas, oil, propane,
// wood) for all ten equipment types, ordinary plane then upgrade plane;
// energy-factor minima by fuel for all ten tank columns; the years.
std::string rangeFileWith(const std::vector<RangeEntry>& entries) {
    // The passing house heats with gas at 80, which clears both planes (50 and 78). An efficiency
    // of 70 clears only the first, which is how a test tells the planes apart.
    const std::array<std::array<float, 5>, 2> heating = {{{100.0f, 50.0f, 50.0f, 50.0f, 30.0f},
                                                          {100.0f, 78.0f, 78.0f, 78.0f, 55.0f}}};
    // Gas asks 0.45 in the first plane and 0.55 in the second; the 0.6 of the passing house clears
    // both.
    const std::array<std::array<float, 5>, 2> hotWater = {{{0.75f, 0.45f, 0.40f, 0.45f, 0.30f},
                                                           {0.82f, 0.55f, 0.50f, 0.55f, 0.40f}}};
    std::string text;
    // The order in the file is heating then hot water for the first plane, then the same two
    // blocks for the second, each under a heading line.
    for (int plane = 0; plane < 2; ++plane) {
        for (const auto* block : {&heating[plane], &hotWater[plane]}) {
            text += "minima\r\n";
            for (float value : *block) {
                // The value is the same across all ten columns, so a test may change the type
                // within the table without moving the minimum.
                for (int k = 0; k < 10; ++k) text += field("%8.2f", value);
                text += "\r\n";
            }
        }
    }
    // The earliest year of construction for each column: 1799 fails a comparison run, while 1979
    // already fails a standard run.
    text += " 1800 1800 1980\r\n";
    for (const RangeEntry& e : entries) {
        text += field("%5.0f", e.variable);
        // Large bounds drop to one decimal to stay within ten characters: 2000000 with four
        // decimals would take twelve and push the later columns out of place.
        for (float b : e.bounds) text += field(b >= 1000.0f ? "%10.1f" : "%10.4f", b);
        text += "\r\n";
    }
    return text + "    0\r\n";
}

// Every test starts from a house that passes, changes a few values and runs the checks. The
// records are globals, so the fixture keeps copies and puts them back.
class ExportedValueChecksTest : public TextStoreTest {
public:
    // rExtra(k) and iExtra(k) of the checks.
    float& x(int k) { return rExtra[std::size_t(k - 1)]; }
    // Positions count from 1, so n(22) is iExtra[21]. Both accessors are public because the change
    // functions in the case tables lie outside the class.
    int32_t& n(int k) { return iExtra[std::size_t(k - 1)]; }

protected:
    void SetUp() override {
        TextStoreTest::SetUp();
        TextPairSource texts;
        texts.messages = {{10004, {"Check  "}},
                          {1581, {"(1X,A,' no year')"}},
                          {1582, {"(1X,A,3I6)"}},
                          {1583, {"(1X,A,'|',F10.1,'|',F10.1,'|',F10.1,'|')"}},
                          {1635, {"(I3,' failed')"}}};
        // Each finding prints its own message number, so an expected line such as " F1603" proves
        // which message was chosen.
        for (int32_t n : {1603, 1604, 1608, 1617, 1618}) texts.messages[n] = {"(1X,'F" + std::to_string(n) + "')"};
        for (int32_t n : {1605, 1606, 1607}) texts.messages[n] = {"(1X,'F" + std::to_string(n) + "',F7.3)"};
        for (int32_t n : {1609, 1610}) texts.messages[n] = {"(1X,'F" + std::to_string(n) + " ',A,2F8.3)"};
        for (int32_t n : {1611, 1612, 1613, 1614, 1616}) {
            texts.messages[n] = {"(1X,'F" + std::to_string(n) + "',2F8.2)"};
        }
        // The findings name a fuel from this list by its number: fuel 2 of the passing house
        // appears as "Natural gas".
        texts.lists[96] = listEntry({"Electricity", "Natural gas", "Oil", "Propane", "Wood", "Solar"});
        writeTexts(texts);
        ASSERT_EQ(load(), 1);
        // A name carries its variable number, so an alert shows which range entry was tested.
        for (int32_t v = 1; v <= Pfile1Record::kVariables; ++v) PFILE1.VarNam(v).assign("Var" + std::to_string(v));
        // Variable 271 needs a name with a prefix of three letters, since the standard run shows
        // it as "Z7KCritical" in place of "AchCritical".
        PFILE1.VarNam(271).assign("AchCritical");
        writeRanges(ranges());
        passingHouse();
    }
    void TearDown() override {
        // The range table outlives a test just as the records do, so it is reset along with them.
        resetRangeTable();
        RAWDAT = rawdat_;
        RAWCHR = rawchr_;
        CALDAT = caldat_;
        SUMMR1 = summr1_;
        HEATPM = heatpm_;
        HRVDAT = hrvdat_;
        QEM005 = qem005_;
        PFILE1 = pfile1_;
        TextStoreTest::TearDown();
    }

    // Loads the table through the entry that also runs the checks: kLoadRangeTable in iExtra(22),
    // index 21 here, asks for a load instead of a check.
    void writeRanges(const std::vector<RangeEntry>& entries) {
        home.write("Dat/EFTRange.Dat", rangeFileWith(entries));
        std::array<int32_t, 23> load{};
        load[21] = kLoadRangeTable;
        std::array<float, 75> none{};
        // Starts at 0 so that the 1 expected below can only come from the call.
        int32_t loaded = 0;
        TSVCHK(loaded, load, none);
        ASSERT_EQ(loaded, 1);
    }

    // A metric gas-heated house with a heat pump and a gas tank, and the
    // values of its case before, within every range of every run.
    void passingHouse() {
        // 1 shows metric values; the imperial test uses 2 and 3.
        DEVICE.IODFLT(27) = 1;
        CONDAT.DHWNTY = {6, 11, 3, 11, 6, 2};
        // Round factors make converted values easy to follow: floor area is doubled, volume
        // tripled, resistance multiplied by 4 and energy by 5.
        CONDAT.CNVFAC(4) = 2.0f;
        CONDAT.CNVFAC(6) = 3.0f;
        CONDAT.CNVFAC(8) = 4.0f;
        CONDAT.CNVFAC(12) = 5.0f;
        // The leading "A" turns on the range checks of the case before, so those values must lie
        // within their ranges too.
        RAWCHR.FileID.assign("A-1001");
        RAWCHR.HTPUMP.assign("Y");
        // Some tests call this function again between cases, so every flag a case may have set has
        // to be cleared first.
        for (int k : {2, 6, 7, 32, 139, 140, 141, 142, 145, 146, 147, 148, 149, 155}) RAWDAT.GenDes(k) = 0;
        RAWDAT.GenDes(2) = 2;
        RAWDAT.GenDes(6) = 1;
        RAWDAT.GenDes(7) = 1985;
        RAWDAT.GenDes(32) = 3;
        // The floor area is derived from the volume at 2.5 to one: 500 gives 200, and the 90 of a
        // failing case gives 36, below the minimum of 40.
        RAWDAT.HSEVOL = 500.0f;
        // Lies within 19 to 23, the narrowest of the three columns, and so passes in every run.
        RAWDAT.TMAIN = 21.0f;
        RAWDAT.TBSMNT = 18.0f;
        // Within the range of 0.3 to 25, but the standard run still reports it as a finding, which
        // does not count as a failure.
        RAWDAT.AIR50P = 3.0f;
        RAWDAT.LEAKAR = 0.0f;
        RAWDAT.HTFUEL() = 2;
        RAWDAT.HTTYPE() = 3;
        RAWDAT.RAWV07(1) = 80.0f;
        RAWDAT.DHWFUL(1) = 2;
        // Tank type 2 has a minimum in the table; type 1 has none, which a later test relies on.
        RAWDAT.DHWTYP(1) = 2;
        RAWDAT.DHWVAL(11) = 0.6f;
        // Clears the whole record, so the few values set below are the only ones that are not
        // zero.
        CALDAT = CaldatRecord{};
        // The foundation floors are summed: with 2000 added in CmpP(16) the failing case shows
        // 2050.
        CALDAT.CmpP(4) = 50.0f;
        CALDAT.CmpA(1, 0) = 5.0f;
        CALDAT.CmpA(2, 0) = 3.0f;
        CALDAT.ARNET(5) = 20.0f;
        CALDAT.CmpA(5, 0) = 2.0f;
        CALDAT.Sarea = 300.0f;
        // Divided by 3.6 this gives 10000, the maximum that the base-load cases run into.
        SUMMR1.SPCON = 36000.0f;
        // With no designed value and no target, the standard run has no reason to report finding
        // 1608.
        SUMMR1.ASDHEC = 0.0f;
        SUMMR1.Z7KTAR = 0.0f;
        HEATPM.Cop = 3.0f;
        HRVDAT.HRVV02() = 60.0f;
        QEM005.TaxRoll.assign("12345");
        iExtra = {};
        rExtra = {};
        iExtra[0] = 3;  // heating type, fuel, -, tank type, hot-water fuel, heat pump
        iExtra[1] = 2;
        iExtra[3] = 2;
        iExtra[4] = 2;
        iExtra[5] = 1;
        // The values of the case before equal those of the house now, such as 80 for heating and
        // 5.0 for the ceiling. Without a difference the comparison run has no findings to show.
        x(1) = 80.0f;
        x(2) = 3.0f;
        x(3) = 0.6f;
        x(6) = 5.0f;
        x(7) = 2.0f;
        x(8) = 3.0f;
        x(9) = 10000.0f;
        x(13) = 100000.0f;
        x(15) = 10000.0f;
        x(19) = 100000.0f;
        x(24) = 2000.0f;
        x(29) = 2000.0f;
        x(30) = 3.0f;
        x(32) = 0.5f;
        // Ratings of 70 before and now clear the strictest minimum, 50 in a standard run, and
        // being equal they give no finding.
        x(43) = 70.0f;
        x(44) = 70.0f;
        x(52) = 0.5f;
    }


    // Runs the checks as an export does; the status returned.
    int32_t check(RunKind run) {
        // The status goes both ways: going in, 0 or 1 helps to choose the run; coming out, 1 means
        // that all checks passed and 0 that at least one failed.
        int32_t status = run == RunKind::Standard ? 1 : 0;
        // With 2 in iExtra(22) the status decides between a comparison and a standard run.
        n(22) = run == RunKind::UpgradeOnly ? kUpgradeOnlyRun : 2;
        checkExportedValues(status, iExtra, rExtra);
        return status;
    }
    // The failures the summary gives, 0 without a summary.
    int32_t failures() const {
        // The summary begins with its count in three places, as in "  3 failed", and stoi skips
        // the blanks. The first match wins, so boxes must be cleared between runs whose counts are
        // compared.
        for (const ShownBox& box : boxes.shown()) {
            const std::size_t at = box.text.find(" failed");
            if (at != std::string::npos) return std::stoi(box.text.substr(0, at));
        }
        return 0;
    }
    // Takes the boxes with the caption "Check" in the order shown, less a leading carriage return.
    // The summary has another caption and so stays out.
    std::vector<std::string> alerts() const {
        std::vector<std::string> texts;
        for (const ShownBox& box : boxes.shown()) {
            if (box.caption == "Check") texts.push_back(box.text.substr(box.text.starts_with('\r') ? 1 : 0));
        }
        return texts;
    }
    // Each alert ends in a line break, so a search for a line plus its break cannot match an alert
    // that goes on with further text.
    std::string allAlerts() const {
        std::string all;
        for (const std::string& a : alerts()) all += a + "\n";
        return all;
    }

    std::array<int32_t, 23> iExtra{};
    std::array<float, 75> rExtra{};

private:
    // The copies are made when the fixture object is constructed, before SetUp changes any record.
    RawdatRecord rawdat_ = RAWDAT;
    RawchrRecord rawchr_ = RAWCHR;
    CaldatRecord caldat_ = CALDAT;
    Summr1Record summr1_ = SUMMR1;
    HeatpmRecord heatpm_ = HEATPM;
    HrvdatRecord hrvdat_ = HRVDAT;
    Qem005Record qem005_ = QEM005;
    Pfile1Record pfile1_ = PFILE1;
};

TEST_F(ExportedValueChecksTest, ThePassingHousePassesEveryRun) {
    for (RunKind run : {RunKind::Comparison, RunKind::UpgradeOnly, RunKind::Standard}) {
        EXPECT_EQ(check(run), 1) << runName(run);
        EXPECT_EQ(failures(), 0) << runName(run);
        // The standard run finds the air tightness of 3.0 above its 1.5.
        EXPECT_EQ(allAlerts(), run == RunKind::Standard ? " F1606  3.000\n" : "") << runName(run);
        // Boxes pile up over the runs of one test; without this the next run would also see the
        // alerts of the one before.
        boxes.clear();
    }
}

// One change to the passing house that makes exactly one check fail in the given run.
struct FailingCase {
    const char* name;
    RunKind run;
    std::function<void(ExportedValueChecksTest&)> change;
    std::string alert;  // the alert line of the failed test
};

// Deriving from the fixture gives each case a freshly set up passing house, and lets the change
// functions take the plain fixture type.
class ExportedValueCheckFailures : public ExportedValueChecksTest,
                                   public ::testing::WithParamInterface<FailingCase> {};

// A count of exactly 1 shows that the change disturbs no other check. The alert is searched for
// rather than compared, because findings may appear beside it.
TEST_P(ExportedValueCheckFailures, EachCheckFailsAlone) {
    const FailingCase& c = GetParam();
    c.change(*this);
    EXPECT_EQ(check(c.run), 0);
    EXPECT_EQ(failures(), 1) << allAlerts();
    EXPECT_NE(allAlerts().find(c.alert + "\n"), std::string::npos) << allAlerts();
}

// This year is the latest year allowed. The expected texts are built with the table, before any
// fixture exists, so localNow must work without one.
std::string year() { return std::to_string(localNow().tm_year + 1900); }

using Checks = ExportedValueChecksTest;
// The alerts give the variable, the value found, the minimum and the maximum. Most values lie just
// outside a bound, so a changed bound or column shows up in the text.
const FailingCase kFailingCases[] = {
    {"YearBeforeTheColumnsEarliest", RunKind::Comparison, [](Checks&) { RAWDAT.GenDes(7) = 1799; },
     " Var244  1799  1800  " + year()},
    {"YearBeforeTheStandardsEarliest", RunKind::Standard, [](Checks&) { RAWDAT.GenDes(7) = 1979; },
     " Var244  1979  1980  " + year()},
    {"YearAfterThisYear", RunKind::Standard,
     [](Checks&) {
         // tm_year counts from 1900, so adding 1901 gives next year, the first one refused.
         RAWDAT.GenDes(7) = int16_t(localNow().tm_year + 1901);
     },
     " Var244  " + std::to_string(localNow().tm_year + 1901) + "  1980  " + year()},
    {"YearGivenAsAClass", RunKind::Comparison, [](Checks&) { RAWDAT.GenDes(6) = 3; }, " Var244 no year"},
    {"FloorArea", RunKind::Comparison, [](Checks&) { RAWDAT.HSEVOL = 90.0f; }, " Var247          |      36.0|      40.0|    3000.0|"},
    {"FloorsOfTheFoundations", RunKind::Comparison, [](Checks&) { CALDAT.CmpP(16) = 2000.0f; },
     " Var248          |    2050.0|       0.0|    2000.0|"},
    {"HeatingEfficiency", RunKind::Comparison, [](Checks&) { RAWDAT.RAWV07(1) = 49.0f; },
     " Var54           |      49.0|      50.0|     100.0|"},
    {"HeatingEfficiencyAbove100", RunKind::Standard, [](Checks&) { RAWDAT.RAWV07(1) = 100.2f; },
     " Var54           |     100.2|      50.0|     100.0|"},
    {"HeatPumpCop", RunKind::UpgradeOnly, [](Checks&) { HEATPM.Cop = 6.5f; }, " Var63           |     6.500|     1.500|     6.000|"},
    {"HotWaterEnergyFactor", RunKind::Comparison, [](Checks&) { RAWDAT.DHWVAL(11) = 0.44f; },
     " Var227          |     0.440|     0.450|     1.000|"},
    {"HotWaterUpgradePlane", RunKind::UpgradeOnly, [](Checks&) { RAWDAT.DHWVAL(11) = 0.54f; },
     " Var227          |     0.540|     0.550|     1.000|"},
    {"CombinationHeaterAbove12", RunKind::Comparison,
     [](Checks&) {
         // With fuel 1 and type 5 the maximum rises from 1.0 to 12, while the minimum is still the
         // table's 0.75 for electricity.
         RAWDAT.DHWFUL(1) = 1;
         RAWDAT.DHWTYP(1) = 5;
         RAWDAT.DHWVAL(11) = 12.5f;
     },
     " Var227          |    12.500|     0.750|    12.000|"},
    {"CeilingResistance", RunKind::Standard, [](Checks&) { CALDAT.CmpA(1, 0) = 21.0f; },
     " Var249          |    21.000|     0.300|    20.000|"},
    {"FoundationResistance", RunKind::Standard, [](Checks&) { CALDAT.CmpA(5, 0) = 11.0f; },
     " Var252          |    10.999|     0.100|    10.000|"},
    {"MainWallResistance", RunKind::Standard, [](Checks&) { CALDAT.CmpA(2, 0) = 0.2f; },
     " Var253          |     0.200|     0.300|    10.000|"},
    {"Storeys", RunKind::Comparison, [](Checks&) { RAWDAT.GenDes(2) = 8; }, " Var216     8     1     7"},
    {"Occupants", RunKind::Comparison, [](Checks&) { RAWDAT.GenDes(32) = 17; }, " Var254    17     1    16"},
    {"OccupantsOfALargeHouse", RunKind::Comparison,
     [](Checks&) {
         // This flag raises the limit on occupants from 16 to 30, so 31 is the first number to
         // fail.
         RAWDAT.GenDes(155) = 1;
         RAWDAT.GenDes(32) = 31;
     },
     " Var254    31     1    30"},
    {"BasementTemperature", RunKind::Comparison, [](Checks&) { RAWDAT.TBSMNT = 26.0f; },
     " Var5            |    26.000|     5.000|    25.000|"},
    {"MainFloorTemperature", RunKind::Comparison, [](Checks&) { RAWDAT.TMAIN = 14.0f; },
     " Var4            |    14.000|    15.000|    25.000|"},
    {"HouseVolume", RunKind::Comparison, [](Checks&) { RAWDAT.HSEVOL = 6000.0f; }, " Var12           |    6000.0|      50.0|    5000.0|"},
    {"AirTightness", RunKind::Comparison, [](Checks&) { RAWDAT.AIR50P = 26.0f; }, " Var22           |    26.000|     0.300|    25.000|"},
    {"Electricity", RunKind::Comparison, [](Checks& t) { t.x(9) = 100200.0f; }, " Var259          |  100200.0|       0.0|  100000.0|"},
    {"ElectricityWithItsCredit", RunKind::Comparison,
     [](Checks& t) {
         // The credit is added to the electricity: 8000 + 93000 = 101000. Neither amount is out of
         // range alone, so the failure proves the sum.
         t.x(9) = 8000.0f;
         t.x(72) = 93000.0f;
     },
     " Var259          |  101000.0|       0.0|  100000.0|"},
    {"TotalEnergy", RunKind::Comparison, [](Checks& t) { t.x(13) = 4000.0f; }, " Var263          |    4000.0|    5000.0| 2000000.0|"},
    {"FuelCost", RunKind::UpgradeOnly, [](Checks& t) { t.x(24) = 31000.0f; }, " Var269          |   31000.0|       0.0|   30000.0|"},
    {"CriticalAirChange", RunKind::UpgradeOnly, [](Checks& t) { t.x(32) = 3.5f; },
     " AchCritical     |     3.500|     0.050|     3.000|"},
    {"CriticalAirChangeOfTheStandard", RunKind::Standard, [](Checks& t) { t.x(32) = 3.5f; },
     " Z7KCritical     |     3.500|     0.050|     3.000|"},
    {"RatingOfARecentHouse", RunKind::Comparison,
     [](Checks& t) {
         // A year after 1980 lifts the minimum to 40 in place of the 0 in column 1. The maximum
         // shown is 100.
         RAWDAT.GenDes(7) = 1990;
         t.x(43) = 39.0f;
     },
     " Var307          |      39.0|      40.0|     100.0|"},
    {"RatingOfTheStandard", RunKind::Standard, [](Checks& t) { t.x(43) = 49.0f; }, " Var307          |      49.0|      50.0|     100.0|"},
    {"RatingAboveColumnOne", RunKind::UpgradeOnly, [](Checks& t) { t.x(43) = 100.5f; }, " Var307          |     100.5|      10.0|     100.0|"},
    {"HeatingEfficiencyBefore", RunKind::Comparison, [](Checks& t) { t.x(1) = 49.0f; },
     " Var278          |      49.0|      50.0|     100.0|"},
    {"HeatPumpCopBefore", RunKind::Comparison, [](Checks& t) { t.x(2) = 1.0f; }, " Var281          |     1.000|     1.500|     6.000|"},
    {"HotWaterBefore", RunKind::Comparison, [](Checks& t) { t.x(3) = 1.2f; }, " Var283          |     1.200|     0.450|     1.000|"},
    {"CombinationHeaterBefore", RunKind::Comparison,
     [](Checks& t) {
         // For fuel 1 and type 5 the factor of the case before is read from x(4), not x(3), and
         // judged by 0.75 to 12.
         t.n(5) = 1;
         t.n(4) = 5;
         t.x(4) = 0.7f;
     },
     " Var283          |     0.700|     0.750|    12.000|"},
    {"CeilingBefore", RunKind::UpgradeOnly, [](Checks& t) { t.x(6) = 0.2f; }, " Var288          |     0.200|     0.300|    20.000|"},
    {"FoundationBefore", RunKind::Comparison, [](Checks& t) { t.x(7) = 0.05f; }, " Var289          |     0.050|     0.100|    10.000|"},
    {"MainWallBefore", RunKind::UpgradeOnly, [](Checks& t) { t.x(8) = 10.5f; }, " Var290          |    10.500|     0.300|    10.000|"},
    {"ElectricityBefore", RunKind::UpgradeOnly,
     [](Checks& t) {
         // The case before adds its own credit in the same way: 8000 + 95000 = 103000.
         t.x(15) = 8000.0f;
         t.x(74) = 95000.0f;
     },
     " Var291          |  103000.0|       0.0|  100000.0|"},
    {"TotalEnergyBefore", RunKind::Comparison, [](Checks& t) { t.x(19) = 2100000.0f; },
     " Var295          | 2100000.0|    5000.0| 2000000.0|"},
    {"FuelCostBefore", RunKind::UpgradeOnly, [](Checks& t) { t.x(29) = 30500.0f; }, " Var300          |   30500.0|       0.0|   30000.0|"},
    {"AirTightnessBefore", RunKind::Comparison, [](Checks& t) { t.x(30) = 0.2f; }, " Var301          |     0.200|     0.300|    25.000|"},
    {"RatingBefore", RunKind::UpgradeOnly, [](Checks& t) { t.x(44) = 101.0f; }, " Var308          |     101.0|       0.0|     100.0|"},
    {"CriticalAirChangeBefore", RunKind::Comparison, [](Checks& t) { t.x(52) = 0.01f; },
     " Var323          |     0.010|     0.050|     3.000|"},
    {"VentilatorEfficiency", RunKind::Standard, [](Checks&) { HRVDAT.HRVV02() = 96.0f; }, " Var357          |    96.000|     0.000|    95.000|"},
    {"CreditOfTheHouse", RunKind::Comparison, [](Checks& t) { t.x(73) = 51000.0f; }, " Var446          |   51000.0|       0.0|   50000.0|"},
    {"CreditBefore", RunKind::Standard, [](Checks& t) { t.x(75) = 50001.0f; }, " Var448          |   50001.0|       0.0|   50000.0|"},
    {"BaseLoadOfAnElectricHouse", RunKind::Comparison,
     [](Checks&) {
         // Electric heating has a minimum of 100, so the efficiency has to rise with the fuel or a
         // second check would fail.
         RAWDAT.HTFUEL() = 1;
         RAWDAT.RAWV07(1) = 100.0f;
         // Switches on the first base load. Its maximum is 36000 / 3.6 = 10000, so 10001 fails.
         RAWDAT.GenDes(140) = 1;
         RAWDAT.GenDat(128) = 10001.0f;
     },
     " Var449          |   10001.0|       0.0|   10000.0|"},
    {"SecondBaseLoadOfAFuelHeatedHouse", RunKind::Comparison,
     [](Checks&) {
         // The second base load of a house heated with gas is held to 5000, well below the 20000
         // that column 1 gives variable 450.
         RAWDAT.GenDes(141) = 1;
         RAWDAT.GenDat(129) = 6000.0f;
     },
     " Var450          |    6000.0|       0.0|    5000.0|"},
    {"ThirdBaseLoadInMillionBtu", RunKind::Comparison,
     [](Checks&) {
         // A unit code of 1 means million Btu, each about 293.07 kWh: 40 become 11722.8, above the
         // maximum of 10000.
         RAWDAT.GenDes(142) = 1;
         RAWDAT.GenDes(147) = 1;
         RAWDAT.GenDat(130) = 40.0f;
     },
     " Var451          |   11722.8|       0.0|   10000.0|"},
    // A GJ holds 277.778 kWh: 1 GJ is just above a maximum of 277.5 kWh.
    {"ThirdBaseLoadInGigajoules", RunKind::Comparison,
     [](Checks&) {
         // 999 / 3.6 gives the maximum of 277.5. The unit code 3 below marks gigajoules.
         SUMMR1.SPCON = 999.0f;
         RAWDAT.GenDes(142) = 1;
         RAWDAT.GenDes(147) = 3;
         RAWDAT.GenDat(130) = 1.0f;
     },
     " Var451          |     277.8|       0.0|     277.5|"},
    {"ExtraLoads", RunKind::UpgradeOnly,
     [](Checks&) {
         // The two extra loads are tested as a sum, 30000 + 10001 = 40001, and with both switched
         // on the maximum is twice the 20000 of one.
         RAWDAT.GenDes(145) = 1;
         RAWDAT.GenDes(146) = 1;
         RAWDAT.GenDat(133) = 30000.0f;
         RAWDAT.GenDat(134) = 10001.0f;
     },
     " Var454          |   40001.0|       0.0|   40000.0|"},
    {"ExtraLoadInMillionBtu", RunKind::UpgradeOnly,
     [](Checks&) {
         // With a single load the maximum stays at 20000; 70 million Btu become about 20515 kWh.
         // Its unit code is GenDes(149).
         RAWDAT.GenDes(146) = 1;
         RAWDAT.GenDes(149) = 1;
         RAWDAT.GenDat(134) = 70.0f;
     },
     " Var454          |   20515.0|       0.0|   20000.0|"},
};

// GoogleTest builds the test names from the name field, so each must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(EveryCheck, ExportedValueCheckFailures, ::testing::ValuesIn(kFailingCases),
                         [](const ::testing::TestParamInfo<FailingCase>& info) { return std::string(info.param.name); });

// A comparison run asks a rating of 40 of a house whose year of construction
// is given and later than 1980.
TEST_F(ExportedValueChecksTest, ARecentHouseNeedsARatingOf40) {
    struct Case {
        int32_t yearClass, year;
        float rating;
        bool fails;
    };
    // Both conditions are needed: 1980 itself is not later, and year class 2 does not count as a
    // given year. A rating of exactly 40.0 passes.
    for (const Case& c : {Case{1, 1981, 39.9f, true}, Case{1, 1981, 40.0f, false}, Case{1, 1980, 39.9f, false},
                          Case{2, 1981, 39.9f, false}}) {
        RAWDAT.GenDes(6) = int16_t(c.yearClass);
        RAWDAT.GenDes(7) = int16_t(c.year);
        x(43) = c.rating;
        boxes.clear();
        check(RunKind::Comparison);
        // Looks for variable 307 alone, since the change of rating may bring a finding as well.
        EXPECT_EQ(allAlerts().find(" Var307") != std::string::npos, c.fails) << c.year << " " << c.rating;
    }
}

// Values with no entry in the minimum tables take no minimum; the maximum
// stands.
TEST_F(ExportedValueChecksTest, ValuesWithoutATableEntryHaveNoMinimum) {
    struct Case {
        const char* name;
        std::function<void(ExportedValueChecksTest&)> change;
    };
    // The values of 10 and 0.1 lie far below the gas minima of 50 and 0.45, so a pass shows that
    // no minimum was applied.
    const Case cases[] = {
        {"equipment type 11", [](Checks&) { RAWDAT.HTTYPE() = 11; RAWDAT.RAWV07(1) = 10.0f; }},
        {"equipment type 0", [](Checks&) { RAWDAT.HTTYPE() = 0; RAWDAT.RAWV07(1) = 10.0f; }},
        {"heating fuel 6", [](Checks&) { RAWDAT.HTFUEL() = 6; RAWDAT.RAWV07(1) = 10.0f; }},
        {"tank type 1", [](Checks&) { RAWDAT.DHWTYP(1) = 1; RAWDAT.DHWVAL(11) = 0.1f; }},
        {"hot-water fuel 6", [](Checks&) { RAWDAT.DHWFUL(1) = 6; RAWDAT.DHWVAL(11) = 0.1f; }},
        {"equipment type 11 before", [](Checks& t) { t.n(1) = 11; t.x(1) = 10.0f; }},
        {"heating fuel 7 before", [](Checks& t) { t.n(2) = 7; t.x(1) = 10.0f; }},
        {"tank type 1 before", [](Checks& t) { t.n(4) = 1; t.x(3) = 0.1f; }},
        {"hot-water fuel 6 before", [](Checks& t) { t.n(5) = 6; t.n(4) = 2; t.x(3) = 0.1f; }},
    };
    for (const Case& c : cases) {
        // Rebuilds the house so that the changes of one case do not carry over into the next.
        passingHouse();
        c.change(*this);
        boxes.clear();
        EXPECT_EQ(check(RunKind::Comparison), 1) << c.name << "\n" << allAlerts();
    }
    // The other bound still holds without a table entry: the alert shows a minimum of 0.0 beside
    // the maximum of 100.0.
    passingHouse();
    RAWDAT.HTTYPE() = 11;
    RAWDAT.RAWV07(1) = 100.2f;
    boxes.clear();
    EXPECT_EQ(check(RunKind::Comparison), 0) << "the maximum stands";
    EXPECT_EQ(alerts().front(), " Var54           |     100.2|       0.0|     100.0|");
}

// iExtra(22) = 1 is an upgrade-only run whatever the status; otherwise a
// status of 0 makes a comparison run and any other a house-standard run.
TEST_F(ExportedValueChecksTest, TheRunsColumnFollowsTheStatusAndIExtra22) {
    struct Case {
        int32_t status, mode;
        float temperature;
        bool fails;
    };
    // Main-floor temperature: column 1 15..25, column 2 16..24, column 3 19..23.
    for (const Case& c : {Case{0, 1, 15.5f, true}, Case{5, 1, 15.5f, true}, Case{0, 1, 17.5f, false},
                          Case{0, 0, 15.5f, false}, Case{0, 2, 15.5f, false}, Case{5, 0, 17.5f, true},
                          Case{1, 2, 17.5f, true}, Case{1, 2, 19.5f, false}}) {
        RAWDAT.TMAIN = c.temperature;
        n(22) = c.mode;
        // A copy, because the call overwrites the status with its result.
        int32_t status = c.status;
        boxes.clear();
        checkExportedValues(status, iExtra, rExtra);
        EXPECT_EQ(status, c.fails ? 0 : 1) << c.status << " " << c.mode << " " << c.temperature;
    }
    // The heating minimum of an upgrade-only run is of the second plane.
    RAWDAT.TMAIN = 21.0f;
    // 70 lies between the gas minima of the two planes, 50 and 78, so only the upgrade-only run
    // fails.
    RAWDAT.RAWV07(1) = 70.0f;
    EXPECT_EQ(check(RunKind::Comparison), 1);
    EXPECT_EQ(check(RunKind::Standard), 1);
    EXPECT_EQ(check(RunKind::UpgradeOnly), 0);
}

// Checks of the case before run in comparison runs (21-28) and upgrade-only
// runs (24-27) of a file whose identifier begins with "A" in either case.
TEST_F(ExportedValueChecksTest, TheCaseBeforeIsCheckedByTheLetterOfTheFile) {
    struct Case {
        const char* fileId;
        RunKind run;
        int32_t failures;
    };
    // 10 is below the gas minimum of 50 and the 30 below is above the maximum of 25, so each check
    // that runs adds one failure.
    x(1) = 10.0f;   // 278, comparison runs only
    x(30) = 30.0f;  // 301, comparison and upgrade-only runs
    // Only the first character counts, so the blank before the letter in " A" turns the checks
    // off.
    for (const Case& c : {Case{"A-1", RunKind::Comparison, 2}, Case{"a-1", RunKind::Comparison, 2},
                          Case{"A-1", RunKind::UpgradeOnly, 1}, Case{"a", RunKind::UpgradeOnly, 1},
                          Case{"A-1", RunKind::Standard, 0}, Case{"B-1", RunKind::Comparison, 0},
                          Case{" A", RunKind::Comparison, 0}, Case{"N-1", RunKind::UpgradeOnly, 0}}) {
        RAWCHR.FileID.assign(c.fileId);
        boxes.clear();
        check(c.run);
        EXPECT_EQ(failures(), c.failures) << c.fileId << " " << runName(c.run) << "\n" << allAlerts();
    }
}

TEST_F(ExportedValueChecksTest, ImperialHousesShowConvertedValues) {
    struct Case {
        std::function<void(ExportedValueChecksTest&)> change;
        std::string metric, imperial;
    };
    // The value and both bounds are converted together: 30 degrees become 30 x 1.8 + 32 = 86, and
    // the limits 59 and 77. The air tightness reads the same in either system.
    const Case cases[] = {
        {[](Checks&) { RAWDAT.TMAIN = 30.0f; }, " Var4            |    30.000|    15.000|    25.000|",
         " Var4            |    86.000|    59.000|    77.000|"},
        {[](Checks&) { RAWDAT.HSEVOL = 90.0f; }, " Var247          |      36.0|      40.0|    3000.0|",
         " Var247          |      72.0|      80.0|    6000.0|"},
        {[](Checks&) { RAWDAT.HSEVOL = 6000.0f; }, " Var12           |    6000.0|      50.0|    5000.0|",
         " Var12           |   18000.0|     150.0|   15000.0|"},
        {[](Checks&) { CALDAT.CmpA(2, 0) = 0.2f; }, " Var253          |     0.200|     0.300|    10.000|",
         " Var253          |     0.800|     1.200|    40.000|"},
        {[](Checks& t) { t.x(13) = 4000.0f; }, " Var263          |    4000.0|    5000.0| 2000000.0|",
         " Var263          |   20000.0|   25000.0|10000000.0|"},
        {[](Checks&) { RAWDAT.AIR50P = 26.0f; }, " Var22           |    26.000|     0.300|    25.000|",
         " Var22           |    26.000|     0.300|    25.000|"},
    };
    for (const Case& c : cases) {
        for (int32_t units : {1, 2, 3}) {
            passingHouse();
            c.change(*this);
            // Has to come after passingHouse(), which sets the units back to metric.
            DEVICE.IODFLT(27) = units;
            boxes.clear();
            check(RunKind::Comparison);
            ASSERT_FALSE(alerts().empty()) << c.metric;
            // The alert of a failed range comes before any findings of the run, so it is the first
            // one.
            EXPECT_EQ(alerts().front(), units == 1 ? c.metric : c.imperial) << units;
        }
    }
}

TEST_F(ExportedValueChecksTest, UpgradeOnlyFindings) {
    // Fuel 5 is wood, whose upgrade minima of 55 and 0.40 the house still clears. The run
    // therefore passes and only the findings appear.
    RAWDAT.HTFUEL() = 5;
    RAWDAT.DHWFUL(1) = 5;
    // The letter is taken in either case; with "A-7" and the same 5.5 finding 1605 disappears.
    RAWCHR.FileID.assign("n-7");
    RAWDAT.AIR50P = 5.5f;
    EXPECT_EQ(check(RunKind::UpgradeOnly), 1);
    EXPECT_EQ(allAlerts(), " F1603\n F1604\n F1605  5.500\n");
    boxes.clear();
    RAWCHR.FileID.assign("A-7");
    EXPECT_EQ(check(RunKind::UpgradeOnly), 1);
    EXPECT_EQ(allAlerts(), " F1603\n F1604\n") << "the default air tightness is looked for in N files";
}

TEST_F(ExportedValueChecksTest, StandardFindings) {
    struct Case {
        float air50, leakage, surface, designed, target;
        std::string found;
    };
    // An air tightness of exactly 1.5 gives finding 1605 and 1.6 gives 1606. The leakage is shown
    // per surface, 210.1 / 300 = 0.700, but 7.5 over a surface of 5 shows 0.750, as if the surface
    // were 10. A designed value of 110.5 against a target of 100 is reported, while 110.0 is not.
    for (const Case& c : {Case{1.5f, 0.0f, 300.0f, 0.0f, 0.0f, " F1605  1.500\n"},
                          Case{1.4f, 0.0f, 300.0f, 0.0f, 0.0f, ""},
                          Case{1.6f, 210.1f, 300.0f, 0.0f, 0.0f, " F1606  1.600\n F1607  0.700\n"},
                          Case{1.0f, 7.5f, 5.0f, 0.0f, 0.0f, " F1607  0.750\n"},
                          Case{1.0f, 0.0f, 300.0f, 110.5f, 100.0f, " F1608\n"},
                          Case{1.0f, 0.0f, 300.0f, 110.0f, 100.0f, ""}}) {
        RAWDAT.AIR50P = c.air50;
        RAWDAT.LEAKAR = c.leakage;
        CALDAT.Sarea = c.surface;
        SUMMR1.ASDHEC = c.designed;
        SUMMR1.Z7KTAR = c.target;
        boxes.clear();
        EXPECT_EQ(check(RunKind::Standard), 1);
        EXPECT_EQ(allAlerts(), c.found) << c.air50 << " " << c.leakage << " " << c.surface;
    }
}

TEST_F(ExportedValueChecksTest, ComparisonFindingsShowTheCaseBeforeAndNow) {
    RAWCHR.FileID.assign("B-1");  // no checks of the case before
    x(1) = 70.0f;               // heating efficiency before, gas as now
    // With 0 here the factor before is taken from x(4), which is why finding 1610 shows 0.550.
    x(3) = 0.0f;                // a combination heater's factor before
    x(4) = 0.55f;
    x(6) = 4.0f;                // ceiling 5.0 now
    x(8) = 2.5f;                // main walls 3.0 now
    // The passing house has no exposed floors in either case, so a value set only now shows as a
    // rise from 0.00.
    CALDAT.CmpA(4, 0) = 2.0f;   // exposed floors, 0 before
    x(7) = 1.0f;                // foundations 2.0 now
    x(43) = 80.0f;
    x(44) = 75.0f;
    EXPECT_EQ(check(RunKind::Comparison), 1) << "the findings do not count";
    EXPECT_EQ(allAlerts(),
              " F1609 Natural gas  70.000  80.000\n"
              " F1610 Natural gas   0.550   0.600\n"
              " F1611    4.00    5.00\n"
              " F1612    2.50    3.00\n"
              " F1613    0.00    2.00\n"
              " F1614    1.00    2.00\n"
              " F1616   75.00   80.00\n");
    boxes.clear();
    // Resistances are multiplied by the fixture's factor of 4, so 4.00 and 5.00 become 16.00 and
    // 20.00. The rating stays as it is.
    DEVICE.IODFLT(27) = 3;
    check(RunKind::Comparison);
    EXPECT_NE(allAlerts().find(" F1611   16.00   20.00\n F1612   10.00   12.00\n F1613    0.00    8.00\n"
                               " F1614    4.00    8.00\n F1616   75.00   80.00\n"),
              std::string::npos)
        << "resistances as R-values for an imperial house";
    boxes.clear();
    // Efficiencies are compared only when the fuel is the same before and now; fuel 3 before
    // against 2 now silences both findings.
    n(2) = 3;
    n(5) = 3;
    check(RunKind::Comparison);
    EXPECT_EQ(allAlerts().find("F1609"), std::string::npos) << "another fuel before";
    EXPECT_EQ(allAlerts().find("F1610"), std::string::npos);
}

// A finding after a failed test adds nothing to the count.
TEST_F(ExportedValueChecksTest, EfficiencyFindingsAddNoFailure) {
    x(75) = 60000.0f;  // the last range test fails
    // Both values lie below those of the house now but above their own minima, 50 and 0.45, so
    // they bring findings without failing a range check.
    x(1) = 70.0f;
    x(3) = 0.5f;
    EXPECT_EQ(check(RunKind::Comparison), 0);
    EXPECT_EQ(failures(), 1) << allAlerts();
    EXPECT_NE(allAlerts().find(" F1609"), std::string::npos);
    EXPECT_NE(allAlerts().find(" F1610"), std::string::npos);
}

TEST_F(ExportedValueChecksTest, AMissingTaxRollCountsForProgramsBAndC) {
    struct Case {
        const char* fileId;
        int32_t program;
        const char* taxRoll;
        std::string found;
    };
    // A roll of three characters counts as missing and one of four is enough. The B and C files
    // have separate messages, and the program in GenDes(139) must match: a B file with program 2
    // is not asked for a roll.
    for (const Case& c : {Case{"B-1", 1, "123", " F1617\n"}, Case{"c-1", 5, "", " F1618\n"},
                          Case{"C-1", 1, "1234", ""}, Case{"B-1", 2, "", ""}, Case{"A-1", 1, "", ""}}) {
        RAWCHR.FileID.assign(c.fileId);
        RAWDAT.GenDes(139) = int16_t(c.program);
        QEM005.TaxRoll.assign(c.taxRoll);
        boxes.clear();
        // Unlike the other findings, this one sets the status to 0 and is counted in the summary.
        EXPECT_EQ(check(RunKind::Comparison), c.found.empty() ? 1 : 0) << c.fileId << " " << c.program;
        EXPECT_EQ(allAlerts(), c.found) << c.fileId << " " << c.program;
        EXPECT_EQ(failures(), c.found.empty() ? 0 : 1);
    }
    boxes.clear();
    RAWCHR.FileID.assign("B-1");
    RAWDAT.GenDes(139) = 1;
    QEM005.TaxRoll.assign("");
    EXPECT_EQ(check(RunKind::Standard), 1) << "only comparison runs look for it";
}

TEST_F(ExportedValueChecksTest, TheSummaryCountsEveryFailedTest) {
    // Three separate failures: 30 is above 25 degrees, 9 above 7 storeys and 40000 above a fuel
    // cost of 30000.
    RAWDAT.TMAIN = 30.0f;
    RAWDAT.GenDes(2) = 9;
    x(24) = 40000.0f;
    EXPECT_EQ(check(RunKind::Comparison), 0);
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_NE(boxes.shown().back().text.find("  3 failed"), std::string::npos);
    EXPECT_NE(boxes.shown().back().caption, "Check") << "the summary is a core box";
}

// The entry a host calls by name, with its arrays of 23 and 75 elements.
TEST_F(ExportedValueChecksTest, TheHostsEntryRunsTheChecks) {
    RAWDAT.TMAIN = 30.0f;
    // A status other than 0 together with 2 in iExtra(22) makes this a standard run, and 30 is far
    // above its maximum of 23.
    int32_t status = 5;
    n(22) = 2;
    ::TSVCHK(&status, iExtra.data(), rExtra.data());
    EXPECT_EQ(status, 0);
    EXPECT_EQ(failures(), 1);
    // A file with nothing but a heading still loads with status 1. The bounds of variable 4 from
    // SetUp are not zero, so the 0 below shows that a load does not keep the old table.
    home.write("Dat/EFTRange.Dat", "heading\r\n");
    n(22) = kLoadRangeTable;
    ::TSVCHK(&status, iExtra.data(), rExtra.data());
    EXPECT_EQ(status, 1);
    EXPECT_FLOAT_EQ(rangeTable().VarRng(1, 2, 4), 0.0f);
}

}  // namespace
}  // namespace ovt::testing

// The energy results of the house report: consumption by fuel, the
// fuel-cost summary naming the blocks the costs used, the monthly costs and
// the blocks of each month when they vary.
#include "core/report/energy_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../services/fuel/fuel_fixture.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/filnam.h"
#include "core/records/parm.h"
#include "core/records/coolcm.h"
#include "core/records/rawchr.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/heatpm.h"
#include "core/records/reptch.h"
#include "core/records/retscr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/file_units.h"
#include "tools/texts/text_sources.h"

namespace ovt::testing {
namespace {

// The English entries of a shipped text source: all of them, or those of
// the numbers given (messages and lists alike).
void addShipped(TextPairSource& texts, const char* file, const std::vector<int32_t>& only = {}) {
    // The text file is read whole into one string, because the splitter takes the complete source
    // and collects what it cannot parse in `problems` instead of stopping.
    std::ifstream in(std::filesystem::path(OVT_TEXT_SOURCES) / "messages" / file);
    std::stringstream source;
    source << in.rdbuf();
    std::vector<std::string> problems;
    const auto lines = texts_tool::splitSourceLines(file, source.str(), problems);
    for (const auto& entry : texts_tool::parseTextEntries(lines, problems)) {
        // An empty `only` lets every entry through. With {1295, 50} an entry numbered 51 is
        // skipped, so a file shared with other sections adds just the numbers asked for.
        if (!only.empty() && std::find(only.begin(), only.end(), entry.number) == only.end()) continue;
        // The English wording is the first of the entry's texts, so this index depends on the
        // language order in the source files.
        const auto& english = entry.texts[0];
        // Lists and messages live in separate maps. A list goes through listEntry with its full
        // English text, while a message keeps its first string alone, and at() throws if there is
        // none.
        if (entry.isList()) {
            texts.lists[entry.number] = listEntry(english);
        } else {
            texts.messages[entry.number] = {english.at(0)};
        }
    }
    // GoogleTest evaluates the streamed part only when the check fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// The fuel-cost texts and the section's shipped English messages and lists,
// with the few it shares with other sections.
TextPairSource withShippedEnergyTexts(TextPairSource texts) {
    // The texts arrive by value and each call adds to the same copy. A number met twice takes the
    // text of the later call, so the fuel-cost texts passed in give way to a shipped entry of the
    // same number.
    addShipped(texts, "energy-results.txt");
    addShipped(texts, "energy-results-systems.txt");
    addShipped(texts, "house-report-systems.txt", {1295, 50});
    addShipped(texts, "house-data-check.txt", {10078, 10079, 100});
    addShipped(texts, "equipment.txt", {53});
    addShipped(texts, "fuel-costs.txt", {96});
    return texts;
}

// Sets up a calculated house with priced fuels and most report blocks switched off, so that a test
// turns on just the blocks it looks at. A test changes the global records, calls run(), and checks
// either the numbered lines the recorder caught, with of() picking one number, or the text written
// to the report file. The records are process-wide, which is why they are copied before the
// changes and put back afterwards.
class EnergyResultsTest : public FuelTest {
protected:
    // The order matters: the base fixture first, then the texts are written, then load() reads
    // them. ASSERT_EQ leaves SetUp at once if loading fails, and the test body is then not run.
    void SetUp() override {
        FuelTest::SetUp();
        writeTexts(withShippedEnergyTexts(fuelTexts()));
        ASSERT_EQ(load(), 1);
        // The copies are taken after load() and before the first change below, so TearDown brings
        // back the state that loading left.
        keptDevice_ = DEVICE;
        keptSummary_ = SUMMR1;
        keptRaw_ = RAWDAT;
        keptUnits_ = ECODEA.UNTSYS;
        keptHeating_ = HEATPM;
        keptCalc_ = CALDAT;
        keptCooling_ = COOLCM;
        keptTexts_ = RAWCHR;
        keptPv_ = RETSCR;
        keptWeather_ = PARM;
        keptFoundations_ = BSMT96;
        keptNames_ = FILNAM;
        // Electricity's blocks are 1 and 3, gas's 2; oil, propane and wood
        // have none.
        setTable({{"EL-A", "Electricity A", 1, 1, {0, 40, 1000, 0.1f, 99999, 0.12f}},
                  {"NG-A", "Gas A", 2, 4, {0, 25, 0, 0.4f}},
                  {"EL-B", "Electricity B", 1, 1, {0, 10, 99999, 0.2f}}});
        // A pick counts within its own fuel and is no table number: pick 1 is block 1 for
        // electricity and block 2 for gas. The picks for the three fuels without blocks lead to no
        // block.
        for (int m = 1; m <= 12; ++m) {
            for (int f = 1; f <= 5; ++f) RAWDAT.FRSel(f, m) = 1;
        }
        // FCDone and FCCalc gate different parts: the monthly costs need FCDone, the cost summary
        // also needs FCCalc. Both are set here, and one test clears FCCalc to tell them apart.
        FUELC01.FCDone() = 1;
        FUELC01.FCFLdd = true;
        FUELC01.FRSet = true;
        FUELC01.FCCalc = true;
        FUELC02.FCFiln.assign("rates.flc");
        // GenDes(13) marks the house as calculated. Tests that set it to 0 get the descriptions
        // and base loads without results.
        RAWDAT.GenDes(13) = 1;
        ECODEA.UNTSYS = 1;
        // For these flags 2 switches a block off and 1 switches it on. Everything from 1 to 22
        // goes off first, so blocks 14 and 19 below are the sole ones on unless a test adds more.
        for (int k = 1; k <= 22; ++k) DEVICE.RptFlag(k) = 2;
        DEVICE.RptFlag(14) = 1;
        DEVICE.RptFlag(19) = 1;
        // With 1 here the fuel-rate listing is left off the end of the report, which keeps its
        // lines out of the files the tests compare.
        DEVICE.IODFLT(10) = 1;
        // The section writes to the unit named in LO, so it must be the same unit that run() opens
        // and closes.
        DEVICE.LO = kUnit;
        DEVICE.LINCNT = 0;
        DEVICE.PAGCUR = 10000;  // one page: the file holds the section's lines only
    }
    // GoogleTest calls TearDown even when a test stopped at a failed ASSERT, so the records go
    // back on that path too. This class restores its records before the base fixture takes down
    // its own state.
    void TearDown() override {
        DEVICE = keptDevice_;
        SUMMR1 = keptSummary_;
        RAWDAT = keptRaw_;
        ECODEA.UNTSYS = keptUnits_;
        HEATPM = keptHeating_;
        CALDAT = keptCalc_;
        COOLCM = keptCooling_;
        RAWCHR = keptTexts_;
        RETSCR = keptPv_;
        PARM = keptWeather_;
        BSMT96 = keptFoundations_;
        FILNAM = keptNames_;
        FuelTest::TearDown();
    }
    // Runs the section; returns its numbered lines, and its file lines in `file`.
    std::vector<report::RecordedLine> run(std::string_view mark, std::vector<std::string>* file = nullptr) {
        // The recorder's callback appends to this vector by reference, so the vector has to
        // outlive the recorder and is declared outside the inner block.
        std::vector<report::RecordedLine> lines;
        EXPECT_EQ(openUnit(kUnit, pathOf("energy.rpt"), {}), 0);
        {
            // The recorder lives just for this block: it exists before RptNrg writes its first
            // line and is gone before the unit is closed.
            report::LineRecorder recorder([&](const report::RecordedLine& line) { lines.push_back(line); });
            RptNrg(mark);
        }
        // The unit is closed before the file is read back, so that the text is complete on disk.
        EXPECT_EQ(closeUnit(kUnit), 0);
        // File lines are appended without clearing the vector, so a caller that runs the section
        // twice needs a fresh vector for the second run.
        if (file != nullptr) {
            std::istringstream in(home.read("energy.rpt"));
            for (std::string line; std::getline(in, line);) {
                // Trailing blanks and carriage returns are cut so that expected lines need no
                // padding. For a blank line find_last_not_of gives npos, npos + 1 wraps to 0, and
                // the result is an empty string.
                file->push_back(line.substr(0, line.find_last_not_of(" \r") + 1));
            }
        }
        return lines;
    }
    // Picks the lines with one message number, in the order they were written. An absent number
    // gives an empty vector, which tests use to show that a block was left out.
    static std::vector<report::RecordedLine> of(const std::vector<report::RecordedLine>& lines, int32_t number) {
        std::vector<report::RecordedLine> out;
        for (const auto& line : lines) {
            if (line.number == number) out.push_back(line);
        }
        return out;
    }
    static constexpr int32_t kUnit = 32;

private:
    // Whole-record copies, one for each record the tests write to. A test that changes a record
    // not held here has to keep and restore it itself, as the metric and imperial table test does
    // with FUELC01.
    DeviceRecord keptDevice_{};
    Summr1Record keptSummary_{};
    RawdatRecord keptRaw_{};
    int32_t keptUnits_ = 0;
    HeatpmRecord keptHeating_{};
    CaldatRecord keptCalc_{};
    CoolcmRecord keptCooling_{};
    RawchrRecord keptTexts_{};
    RetscrRecord keptPv_{};
    ParmRecord keptWeather_{};
    Bsmt96Record keptFoundations_{};
    FilnamRecord keptNames_{};
};

// The totals are stored as electricity, gas, oil, propane, wood, but the report puts electricity
// last. Oil at exactly 0.00001 is left out, so a fuel must lie above the threshold to be listed.
TEST_F(EnergyResultsTest, FuelsAreListedGasOilPropaneWoodThenElectricityAndUnusedOnesAreLeftOut) {
    const float totals[] = {100.0f, 200.0f, 0.00001f, 3.0f, 4.0f};  // oil at the threshold
    for (int f = 1; f <= 5; ++f) SUMMR1.FULANN(f) = totals[f - 1];
    const auto lines = run(" ");
    std::vector<std::string> names;
    std::vector<int32_t> numbers;
    for (const auto& line : lines) {
        // Both numbers are collected in one pass because the order between wood's line and the
        // others is part of what is checked.
        if (line.number != 1310 && line.number != 1307) continue;
        names.push_back(std::string(trimmed(line.items[0])));
        numbers.push_back(line.number);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Natural gas", "Propane", "Wood", "Electricity"}));
    EXPECT_EQ(numbers, (std::vector<int32_t>{1310, 1310, 1307, 1310})) << "wood has its own line";
}

TEST_F(EnergyResultsTest, TheSummaryNamesTheBlocksTheCostsUsedAndUnDefindWhereAFuelHasNone) {
    for (int m = 1; m <= 12; ++m) RAWDAT.FRSel(1, m) = 2;  // electricity's second block: block 3
    const auto lines = run(" ");
    // Here the columns follow the stored fuel order, electricity first, unlike the consumption
    // lines. The cells keep their width of eight, so EL-B has four leading blanks, as wide as
    // UnDefind.
    const auto ids = of(lines, 1146);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0].items, (std::vector<std::string>{"    EL-B", "    NG-A", "UnDefind", "UnDefind", "UnDefind"}));
    std::vector<std::string> missing;
    for (const auto& line : of(lines, 2057)) missing.push_back(std::string(trimmed(line.items[0])));
    // Three in the summary, three again as the monthly costs look up month 1.
    EXPECT_EQ(missing, (std::vector<std::string>{"Oil", "Propane", "Wood", "Oil", "Propane", "Wood"}));
    EXPECT_FALSE(of(lines, 1157).size()) << "the same block all year";
}

TEST_F(EnergyResultsTest, TheVaryingRateTableGivesEachMonthsBlocks) {
    // One month with another pick is enough to bring the varying table. July moves to
    // electricity's second block, EL-B, and June beside it keeps EL-A.
    RAWDAT.FRSel(1, 7) = 2;
    std::vector<std::string> file;
    const auto lines = run(" ", &file);
    ASSERT_EQ(of(lines, 1157).size(), 1u);
    EXPECT_EQ(of(lines, 1157)[0].items[1], "rates.flc");
    std::vector<std::string> months;
    for (const std::string& line : file) {
        // The month name stands in columns 1 to 3, after the carriage-control blank. The length
        // test keeps substr from throwing on short lines, and asking for "EL-" leaves out month
        // rows of other tables, which name no block.
        if (line.size() > 4 && (line.substr(1, 3) == "Jun" || line.substr(1, 3) == "Jul") && line.find("EL-") != std::string::npos) {
            months.push_back(line);
        }
    }
    const std::vector<std::string> expected = {
        " Jun       EL-A        NG-A        UnDefind    UnDefind    UnDefind",
        " Jul       EL-B        NG-A        UnDefind    UnDefind    UnDefind",
    };
    EXPECT_EQ(months, expected);
}

TEST_F(EnergyResultsTest, AnUncalculatedHouseGetsOnlyItsBaseLoads) {
    // Without results just the base-load heading 1301 and the total 2034 remain. Flag 19 is still
    // on, so the second run shows that it adds nothing for such a house.
    RAWDAT.GenDes(13) = 0;
    std::vector<int32_t> numbers;
    for (const auto& line : run(" ")) numbers.push_back(line.number);
    EXPECT_EQ(numbers, (std::vector<int32_t>{1301, 2034}));
    DEVICE.RptFlag(14) = 2;
    EXPECT_TRUE(run(" ").empty());
}

// The base loads, in kWh a day and a year: the four entered loads, the fans
// of each group, the total and what photovoltaic production leaves of it.
TEST_F(EnergyResultsTest, BaseLoadLinesLayout) {
    // The four entered loads add up to BASLOD: 2.5 + 10 + 1 + 0.5 = 14 kWh a day. The year column
    // is the day value times 365; 912.5 and 182.5 are printed as 912. and 182.
    RAWDAT.GenDat(12) = 2.5f;
    RAWDAT.GenDat(13) = 10.0f;
    RAWDAT.GenDat(14) = 1.0f;
    RAWDAT.EXTUSE() = 0.5f;
    RAWDAT.BASLOD() = 14.0f;
    RAWDAT.VNTTYP = 2;
    // Fan energy is stored per year, so the day column divides by 365: 365 gives 1, 730 gives 2.
    // The total is 14 + 1 + 2 = 17 kWh a day, or 6205 a year.
    const float fans[] = {365.0f, 730.0f, 0.0f};
    for (int j = 1; j <= 3; ++j) SUMMR1.FANTAB(4, j) = fans[j - 1];
    const int32_t keptPv = RETSCR.PVCNT;
    const float keptPvYear = RAWDAT.GenDat(144);
    RETSCR.PVCNT = 1;
    // Production is also a yearly figure: 1825 / 365 = 5 kWh a day, which leaves 17 - 5 = 12 a day
    // and 6205 - 1825 = 4380 a year.
    RAWDAT.GenDat(144) = 1825.0f;
    std::vector<std::string> file;
    run(" ", &file);
    // The two values go back right after the run, ahead of the assertions, so a failed check
    // cannot skip this.
    RETSCR.PVCNT = keptPv;
    RAWDAT.GenDat(144) = keptPvYear;
    const std::vector<std::string> expected{
        " BASE LOADS                                     kWh/day    kWh/year",
        " Interior lighting                                 2.50        912.",
        " Appliances                                       10.00       3650.",
        " Other interior use                                1.00        365.",
        " Exterior use                                      0.50        182.",
        " Ventilation fans                                  1.00        365.",
        " Heating system fans                               2.00        730.",
        " Air conditioner fans                              0.00          0.",
        " Total base loads                                 17.00       6205.",
        " Photovoltaic production                           5.00       1825.",
        " Base loads less photovoltaic                     12.00       4380.",
    };
    const auto first = std::find(file.begin(), file.end(), expected.front());
    // If the heading is missing, `first` equals end() and the distance is 0. The test then stops
    // here, before the lines below read through the iterator.
    ASSERT_GE(file.end() - first, long(expected.size()));
    EXPECT_EQ(*(first - 1), "") << "a blank line before the heading";
    EXPECT_EQ(std::vector<std::string>(first, first + long(expected.size())), expected);
}

TEST_F(EnergyResultsTest, CreditLinesUseTheirUnitsFormat) {
    // The total is held in MJ on its own and is not the sum of the credit rows: 3600 / 3.6 = 1000
    // kWh, while the rows together would give more.
    RAWDAT.GenDat(135) = 3600.0f;
    RAWDAT.GenDes(140) = 0;
    RAWDAT.GenDes(141) = 1;  // kWh
    RAWDAT.GenDes(142) = 1;  // its unit GenDes(147)
    // The unit decides the format as well as the label. GJ and MBtu get three decimals, so 1.25
    // prints as 1.250, and kWh gets none, so 250 prints as 250.
    RAWDAT.GenDes(147) = 3;  // GJ
    RAWDAT.GenDat(129) = 250.0f;
    RAWDAT.GenDat(130) = 1.25f;
    RAWDAT.GenDes(49) = 0;
    RAWDAT.GenDat(127) = 0.0f;
    // The user-named credits: their names, units GenDes(148) and (149).
    const RawchrRecord keptChr = RAWCHR;
    RAWDAT.GenDes(145) = 1;
    RAWDAT.GenDes(146) = 1;
    RAWDAT.GenDes(148) = 1;  // MBtu
    RAWDAT.GenDes(149) = 7;  // outside 1..3: kWh
    RAWDAT.GenDat(133) = 2.5f;
    RAWDAT.GenDat(134) = 40.0f;
    RAWCHR.BLNAM(1).assign("Geothermal credit");
    RAWCHR.BLNAM(2).assign("Heat recovery credit");
    std::vector<std::string> file;
    run(" ", &file);
    RAWCHR = keptChr;
    std::vector<std::string> credits;
    for (const std::string& line : file) {
        // The search is case-sensitive: "credit" finds the rows and "CREDITS" the heading. Credits
        // with no amount or a cleared switch must not appear among them.
        if (line.find("credit") != std::string::npos || line.find("CREDITS") != std::string::npos) {
            credits.push_back(line);
        }
    }
    EXPECT_EQ(credits, (std::vector<std::string>{
                           " OTHER ENERGY CREDITS",
                           " Electricity credit                                                  250. kWh",
                           " Fuel credit                                                        1.250 GJ",
                           " Geothermal credit                                                  2.500 MBtu",
                           " Heat recovery credit                                                 40. kWh",
                           " Total of the other energy credits                                  1000. kWh",
                       }));
}

TEST_F(EnergyResultsTest, OnlyAReportWrittenDuringARunEndsWithTheFuelRateListing) {
    // The same house is run with IODFLT(10) at 1 and then at 0, and the fuel-rate listing may
    // follow in the second case alone. Its heading text, "Fuel-cost library", serves as the sign
    // that it was written.
    for (const int32_t interactive : {1, 0}) {
        DEVICE.IODFLT(10) = interactive;
        std::vector<std::string> file;
        run(interactive != 0 ? "p" : " ", &file);
        bool listing = false;
        for (const std::string& line : file) listing = listing || line.find("Fuel-cost library") != std::string::npos;
        EXPECT_EQ(listing, interactive == 0) << "interactive " << interactive;
    }
}

TEST_F(EnergyResultsTest, WithoutCalculatedCostsThereIsNoCostSummary) {
    FUELC01.FCCalc = false;
    const auto lines = run(" ");
    EXPECT_TRUE(of(lines, 1146).empty());
    EXPECT_EQ(of(lines, 1142).size(), 1u) << "the monthly costs follow FCDone alone";
}

// Flag 16 brings the heating table; 14 and 19 go off so that its lines are not mixed with the base
// loads and costs. Electricity stays in kWh whatever the unit system, while another fuel takes MJ
// or MBtu.
TEST_F(EnergyResultsTest, AnElectricallyHeatedHouseHasItsHeatingTableInKilowattHoursInEitherUnitSystem) {
    DEVICE.RptFlag(14) = 2;
    DEVICE.RptFlag(19) = 2;
    DEVICE.RptFlag(16) = 1;
    for (int m = 1; m <= 12; ++m) {
        // Every month is alike, so the year is easy to follow: primary plus backup is 10 + 1 = 11
        // kWh a month, and 12 months give 132.
        HEATPM.HPMON(m, 6) = 100.0f;  // load
        HEATPM.HPMON(m, 2) = 10.0f;   // primary energy
        HEATPM.HPMON(m, 3) = 1.0f;    // backup
    }
    RAWDAT.HTGEFF() = 92.0f;
    struct Case {
        int32_t fuel;
        int32_t units;
        int32_t row;
        float load;    // January's load as printed
        float total;   // the year's total as printed
    };
    // This factor takes kWh to MBtu, about 0.00341 each, so a load of 100 kWh becomes about 0.341.
    // In metric the factor is 3.6: 100 gives 360 and 132 gives 475.2.
    const float imperial = float(CONDAT.CNVFAC(14)) * 0.001f;
    for (const Case c : {Case{1, 1, 1177, 100.0f, 132.0f}, Case{1, 2, 1177, 100.0f, 132.0f},
                         Case{2, 1, 1177, 360.0f, 475.2f}, Case{2, 2, 1178, 100.0f * imperial, 132.0f * imperial}}) {
        SCOPED_TRACE(::testing::Message() << "fuel " << c.fuel << " units " << c.units);
        RAWDAT.HTFUEL() = c.fuel;
        ECODEA.UNTSYS = c.units;
        const auto lines = run(" ");
        const auto heading = of(lines, 1312);
        ASSERT_EQ(heading.size(), 1u);
        const std::string energy(REPTCHC.UNTLBL(c.units, 7).view());
        // The fuel is tested first: electricity is labelled kWh in both systems. The metric label
        // is moved right by three blanks and cut to six characters to keep the cell width, and the
        // imperial one is used whole.
        const std::string label = c.fuel == 1 ? "   kWh" : c.units == 1 ? "   " + energy.substr(0, 6) : energy;
        EXPECT_EQ(heading[0].items[1], label);
        // Row 1178 belongs to the imperial table of a fuel other than electricity, whose small
        // MBtu values need their own format. The other three cases share row 1177.
        const auto rows = of(lines, c.row);
        ASSERT_EQ(rows.size(), 13u) << "twelve months and the year";
        EXPECT_FLOAT_EQ(std::stof(rows[0].items[1]), c.load);
        EXPECT_EQ(rows[12].items[0], "Ann");
        EXPECT_NEAR(std::stof(rows[12].items[6]), c.total, 0.01f) << "backup and primary, twelve months";
        EXPECT_EQ(rows[12].items[7], "92") << "the furnace efficiency without a heat pump";
    }
}

TEST_F(EnergyResultsTest, TheHeatingFuelIsCopiedForLaterReadersEvenWithoutTheTable) {
    DEVICE.RptFlag(16) = 2;
    RAWDAT.HTFUEL() = 3;
    // The target is cleared first, so the 3 found afterwards can come from nothing but this run,
    // although no heating table was printed.
    HEATPM.HPMV07() = 0;
    EXPECT_TRUE(of(run(" "), 1312).empty());
    EXPECT_EQ(HEATPM.HPMV07(), 3);
}

// The air-conditioner table lists only the months with cooling, then the
// year; without an air conditioner it is absent whatever the flag says.
TEST_F(EnergyResultsTest, TheCoolingTableHasTheCoolingMonthsAndTheYearOnlyWithAnAirConditioner) {
    const CoolcmRecord keptCooling = COOLCM;
    const RawchrRecord keptChr = RAWCHR;
    DEVICE.RptFlag(14) = 2;
    DEVICE.RptFlag(17) = 1;
    // An empty record has no month marked as cooling. Marking June to August leaves the other nine
    // out of the table, and the year row follows the last marked month.
    COOLCM = CoolcmRecord{};
    for (int m = 6; m <= 8; ++m) COOLCM.ACMACT(m) = 1;
    for (const char* aircon : {"Y", "N"}) {
        RAWCHR.AIRCON.assign(aircon);
        const auto lines = run(" ");
        std::vector<std::string> months;
        for (const auto& line : lines) {
            if (line.number == 1375) months.push_back(line.items[0]);
        }
        const bool has = std::string_view(aircon) == "Y";
        EXPECT_EQ(months, has ? (std::vector<std::string>{"Jun", "Jul", "Aug", "Ann"}) : std::vector<std::string>{});
        EXPECT_EQ(of(lines, 1372).size(), has ? 1u : 0u);
    }
    COOLCM = keptCooling;
    RAWCHR = keptChr;
}

// Metric and imperial side by side: the row message, the scaling of the two
// loads (3.6 MJ or 3.41214/1000 MBtu a kWh) and the device cells.
TEST_F(EnergyResultsTest, MetricAndImperialTablesScaleAndChooseTheirRows) {
    const CoolcmRecord keptCooling = COOLCM;
    const RawchrRecord keptChr = RAWCHR;
    // FUELC01 is not among the records the class keeps, so this test holds its own copy and writes
    // it back at the end.
    const Fuelc01Record keptFuel = FUELC01;
    DEVICE.RptFlag(14) = 2;
    DEVICE.RptFlag(17) = 1;
    DEVICE.RptFlag(18) = 1;
    RAWCHR.AIRCON.assign("Y");
    COOLCM = CoolcmRecord{};
    // Row 13 of the table is the year. The sensible load is scaled, 1000 kWh to 3600 MJ or 3.41214
    // MBtu, while the electricity stays at 250 in both systems.
    COOLCM.acPerformance(13, 3) = 1000.0f;  // sensible load, kWh
    COOLCM.acPerformance(13, 5) = 250.0f;   // electricity, kWh: not scaled
    FUELC01.DEVANN(1) = 2000.0f;            // heating, MJ
    // The backup cell adds the three sources: 100 + 10 + 5 = 115 MJ. In imperial that is 115 / 3.6
    // = 31.94 kWh, times 0.00341214, which prints as 0.109.
    FUELC01.DEVANN(2) = 100.0f;             // backup, MJ, with the two supplementary heaters
    FUELC01.DEVANN(8) = 10.0f;
    FUELC01.DEVANN(9) = 5.0f;
    // Mixed units meet in this cell. 10 kWh plus 36 MJ / 3.6 = 10 kWh makes 20 kWh, shown as 72.0
    // MJ or 0.068 MBtu.
    FUELC01.DEVANN(5) = 10.0f;              // other loads, kWh, with four MJ columns / 3.6
    FUELC01.DEVANN(10) = 36.0f;
    struct Case {
        int32_t units;
        int32_t row;
        std::string sensible;
        std::vector<std::string> devices;
    };
    const Case cases[] = {
        {1, 1375, "3600", {"   2000.0", "    115.0", "      0.0", "      0.0", "     72.0", "      0.0", "      0.0"}},
        {2, 1376, "3.41214", {"    1.896", "    0.109", "    0.000", "    0.000", "    0.068", "    0.000", "    0.000"}},
    };
    for (const Case& c : cases) {
        ECODEA.UNTSYS = c.units;
        const auto lines = run(" ");
        const auto year = of(lines, c.row);
        // No month is marked as cooling in the cleared record, so the year is the one row with
        // this number.
        ASSERT_EQ(year.size(), 1u) << c.units;
        EXPECT_EQ(year[0].items[0], "Ann");
        // The comparison covers just the leading digits, so further decimals printed after them do
        // not matter.
        EXPECT_EQ(year[0].items[1].substr(0, c.sensible.size()), c.sensible);
        EXPECT_EQ(year[0].items[3], "250");
        const auto devices = of(lines, 2006);
        ASSERT_EQ(devices.size(), 1u);
        EXPECT_EQ(devices[0].items, c.devices) << c.units;
        EXPECT_EQ(of(lines, 1152).size(), 12u);
    }
    COOLCM = keptCooling;
    RAWCHR = keptChr;
    FUELC01 = keptFuel;
}

// The hot-water energy by month follows the device table when a system is
// shown first (PDHWS 1 or more), in MJ or MBtu.
TEST_F(EnergyResultsTest, HotWaterMonthLinesLayout) {
    DEVICE.RptFlag(14) = 2;
    DEVICE.RptFlag(18) = 1;
    DEVICE.RptFlag(19) = 2;
    // Each month gets a different value, so a shifted or repeated month would show. The sum is 12
    // x 1000 + 78 = 12078 MJ, or 11.448 MBtu.
    for (int m = 1; m <= 12; ++m) RAWDAT.DHWMON(3, std::size_t(m)) = 1000.0f + float(m);
    RAWDAT.NDHWS() = 2;
    RAWDAT.PDHWS() = 2;
    RAWDAT.SDHWS() = 1;
    struct Case {
        int32_t units;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1, {"", " HOT-WATER ENERGY BY MONTH (MJ)", "    Jan      1001.0", "    Feb      1002.0", "    Mar      1003.0",
             "    Apr      1004.0", "    May      1005.0", "    Jun      1006.0", "    Jul      1007.0", "    Aug      1008.0",
             "    Sep      1009.0", "    Oct      1010.0", "    Nov      1011.0", "    Dec      1012.0", "",
             "  Total     12078.0"}},
        {2, {"", " HOT-WATER ENERGY BY MONTH (MBtu)", "    Jan       0.949", "    Feb       0.950", "    Mar       0.951",
             "    Apr       0.952", "    May       0.953", "    Jun       0.954", "    Jul       0.954", "    Aug       0.955",
             "    Sep       0.956", "    Oct       0.957", "    Nov       0.958", "    Dec       0.959", "",
             "  Total      11.448"}},
    };
    for (const Case& c : cases) {
        ECODEA.UNTSYS = c.units;
        REPTCHC.UNTLBL(1, 7).assign("MJ");
        REPTCHC.UNTLBL(2, 7).assign("MBtu");
        std::vector<std::string> file;
        run(" ", &file);
        ASSERT_GE(file.size(), c.lines.size());
        // The block is compared with the end of the file, which works because it is the last thing
        // written while the costs (flag 19) and the fuel-rate listing are off.
        EXPECT_EQ(std::vector<std::string>(file.end() - long(c.lines.size()), file.end()), c.lines) << c.units;
    }
    // With no system chosen to be shown first, the monthly block goes away even though NDHWS still
    // counts two systems and the monthly values are filled.
    RAWDAT.PDHWS() = 0;
    std::vector<std::string> file;
    run(" ", &file);
    for (const std::string& line : file) EXPECT_EQ(line.find("HOT-WATER"), std::string::npos);
}

// The numbers of the numbered lines, in order.
std::vector<int32_t> numbersOf(const std::vector<report::RecordedLine>& lines) {
    std::vector<int32_t> numbers;
    for (const auto& line : lines) numbers.push_back(line.number);
    return numbers;
}

// The same house in both unit systems: every factor, format, label and row
// text of the section switches with the units.
TEST_F(EnergyResultsTest, MetricAndImperialSectionsAsOneTable) {
    for (int k = 12; k <= 18; ++k) DEVICE.RptFlag(k) = 1;
    DEVICE.RptFlag(19) = 2;
    REPTCHC.UNTLBL(1, 7).assign("MJ");
    REPTCHC.UNTLBL(2, 7).assign("MBtu");
    REPTCHC.UNTLBL(2, 6).assign("Btu/h");
    // The temperature converts with its offset: -20 C becomes -4 F, and the 10 C of the monthly
    // weather becomes 50 F.
    PARM.DHDBT = -20.0f;
    // The loss per volume divides by 500 in both systems: 10000 / 500 = 20 in metric, and in
    // imperial the converted loss is divided by the same 500, about 68.24.
    RAWDAT.HSEVOL = 500.0f;
    CALDAT.DESHTL = 10000.0f;
    CALDAT.ANNBAL(4) = 50000.0f;
    for (int m = 1; m <= 12; ++m) {
        CALDAT.BALMON(m, 1) = 1000.0f;
        PARM.WTHM1(m) = 10.0f;
        PARM.WTHM2(m) = 2.0f;
    }
    BSMT96.iFndatn(3, 1) = 2;  // a basement in slot 3
    RAWDAT.XAPKND(1) = 2;
    RAWDAT.XAPSEL(1) = 1;
    RAWDAT.XAPVAL(1) = 10.0f;
    RETSCR.PVNUM() = 1;
    // This replaces the 50000 set above. The section prints the value without scaling, so the unit
    // system changes just the decimals: "47." in metric and "47.391" in imperial.
    CALDAT.ANNBAL(4) = 47.391f;  // as the unit conversion leaves it
    struct Case {
        int32_t units;
        float temperature, perVolume, loss;  // line 1290
        std::string power;
        std::string grossLoss;               // the first cell of 1324
        std::vector<int32_t> rows;           // balance, foundation, zone, PV columns, appliance
        float applianceValue;
        std::string applianceUnit;
        std::string pvTemperature;
    };
    const float btu = float(CONDAT.CNVFAC(14));
    const Case cases[] = {
        {1, -20.0f, 20.0f, 10000.0f, "W", "     47.", {1466, 1475, 2168, 1625, 2209}, 10.0f, "MJ", "10"},
        {2, -4.0f, 10000.0f * btu / 500.0f, 10000.0f * btu, "Btu/h   ", "  47.391", {1467, 1476, 2169, 1626, 2210},
         10.0f * float(CONDAT.CNVFAC(12)) * 1.0e6f, "BTU", "50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "units " << c.units);
        ECODEA.UNTSYS = c.units;
        const auto lines = run(" ");
        const auto loss = of(lines, 1290);
        ASSERT_EQ(loss.size(), 1u);
        EXPECT_FLOAT_EQ(std::stof(loss[0].items[1]), c.temperature);
        EXPECT_NEAR(std::stof(loss[0].items[3]), c.perVolume, 0.001f);
        EXPECT_NEAR(std::stof(loss[0].items[5]), c.loss, 0.01f);
        EXPECT_EQ(loss[0].items[6], c.power);
        ASSERT_EQ(of(lines, 1324).size(), 1u);
        EXPECT_EQ(of(lines, 1324)[0].items[0], c.grossLoss);
        EXPECT_EQ(of(lines, c.rows[0]).size(), 12u) << "the balance of each month";
        // The year row lies two numbers after the month row, since metric and imperial rows
        // alternate: 1466 and 1468 are metric, 1467 and 1469 imperial.
        EXPECT_EQ(of(lines, c.rows[0] + 2).size(), 1u) << "and of the year";
        EXPECT_EQ(of(lines, c.rows[1]).size(), 12u) << "the foundation table";
        EXPECT_EQ(of(lines, c.rows[2]).size(), 12u) << "the zone table";
        EXPECT_EQ(of(lines, c.rows[3]).size(), 1u) << "the photovoltaic columns";
        const auto appliance = of(lines, c.rows[4]);
        ASSERT_EQ(appliance.size(), 1u);
        // For the imperial case 10 MJ is first taken to MBtu by CNVFAC(12) and then to BTU by the
        // million, roughly 9478.
        EXPECT_NEAR(std::stof(appliance[0].items[2]), c.applianceValue, 0.01f);
        EXPECT_EQ(appliance[0].items[3], c.applianceUnit);
        const auto pv = of(lines, 1627);
        ASSERT_EQ(pv.size(), 12u);
        EXPECT_EQ(pv[0].items[2], c.pvTemperature);
    }
}

// The air-conditioner blocks need an air conditioner whatever the flags
// say; its annual line follows either the annual summary flag or its own.
TEST_F(EnergyResultsTest, TheAirConditionerBlocksFollowTheAirConditionerAndTheirFlags) {
    DEVICE.RptFlag(19) = 2;
    // The cooling season runs from month 6 to month 9 with month 7 as the design month, which come
    // back as Jun, Sep and Jul in the annual line.
    RAWDAT.GenDes(10) = 6;
    RAWDAT.GenDes(11) = 9;
    RAWDAT.GenDes(12) = 7;
    COOLCM.ACSEL1() = 2;
    struct Case {
        const char* aircon;
        int32_t ownFlag, summaryFlag;
        std::size_t description, annual;
    };
    const Case cases[] = {
        {"N", 1, 1, 0, 0}, {"Y", 1, 1, 1, 1}, {"Y", 1, 2, 1, 1}, {"Y", 2, 1, 0, 1}, {"Y", 2, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.aircon << c.ownFlag << c.summaryFlag);
        RAWCHR.AIRCON.assign(c.aircon);
        DEVICE.RptFlag(12) = c.ownFlag;
        DEVICE.RptFlag(14) = c.summaryFlag;
        const auto lines = run(" ");
        // The description needs flag 12, and the annual line needs 12 or 14. The case Y, 2, 1
        // separates them: no description, but one annual line.
        EXPECT_EQ(of(lines, 1349).size(), c.description);
        EXPECT_EQ(of(lines, 1350).size(), c.description);
        const auto annual = of(lines, 1353);
        ASSERT_EQ(annual.size(), c.annual);
        // Without an annual line there is no element 0 for the checks below to read.
        if (c.annual == 0) continue;
        EXPECT_EQ(annual[0].items[1], "Jul") << "the design month";
        EXPECT_EQ(annual[0].items[8], "Jun");
        EXPECT_EQ(annual[0].items[9], "Sep");
    }
    // The last case prints neither block, yet the label table must still be filled. It holds the
    // full month name, July, where the printed line has Jul.
    EXPECT_EQ(trimmed(FILNAM.LBLTAB(1).view()), "Continuous") << "the labels stay for later readers";
    EXPECT_EQ(trimmed(FILNAM.LBLTAB(5).view()), "July");
}

// The hot-water systems in the order shown and the lines each gets.
TEST_F(EnergyResultsTest, TheHotWaterSystemsInTheOrderShown) {
    DEVICE.RptFlag(13) = 1;
    DEVICE.RptFlag(14) = 2;
    DEVICE.RptFlag(19) = 2;
    RAWDAT.GenDes(132) = 0;
    // System 1 is an electric tank at 90 and system 2 an oil tankless coil at 55. They differ in
    // fuel, equipment and efficiency, so a swap shows in every cell checked.
    RAWDAT.DHWFUL(1) = 1;
    RAWDAT.DHWFUL(2) = 3;
    RAWDAT.DHWTYP(1) = 2;
    RAWDAT.DHWTYP(2) = 3;
    RAWDAT.DHWEFF(1) = 90.0f;
    RAWDAT.DHWEFF(2) = 55.0f;
    RAWDAT.DHWVAL(9) = 0.0f;  // no tanks
    RAWDAT.DHWVAL(10) = 0.0f;
    struct Case {
        const char* what;
        int16_t count, primary, second, combined;
        std::vector<std::string> systems;  // name, fuel and equipment of each 1294 line
        std::vector<int32_t> numbers;      // the numbered lines in order
    };
    const Case cases[] = {
        {"no system", 0, 0, 0, 0, {"Primary", "", "No hot-water equipment"}, {1293, 1294}},
        {"stored order", 2, 0, 0, 0,
         {"Primary", "Electricity", "Conventional tank", "Secondary", "Oil", "Tankless coil"},
         {1293, 1294, 2032, 1313, 1294, 2032, 1313, 1304, 1298, 1299, 1299, 1297}},
        {"second shown first", 2, 2, 1, 0,
         {"Primary", "Oil", "Tankless coil", "Secondary", "Electricity", "Conventional tank"},
         {1293, 1294, 2032, 1313, 1304, 1294, 2032, 1313, 1298, 1299, 1299, 1297}},
        {"with the heating system", 2, 0, 0, 1, {"Secondary", "Oil", "Tankless coil"},
         {1294, 2032, 1313, 1304, 1298, 1299, 1299, 1297}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RAWDAT.NDHWS() = c.count;
        RAWDAT.PDHWS() = c.primary;
        RAWDAT.SDHWS() = c.second;
        RAWDAT.GenDes(132) = c.combined;
        const auto lines = run(" ");
        std::vector<int32_t> numbers;
        std::vector<std::string> systems;
        for (const auto& line : lines) {
            // The base-load heading 1301 falls inside this range, so flag 14 has to be off for the
            // comparison to hold.
            if ((line.number >= 1293 && line.number <= 1313) || line.number == 2032) numbers.push_back(line.number);
            if (line.number != 1294) continue;
            for (std::size_t k = 1; k <= 3; ++k) systems.push_back(std::string(trimmed(line.items[k])));
        }
        EXPECT_EQ(systems, c.systems);
        EXPECT_EQ(numbers, c.numbers);
        const auto energies = of(lines, 1299);
        // The case without a system writes no energy lines and is passed over. In the combined
        // case `primary` is 0, so the efficiency expected is still that of system 1, 90.
        if (energies.size() == 2) {
            EXPECT_EQ(energies[0].items[4], c.primary == 2 ? "55" : "90") << "the efficiency of the system shown first";
        }
    }
}

// A solar system shown first has its rating in place of its energy factor
// and tank, and its contribution with the backup's energy in the year.
TEST_F(EnergyResultsTest, ASolarSystemShownFirstHasItsRatingAndContribution) {
    DEVICE.RptFlag(13) = 1;
    DEVICE.RptFlag(19) = 2;
    RAWDAT.NDHWS() = 2;
    RAWDAT.PDHWS() = 1;
    RAWDAT.SDHWS() = 2;
    RAWDAT.GenDes(132) = 0;
    RAWDAT.DHWFUL(1) = 6;
    RAWDAT.DHWFUL(2) = 1;
    RAWDAT.DHWVAL(9) = 200.0f;  // a volume the solar system's lines leave out
    RAWDAT.DHWVAL(10) = 0.0f;
    RAWDAT.DHWVA3() = 0.45f;
    const auto lines = run(" ");
    std::vector<int32_t> numbers;
    for (const auto& line : lines) {
        // Flag 14 is still on from SetUp, so the range stops at 1300 to keep the base-load heading
        // 1301 out.
        if ((line.number >= 1293 && line.number <= 1300) || line.number == 1313 || line.number == 2032) {
            numbers.push_back(line.number);
        }
    }
    EXPECT_EQ(numbers, (std::vector<int32_t>{1293, 1294, 1313, 1296, 1294, 2032, 1313, 1298, 1300}));
    EXPECT_EQ(of(lines, 1296)[0].items[0], "0.45");
}

// A house not calculated gets the descriptions and the base loads with the
// extra appliances, nothing that needs results.
TEST_F(EnergyResultsTest, AnUncalculatedHouseGetsItsDescriptionsAndBaseLoads) {
    RAWDAT.GenDes(13) = 0;
    for (int k = 12; k <= 19; ++k) DEVICE.RptFlag(k) = 1;
    RAWCHR.AIRCON.assign("Y");
    COOLCM.ACNOTE() = 0;
    RAWDAT.GenDes(93) = 1;
    RAWDAT.NDHWS() = 1;
    RAWDAT.PDHWS() = 0;
    RAWDAT.GenDes(132) = 0;
    RAWDAT.DHWFUL(1) = 1;
    RAWDAT.DHWVAL(9) = 0.0f;
    RETSCR.PVNUM() = 1;
    RAWDAT.XAPKND(1) = 4;
    RAWDAT.XAPKND(2) = 1;  // electric: not an extra appliance
    EXPECT_EQ(numbersOf(run(" ")),
              (std::vector<int32_t>{1349, 1350, 1293, 1294, 2032, 1313, 1620, 1621, 1301, 2033, 2034, 1622, 2209}))
        << "the air conditioner brings the fans";
}

// The foundation table needs a foundation among the 24 slots; the zone
// table is always written; GenDes(97) puts the basement values in the
// fourth column instead of the third.
TEST_F(EnergyResultsTest, TheProfileTablesAndTheirSplitColumns) {
    DEVICE.RptFlag(14) = 2;
    DEVICE.RptFlag(15) = 1;
    DEVICE.RptFlag(19) = 2;
    for (int m = 1; m <= 12; ++m) {
        CALDAT.ZONMON(1, m) = 100.0f;
        PARM.WTHM3(m) = 15.0f;
    }
    for (const int32_t split : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "split " << split);
        RAWDAT.GenDes(97) = int16_t(split);
        // The last of the 24 slots is used, so a search that stopped early would miss the
        // foundation. It is cleared at the start of each pass because the pass before left it at
        // 7.
        BSMT96.iFndatn(24, 1) = 0;
        EXPECT_TRUE(of(run(" "), 1475).empty());
        BSMT96.iFndatn(24, 1) = 7;
        const auto lines = run(" ");
        const auto foundations = of(lines, 1475);
        ASSERT_EQ(foundations.size(), 12u);
        // 0.0864 is 86400 seconds a day over a million joules per MJ, so 100 W through January's
        // 31 days gives 267.84 MJ.
        const float january = 100.0f * 31.0f * 0.0864f;  // 100 W over 31 days, MJ
        EXPECT_NEAR(std::stof(foundations[0].items[3]), split == 0 ? january : 0.0f, 0.01f);
        EXPECT_NEAR(std::stof(foundations[0].items[4]), split == 0 ? 0.0f : january, 0.01f);
        const auto zones = of(lines, 2168);
        ASSERT_EQ(zones.size(), 12u);
        // The zone table splits in the same way, one column to the left: the 15 moves from cell 2
        // to cell 3, and the column left behind shows 0.
        EXPECT_EQ(zones[0].items[2], split == 0 ? "15" : "0");
        EXPECT_EQ(zones[0].items[3], split == 0 ? "0" : "15");
    }
}

// A house without a volume has no heat loss per volume: 0, not a division
// by zero, and the rest of the line as usual.
TEST_F(EnergyResultsTest, AHouseWithoutVolumeHasNoHeatLossPerVolume) {
    DEVICE.RptFlag(19) = 2;
    RAWDAT.HSEVOL = 0.0f;
    CALDAT.DESHTL = 8000.0f;
    const auto loss = of(run(" "), 1290);
    ASSERT_EQ(loss.size(), 1u);
    EXPECT_EQ(loss[0].items[3], "0");
    EXPECT_EQ(loss[0].items[5], "8000");
}

}  // namespace
}  // namespace ovt::testing

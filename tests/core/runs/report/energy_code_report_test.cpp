// The energy-code report driver: the energy-code section flags each report
// kind writes with and the caller's flags put back, the summary, the
// selective report's check, the margin's verdict and the trailer.
#include "core/runs/report/energy_code_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/reports/report_driver.h"
#include "../../report/house_report_fixture.h"

namespace ovt::testing {
namespace {

// Drives ECDRPT for one report kind at a time and checks the numbers and items of the lines it
// writes, the report file, the alerts and the section flags. Everything passes through global
// records: the kind in GenDes(322), the stored flags in ECDRptFlag and the caller's flags in
// RptFlag. The report helper opens the report, records what ECDRPT writes and closes it again, so
// a test must set its records before calling it.
class EnergyCodeReportTest : public HouseReportTest {
protected:
    void SetUp() override {
        HouseReportTest::SetUp();
        RAWCHR.OUTUNT.assign("M");
        for (int32_t k = 1; k <= 32; ++k) ECODEA.ECDRptFlag(k) = 1;
        RAWDAT.GenDes(13) = 1;
        RAWDAT.GenDat(57) = -250.0f;
    }

    // The report of this kind; the flags as the first written line saw them.
    std::vector<report::RecordedLine> report(int16_t kind, Flags* seen = nullptr) {
        RAWDAT.GenDes(322) = kind;
        std::vector<report::RecordedLine> lines;
        int32_t ok = 0;
        RPTDRV(kOpenReport, FILNAM.LSTHSE, ok);
        {
            // The recorder lives only in this block, between opening and closing, so the lines
            // gathered are those of ECDRPT. The flags are copied while the list is still empty,
            // that is at the first line; if nothing is written, the caller's copy stays as it was.
            const report::LineRecorder recorder([&](const report::RecordedLine& line) {
                if (lines.empty() && seen != nullptr) *seen = currentFlags();
                lines.push_back(line);
            });
            ECDRPT(DEVICE.AUXUN());
        }
        RPTDRV(kCloseReport, FILNAM.LSTHSE, ok);
        return lines;
    }
};

TEST_F(EnergyCodeReportTest, EachKindWritesWithItsFlagsAndPutsTheCallersFlagsBack) {
    struct Case {
        int16_t kind;
        Flags during;
    };
    Flags stored = flagsOn({{3, 3}, {19, 19}});
    // Index 24 is flag 25. A value other than 1 or 2 shows that kinds 5 and 7 use the stored flags
    // unaltered rather than reducing them to yes or no.
    stored[24] = 7;
    Flags asStored = stored;
    asStored[31] = 5;  // word 32 is left as the caller had it
    const Case cases[] = {
        {0, flagsOn({{1, 14}})},
        {1, flagsOn({{2, 2}, {9, 14}})},
        {2, flagsOn({{14, 14}})},
        {4, flagsOn({{1, 20}})},
        {5, asStored},
        {7, asStored},
    };
    // Flag 21 is on in none of the expected sets, so a caller's flag that leaks into the report,
    // or is not put back after it, shows up.
    Flags user = flagsOn({{21, 21}});
    user[31] = 5;
    for (int32_t k = 1; k <= 32; ++k) ECODEA.ECDRptFlag(k) = stored[std::size_t(k - 1)];
    for (const Case& c : cases) {
        for (int32_t k = 1; k <= 32; ++k) DEVICE.RptFlag(k) = user[std::size_t(k - 1)];
        Flags expected = c.during;
        expected[31] = 5;
        Flags seen{};
        report(c.kind, &seen);
        EXPECT_EQ(seen, expected) << c.kind;
        EXPECT_EQ(currentFlags(), user) << c.kind;
    }
}

TEST_F(EnergyCodeReportTest, TheSelectiveReportGivesFlagFiveToSixToEight) {
    for (const int32_t five : {1, 2}) {
        for (int32_t k = 1; k <= 32; ++k) ECODEA.ECDRptFlag(k) = 2;
        ECODEA.ECDRptFlag(5) = five;
        // Flag 6 gets the opposite of flag 5 (2 for 1, 1 for 2), so the test fails if flag 6 keeps
        // its own stored value. Flag 14 is on in both rounds, which keeps the alert about an empty
        // selection away.
        ECODEA.ECDRptFlag(6) = 3 - five;
        ECODEA.ECDRptFlag(14) = 1;
        Flags seen{};
        report(6, &seen);
        for (int32_t k = 5; k <= 8; ++k) EXPECT_EQ(seen[std::size_t(k - 1)], five) << k;
        EXPECT_TRUE(boxTexts().empty());
    }
}

TEST_F(EnergyCodeReportTest, AnEmptySelectiveReportApologisesAndIsStillWritten) {
    for (int32_t k = 1; k <= 32; ++k) ECODEA.ECDRptFlag(k) = 2;
    ECODEA.ECDRptFlag(21) = 1;  // beyond the flags that are looked at
    const std::vector<report::RecordedLine> lines = report(6);
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_EQ(boxTexts()[0],
              "Most humble apologies. A selective report has been requested (IODFLT(5)=6), but not one of the "
              "flags has been set to 1=Yes. Consequently, the report will be exceedingly brief.  RptFlag( 1..20)= "
              "2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2");
    EXPECT_EQ(numbers(lines), (std::vector<int32_t>{2090, 1251, 1011, 1252, 1245, 1247}));
    EXPECT_EQ(reportFile().back(), " End of report.");
}

TEST_F(EnergyCodeReportTest, ANegativeKindWritesNothingAndLeavesTheFlags) {
    const Flags user = flagsOn({{4, 4}});
    for (int32_t k = 1; k <= 32; ++k) DEVICE.RptFlag(k) = user[std::size_t(k - 1)];
    // A report that runs sets UNTSYS to 1 or 2, so a 7 that survives shows that a negative kind
    // leaves the unit system alone too.
    ECODEA.UNTSYS = 7;
    EXPECT_TRUE(report(-1).empty());
    EXPECT_EQ(reportFile().size(), 1u);  // the page header of the report file
    EXPECT_EQ(currentFlags(), user);
    EXPECT_EQ(ECODEA.UNTSYS, 7);
}

TEST_F(EnergyCodeReportTest, TheSummaryWritesTheHouseTheMarginAndTheVerdictOnly) {
    DEVICE.IODFLT(10) = 1;
    FILNAM.LSTHSE.assign("/home/j.smith/houses/Main.House.hdf2");
    RAWCHR.FileID.assign("ID-42");
    RAWCHR.HseId0(1).assign("Client");
    RAWCHR.HseId0(2).assign("1 Main Street");
    const Flags user = flagsOn({{4, 4}});
    for (int32_t k = 1; k <= 32; ++k) DEVICE.RptFlag(k) = user[std::size_t(k - 1)];
    const std::vector<report::RecordedLine> lines = report(3);
    EXPECT_EQ(numbers(lines), (std::vector<int32_t>{1238, 1252, 2132, 2117, 2118}));
    EXPECT_EQ(lines[0].items, (std::vector<std::string>{"/home/j.smith/houses/Main.House.hdf"}));
    EXPECT_EQ(lines[2].items[0].substr(0, 5), "ID-42");
    EXPECT_EQ(lines[2].items[1], "Client");
    // The margin is shown twice, in megajoules and in kilowatt hours: -250 / 3.6 = -69.44444.
    EXPECT_EQ(lines[3].items, (std::vector<std::string>{"p", "-250", "-69.44444"}));
    EXPECT_EQ(currentFlags(), user);

    RAWDAT.GenDes(13) = 0;
    EXPECT_EQ(numbers(report(3)), (std::vector<int32_t>{1238, 1252, 2132, 2133}));
}

TEST_F(EnergyCodeReportTest, TheSummaryCutsTheHouseFileThreeCharactersAfterTheDotOfItsName) {
    DEVICE.IODFLT(10) = 1;
    // Only a dot in the file name counts: the first path has one in a folder alone and stays
    // whole. In the second the last dot of the name decides, so "hdf2" becomes "hdf". An extension
    // shorter than three characters is kept as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/j.smith/houses/Main", "/home/j.smith/houses/Main"},
        {"/home/j.smith/Main.House.hdf2", "/home/j.smith/Main.House.hdf"},
        {"/data/h.h", "/data/h.h"},
        {"h.hdf", "h.hdf"},
    };
    for (const auto& [path, shown] : cases) {
        FILNAM.LSTHSE.assign(path);
        const std::vector<report::RecordedLine> lines = report(3);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].items, (std::vector<std::string>{shown})) << path;
    }
}

TEST_F(EnergyCodeReportTest, TheSummaryNamesTheHouseByItsReferenceOutsideTheInteractiveReport) {
    DEVICE.IODFLT(10) = 0;
    RAWCHR.HSEREF.assign("REF-7");
    const std::vector<report::RecordedLine> lines = report(3);
    ASSERT_FALSE(lines.empty());
    // The reference comes out with its blanks, at the full ten characters, not trimmed.
    EXPECT_EQ(lines[0].items, (std::vector<std::string>{"REF-7     "}));
}

TEST_F(EnergyCodeReportTest, AMarginUpToATenthOfAMegajouleComplies) {
    struct Case {
        float margin;
        int32_t verdict;
    };
    // The limit itself complies: 0.1 gives 2118 and 0.1001 gives 2119.
    const Case cases[] = {{-5.0f, 2118}, {0.0f, 2118}, {0.1f, 2118}, {0.1001f, 2119}, {40.0f, 2119}};
    for (const Case& c : cases) {
        RAWDAT.GenDat(57) = c.margin;
        const std::vector<int32_t> written = numbers(report(3));
        EXPECT_TRUE(std::find(written.begin(), written.end(), c.verdict) != written.end()) << c.margin;
        // The sum less the expected verdict is the other one, 4237 - 2118 = 2119, so both verdicts
        // can never appear together.
        EXPECT_TRUE(std::find(written.begin(), written.end(), 2118 + 2119 - c.verdict) == written.end()) << c.margin;
    }
}

TEST_F(EnergyCodeReportTest, TheSystemsSectionsPrecedeTheRequirementTablesExceptWithoutSystems) {
    for (const int16_t kind : {0, 1, 2, 4}) {
        const std::vector<int32_t> written = numbers(report(kind));
        const auto systems = std::find(written.begin(), written.end(), 1266);  // the air-tightness heading
        const auto tables = std::find(written.begin(), written.end(), 2110);   // the tables heading
        // The tables must be found before the order is compared: a missing heading gives the end
        // position, which any systems heading would precede.
        ASSERT_NE(tables, written.end()) << kind;
        EXPECT_EQ(systems != written.end(), kind != 2) << kind;
        if (kind != 2) {
            EXPECT_LT(systems, tables) << kind;
        }
    }
}

TEST_F(EnergyCodeReportTest, TheTrailerNamesTheUnitsAndTheNotesFollowACompletedRun) {
    struct Case {
        const char* units;
        int16_t valid;
        int32_t system;
        std::vector<int32_t> tail;
    };
    const Case cases[] = {
        {"M", 1, 1, {1245, 1247, 2127, 2128, 2129}},
        {"I", 1, 2, {1246, 1247, 2127, 2128, 2129}},
        {"U", 1, 2, {1244, 1247, 2127, 2128, 2129}},  // US units have a trailer of their own
        {"M", 0, 1, {1245, 1247}},
    };
    for (const Case& c : cases) {
        RAWCHR.OUTUNT.assign(c.units);
        RAWDAT.GenDes(13) = c.valid;
        const std::vector<int32_t> written = numbers(report(2));
        ASSERT_GE(written.size(), c.tail.size());
        // Only the last lines are compared, as many as the case lists; the size check before it
        // keeps the start of that range inside the vector.
        EXPECT_EQ(std::vector<int32_t>(written.end() - std::ptrdiff_t(c.tail.size()), written.end()), c.tail)
            << c.units << c.valid;
        EXPECT_EQ(ECODEA.UNTSYS, c.system);
    }
    // The results are valid again and the flags are all 2, so the absence of 2127 to 2129 comes
    // from the empty selection and not from the run.
    RAWDAT.GenDes(13) = 1;
    for (int32_t k = 1; k <= 32; ++k) ECODEA.ECDRptFlag(k) = 2;
    const std::vector<int32_t> withoutNotes = numbers(report(5));
    EXPECT_EQ(withoutNotes, (std::vector<int32_t>{2090, 1251, 1011, 1252, 1245, 1247}));
}

}  // namespace
}  // namespace ovt::testing

// The report driver: the sections each report kind asks for and the user's
// own selection put back, the selective report's check, the brief report
// and the trailer, and the heading's house path and weather region.
#include "core/runs/report/house_report.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/report/report_heading.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/files/file_units.h"
#include "core/services/reports/report_driver.h"
#include "../../report/house_report_fixture.h"

namespace ovt::testing {
namespace {

// Runs one report from opening to closing and hands back the section flags as they stood while it
// was printing. A test then looks at three things: those flags, the flags left afterwards, and the
// text in the report file or the message boxes.
class HouseReportDriverTest : public HouseReportTest {
protected:
    void SetUp() override {
        HouseReportTest::SetUp();
        RAWCHR.OUTUNT.assign("M");
    }

    // The report of this kind; the flags as the house description saw them.
    Flags report(int16_t kind) {
        // GenDes(322) holds the report kind and has to be set before HSERPT is called, because the
        // driver takes the kind from the house and not from an argument.
        RAWDAT.GenDes(322) = kind;
        Flags seen{};
        bool first = true;
        int32_t ok = 0;
        RPTDRV(kOpenReport, FILNAM.LSTHSE, ok);
        {
            // The flags are copied at the first recorded line, since by the time HSERPT returns
            // the driver has put the user's selection back. The inner block ends the recorder
            // before the report is closed. If nothing is printed, the result stays all zeros.
            const report::LineRecorder recorder([&](const report::RecordedLine&) {
                if (first) seen = currentFlags();
                first = false;
            });
            HSERPT(DEVICE.AUXUN());
        }
        RPTDRV(kCloseReport, FILNAM.LSTHSE, ok);
        return seen;
    }
};

TEST_F(HouseReportDriverTest, FixedKindsPrintTheirSectionsAndPutTheUsersSelectionBack) {
    struct Case {
        int16_t kind;
        Flags during;
    };
    // Each pair is the first and last section of a range, so {1, 14} with {22, 22} means sections
    // 1 to 14 and section 22.
    const Case cases[] = {
        {0, flagsOn({{1, 14}, {22, 22}})},
        {1, flagsOn({{2, 2}, {9, 14}, {22, 22}})},
        {2, flagsOn({{14, 14}})},
        {4, flagsOn({{1, 20}, {22, 22}})},
    };
    // Section 19 is outside what kinds 0, 1 and 2 print, so a user's flag left on during printing
    // fails the comparison for those kinds.
    Flags user = flagsOn({{19, 19}});
    user[24] = 7;   // a word the driver saves with the others
    user[31] = 5;   // word 32 is not the driver's
    for (const Case& c : cases) {
        // RptFlag counts from 1 and Flags from 0, so word 25 is user[24] and word 32 is user[31].
        for (int32_t k = 1; k <= 32; ++k) DEVICE.RptFlag(k) = user[std::size_t(k - 1)];
        Flags expected = c.during;
        expected[31] = 5;
        // The second run starts from whatever the first one left, without setting the flags again,
        // so it also shows that the selection can be saved and put back repeatedly.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(report(c.kind), expected) << c.kind;
            EXPECT_EQ(currentFlags(), user) << c.kind;
        }
    }
}

TEST_F(HouseReportDriverTest, TheCheckedSelectiveReportApologisesWhenNothingIsAskedFor) {
    // A flag of 1 asks for a section, and 2 means it is not wanted. With all of them at 2 the
    // check shows its one box, and the report still ends with its usual closing lines.
    setAllFlags(2);
    report(6);
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_EQ(boxTexts()[0],
              "Most humble apologies. A selective report has been requested (IODFLT(5)=6), but not one of the "
              "flags has been set to 1=Yes. Consequently, the report will be exceedingly brief.  RptFlag( 1..22)= "
              "2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2");
    const std::vector<std::string> file = reportFile();
    ASSERT_GE(file.size(), 3u);
    EXPECT_EQ(file[file.size() - 2], " Values in metric units.");
    EXPECT_EQ(file.back(), " End of report.");
}

TEST_F(HouseReportDriverTest, TheCheckedSelectiveReportGivesTheCrawlSpaceFlagToTheOtherFoundations) {
    setAllFlags(2);
    // Flag 5 alone is 1 while 6, 7 and 8 start at 2; the check copies it to them. Since one
    // section is asked for, no apology is shown.
    DEVICE.RptFlag(5) = 1;
    report(6);
    EXPECT_TRUE(boxTexts().empty());
    for (int32_t k = 5; k <= 8; ++k) EXPECT_EQ(DEVICE.RptFlag(k), 1) << k;
}

TEST_F(HouseReportDriverTest, ANegativeKindWritesOnlyTheDiagnostics) {
    // The empty file is the router's switch. The reset makes the router look for it again, and the
    // text then goes to ROutStr.Txt, which is read below.
    home.write("ROutStr.Ovt", "");
    resetDiagnosticRouter();
    ROUTSTR(" start");
    DEVICE.IODFLT(42) = 1;
    const std::vector<report::RecordedLine> lines = record([] {
        RAWDAT.GenDes(322) = -1;
        HSERPT(9);
    });
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(reportFile().size(), 1u);  // the page header of the report file
    const std::string log = home.read("ROutStr.Txt");
    const std::size_t kinds = log.find("  IUNITS, OUTUNT, IODFLT(4), LO, LISTUN, IODFLT(5) =");
    ASSERT_NE(kinds, std::string::npos) << log;
    // The kind is printed in a field of five characters just before the carriage return, so -1
    // comes out with three spaces in front.
    EXPECT_EQ(log.substr(log.find('\r', kinds) - 5, 5), "   -1") << "the report kind ends the line";
    EXPECT_NE(log.find("RptFlag( 1..22) 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"), std::string::npos) << log;
}

TEST_F(HouseReportDriverTest, TheBriefReportWritesItsDesignValuesAndLossesInFixedColumns) {
    CALDAT.DESHTL = 12345.6f;
    const float balance[] = {1000.4f, 2000.2f, 3000.7f, 0.5f, 0.25f};
    for (int k = 1; k <= 5; ++k) CALDAT.ANNBAL(k) = balance[k - 1];
    CALDAT.ASF = 0.125f;
    // Each loss carries its own index, for example HTLOSS(8) is 800.2, so a value printed in the
    // wrong place can be recognised.
    for (int k = 1; k <= 27; ++k) CALDAT.HTLOSS(k) = 100.0f * float(k) + 0.2f;
    report(3);
    const std::vector<std::string> file = reportFile();
    // The first line holds DESHTL and ANNBAL(1) to (4) with one decimal, then ANNBAL(5) and ASF
    // with five, in fields of ten characters.
    const auto at = std::find(file.begin(), file.end(), "   12345.6    1000.4    2000.2    3000.7       0.5   0.25000   0.12500");
    ASSERT_NE(at, file.end());
    // The 27 losses fill three rows of eight and a last row of three, at + 2 to at + 5. The bound
    // keeps these reads inside the file.
    ASSERT_LT(at + 6, file.end());
    EXPECT_EQ(*(at + 2), "     100.2    200.2    300.2    400.2    500.2    600.2    700.2    800.2");
    EXPECT_EQ(*(at + 3), "     900.2   1000.2   1100.2   1200.2   1300.2   1400.2   1500.2   1600.2");
    EXPECT_EQ(*(at + 4), "    1700.2   1800.2   1900.2   2000.2   2100.2   2200.2   2300.2   2400.2");
    EXPECT_EQ(*(at + 5), "    2500.2   2600.2   2700.2");
    EXPECT_EQ(file.back(), "p");
}

TEST_F(HouseReportDriverTest, TheTrailerFollowsTheSections) {
    report(0);
    const std::vector<std::string> file = reportFile();
    // The lines are counted from the end, so the test does not depend on how many lines the
    // sections print.
    ASSERT_GE(file.size(), 5u);
    EXPECT_EQ(file[file.size() - 5], "");
    EXPECT_EQ(file[file.size() - 4], "p" + std::string(28, ' ') + std::string(20, '*'));
    EXPECT_EQ(file[file.size() - 3], "");
}

TEST_F(HouseReportDriverTest, WithoutTheReportFileSwitchTheBriefReportGoesToTheSecondUnitWhenItIsOpen) {
    DEVICE.IODFLT(10) = 0;
    RAWCHR.RPTLBL().assign("LOT 12");
    // The unit number is kept because the same unit is closed here and opened again below on a
    // file of its own. While it is closed, the brief report falls back to the report file.
    const int32_t second = DEVICE.AUXUN();
    closeUnit(second);
    report(3);
    std::vector<std::string> file = reportFile();
    ASSERT_GE(file.size(), 2u);
    EXPECT_EQ(file[1], " House file: LOT 12");
    EXPECT_EQ(file.back(), "");  // the blank mark closes the block

    ASSERT_EQ(openUnit(second, (home / "second.txt").string(), {}), 0);
    report(3);
    closeUnit(second);
    file = reportFile();
    EXPECT_EQ(file.size(), 1u);  // the page header alone
    EXPECT_EQ(home.read("second.txt").substr(0, 19), " House file: LOT 12");
}

TEST_F(HouseReportDriverTest, ARegionWhoseFirstLanguageNameBeginsOtherIsLeftOut) {
    const int16_t region = RAWDAT.GenDes(321);
    ASSERT_GE(region, 1);
    // The name is compared in its first language whichever language is selected, so both settings
    // must give the same result.
    for (const int32_t language : {0, 1}) {
        DEVICE.IODFLT(6) = language;
        DIRWTHC.REGNAM(region).assign("Other stations");
        std::vector<report::RecordedLine> lines = record([] {
            RAWDAT.GenDes(322) = 3;
            HSERPT(9);
        });
        // Leaving the region out shortens this line to one item; with "Ontario" below it has two.
        EXPECT_EQ(linesOf(lines, 1252).at(0).items.size(), 1u) << language;
        DIRWTHC.REGNAM(region).assign("Ontario");
        lines = record([] { HSERPT(9); });
        EXPECT_EQ(linesOf(lines, 1252).at(0).items.size(), 2u) << language;
    }
}

TEST(HouseReportHeading, ThePathIsShownThroughItsExtension) {
    struct Case {
        const char* path;
        const char* shown;
    };
    // The path is cut three characters after its last ".". In the first case the "." is at
    // position 6, so nine characters stay: "C:\AB.HDF". In the last case the earlier ".hdf" does
    // not count.
    const Case cases[] = {
        {"C:\\AB.HDFOLD   ", "C:\\AB.HDF"},   // the last "." at position 6
        {"C:\\AB.H", "C:\\AB.H"},             // not beyond the end
        {"C:\\ABCDEF", "C:\\ABCDEF"},         // no "."
        {"A.B\\CDEF", "A.B\\CDEF"},           // a "." before position 5 only
        {"/x/house.hdf.bak", "/x/house.hdf.bak"},
    };
    for (const Case& c : cases) EXPECT_EQ(report::pathThroughExtension(c.path), c.shown) << c.path;
}

}  // namespace
}  // namespace ovt::testing

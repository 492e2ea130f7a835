// Opening and closing the report file: its name, the page words, the title,
// the text copy for the interactive program and the page-break list.
#include "core/services/reports/report_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/records/device.h"
#include "core/records/pagbrk.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/reports/new_page.h"
#include "report_fixture.h"

namespace ovt::testing {
namespace {

constexpr int32_t kEnergyCodeHost = 2002;

// Fills the page-break words and the calculation's bytes after them with
// marks that no report writes.
void markPageBreakRecord() {
    for (std::size_t k = 1; k <= pageBreakWords; ++k) PAGBRK(k) = -int32_t(k);
    for (R4& value : PAGBRK.CBIN) value = 7.5f;
}

// Word 1 (the line count), then the words up to the end mark.
std::vector<int32_t> pageBreakList() {
    std::vector<int32_t> words{PAGBRK(1)};
    // The loop stops at the end of the record too, so a list without an end mark comes back whole
    // instead of being read beyond its words.
    for (std::size_t k = 2; k <= pageBreakWords; ++k) {
        words.push_back(PAGBRK(k));
        if (PAGBRK(k) == pageBreakEnd) break;
    }
    return words;
}

// A report line starting a page at the given line numbers, else a plain one.
std::string reportLine(int32_t number, const std::vector<int32_t>& pageStarts) {
    const bool startsPage = std::find(pageStarts.begin(), pageStarts.end(), number) != pageStarts.end();
    // The three trailing blanks are there for the text copy, which has to drop them.
    return (startsPage ? "p" : " ") + std::string("line ") + std::to_string(number) + "   ";
}

TEST_F(ReportFileTest, OpeningSetsThePageWordsAndWritesThePageOneHeader) {
    // The starting values differ from the ones expected after opening, so the checks below prove
    // that opening sets these words.
    DEVICE.LINCNT = 5;
    DEVICE.PAGNUM = 7;
    DEVICE.HDRLIN = 3;
    ASSERT_EQ(open("C:\\reports\\Compare.Hse"), 1);
    EXPECT_EQ(DEVICE.LO, DEVICE.LUNTAB(4));
    EXPECT_EQ(DEVICE.PAGLEN, 66);
    // The usable lines are the page length less eight: 66 - 8 = 58 here and 1999 - 8 = 1991 for
    // the printer.
    EXPECT_EQ(DEVICE.PAGCUR, 58);
    EXPECT_EQ(DEVICE.PAGNUM, 1);
    EXPECT_EQ(DEVICE.HDRLIN, 0);
    EXPECT_EQ(DEVICE.LINCNT, 0);  // the header line counts from HDRLIN
    EXPECT_EQ(close(), 1);
    const std::vector<std::string> report = linesOf("Browse.Rpt");
    ASSERT_EQ(report.size(), 1u);
    // Date and time are taken from the record because opening stamps the current ones. They are
    // joined untrimmed, as each fills its ten columns in the header.
    EXPECT_EQ(report[0], "pLumiva 2.74   " + std::string(REPTCHC.RPTDAT.view()) +
                             std::string(REPTCHC.RPTTIM.view()) + "Page   1");
}

TEST_F(ReportFileTest, PrinterReportsHaveLongPages) {
    DEVICE.LISTUN = kPrinterDestination;
    ASSERT_EQ(open("house"), 1);
    EXPECT_EQ(DEVICE.PAGLEN, 1999);
    EXPECT_EQ(DEVICE.PAGCUR, 1991);
}

TEST_F(ReportFileTest, APrinterReportOfAThousandLinesHasOneHeader) {
    DEVICE.IODFLT(23) = kPlainHost;
    DEVICE.LISTUN = kPrinterDestination;
    ASSERT_EQ(open("C:\\reports\\Compare.Hse"), 1);
    for (int k = 1; k <= 1000; ++k) {
        // NewPG is asked before each line and the count is raised by hand after it, since writing
        // a line doesn't touch LINCNT. A thousand lines stay below the 1991 of a printer page, so
        // the file has the title and 1000 body lines.
        NewPG();
        line(" body");
        ++DEVICE.LINCNT;
    }
    EXPECT_EQ(DEVICE.PAGNUM, 1);
    ASSERT_EQ(close(), 1);
    const std::vector<std::string> report = linesOf("Browse.Rpt");
    ASSERT_EQ(report.size(), 1001u);
    EXPECT_EQ(std::count(report.begin(), report.end(), " COMPARE"), 1);
    EXPECT_FALSE(std::filesystem::exists(home / "Browse.Txt"));  // no copy outside the interactive program
}

TEST_F(ReportFileTest, TitleIsTheFileNameWithoutAnExtensionFoundAtPositionFiveOrLater) {
    DEVICE.IODFLT(23) = kPlainHost;  // the header is then the title alone
    struct Case {
        const char* name;
        const char* title;
    };
    // Positions count from 1 in the name that remains after the last backslash or colon. In
    // "my.house.v2" the last "." is at position 9, so only ".v2" is cut off.
    const Case cases[] = {
        {"C:\\reports\\Compare.Hse", "COMPARE"},
        {"C:\\reports\\ab.Hse", "AB.HSE"},     // "." at position 3
        {"C:\\reports\\abc.Hse", "ABC.HSE"},   // "." at position 4
        {"C:\\reports\\abcd.Hse", "ABCD"},     // "." at position 5
        {"my.house.v2", "MY.HOUSE"},           // the last "." counts
        {"D:Upgrade", "UPGRADE"},
    };
    for (const Case& c : cases) {
        // The same report file is opened for each case, and the single line expected below also
        // shows that opening replaces the earlier contents.
        ASSERT_EQ(open(c.name), 1) << c.name;
        ASSERT_EQ(close(), 1) << c.name;
        EXPECT_EQ(linesOf("Browse.Rpt"), std::vector<std::string>{" " + std::string(c.title)}) << c.name;
    }
}

TEST_F(ReportFileTest, TheInteractiveProgramGetsTheTextCopyAndThePageBreaks) {
    markPageBreakRecord();
    ASSERT_EQ(open("house"), 1);  // line 1 is the page header, starting with "p"
    for (int32_t k = 2; k <= 150; ++k) line(reportLine(k, {59, 117}));
    ASSERT_EQ(close(), 1);

    EXPECT_EQ(pageBreakList(), (std::vector<int32_t>{150, 1, 59, 117, 9999}));
    const std::vector<std::string> copy = linesOf("Browse.Txt");
    ASSERT_EQ(copy.size(), 150u);
    EXPECT_EQ(copy[0].substr(0, 10), "Lumiva 2.7");
    EXPECT_EQ(copy[1], "line 2");  // no control character, no trailing blanks
    EXPECT_EQ(copy[58], "line 59");
    EXPECT_EQ(PAGBRK.CBIN(1), 7.5f);
}

TEST_F(ReportFileTest, SectionStartsAreBreaksToo) {
    DEVICE.IODFLT(23) = kPlainHost;
    DEVICE.LISTUN = kPrinterDestination;
    ASSERT_EQ(open("house"), 1);
    line("s section");
    line(" text");
    line("P upper-case letters are not control characters");
    line("S");
    line("s");
    ASSERT_EQ(close(), 1);
    EXPECT_EQ(pageBreakList(), (std::vector<int32_t>{6, 2, 6, 9999}));
}

TEST_F(ReportFileTest, AReportWithoutBreaksLeavesThePreviousList) {
    DEVICE.IODFLT(23) = kPlainHost;
    DEVICE.LISTUN = kPrinterDestination;
    markPageBreakRecord();
    ASSERT_EQ(open("house"), 1);
    line(" one");
    line(" two");
    ASSERT_EQ(close(), 1);
    // Even the line count in word 1 stays as it was, so after such a report the record still
    // describes the one before it.
    EXPECT_EQ(PAGBRK(1), -1);
    EXPECT_EQ(PAGBRK(2), -2);
}

TEST_F(ReportFileTest, ThePageBreakListKeepsItsFirst254BreaksAndItsEndMark) {
    markPageBreakRecord();
    ASSERT_EQ(open("house"), 1);
    // With the header, all 300 lines are breaks, more than the list can hold.
    for (int32_t k = 2; k <= 300; ++k) line("p page");
    ASSERT_EQ(close(), 1);
    EXPECT_EQ(PAGBRK(1), 300);
    for (int32_t k = 2; k <= 255; ++k) EXPECT_EQ(PAGBRK(std::size_t(k)), k - 1) << "word " << k;
    EXPECT_EQ(PAGBRK(256), pageBreakEnd);
    for (const R4& value : PAGBRK.CBIN) EXPECT_EQ(value, 7.5f);  // the calculation's bytes
}

TEST_F(ReportFileTest, OnlyTheFirst9999LinesAreRead) {
    markPageBreakRecord();
    ASSERT_EQ(open("house"), 1);
    for (int32_t k = 2; k <= 10005; ++k) line(k == 10001 ? "p late" : " x");
    ASSERT_EQ(close(), 1);
    // The first 9999 is the number of lines read, the last one the end mark; they only happen to
    // be equal.
    EXPECT_EQ(pageBreakList(), (std::vector<int32_t>{9999, 1, 9999}));
    EXPECT_EQ(linesOf("Browse.Txt").size(), 9999u);
}

TEST_F(ReportFileTest, TheUpgradeReportHasItsOwnFiles) {
    DEVICE.IODFLT(46) = 1;
    ASSERT_EQ(open("house"), 1);
    ASSERT_EQ(close(), 1);
    EXPECT_TRUE(std::filesystem::exists(home / "Upgrade.Rpt"));
    EXPECT_TRUE(std::filesystem::exists(home / "Upgrade.Txt"));
    EXPECT_FALSE(std::filesystem::exists(home / "Browse.Rpt"));
}

TEST_F(ReportFileTest, TheEnergyCodeApplicationsUpgradeReportIsItsReferenceReport) {
    DEVICE.IODFLT(46) = 1;
    DEVICE.IODFLT(23) = kEnergyCodeHost;
    DEVICE.LISTUN = kPrinterDestination;
    markPageBreakRecord();
    ASSERT_EQ(open("house"), 1);
    line("p page two");
    ASSERT_EQ(close(), 1);
    EXPECT_EQ(linesOf("ECRefrnc.Rpt").size(), 2u);
    EXPECT_EQ(pageBreakList(), (std::vector<int32_t>{2, 2, 9999}));
    // Text copies are the interactive program's.
    EXPECT_FALSE(std::filesystem::exists(home / "ECRefrnc.Txt"));
}

TEST_F(ReportFileTest, AFailedOpenReportsZeroAndLeavesThePageWords) {
    // The folder doesn't exist, so the report file can't be created in it.
    FILNAM.HOMDIR.assign((home / "missing/").string());
    DEVICE.LINCNT = 12;
    DEVICE.PAGNUM = 3;
    EXPECT_EQ(open("house"), 0);
    EXPECT_EQ(DEVICE.LINCNT, 12);
    EXPECT_EQ(DEVICE.PAGNUM, 3);
    EXPECT_EQ(DEVICE.PAGLEN, 66);

    Chars<256> unused;
    // Starting from -1 shows that the 0 is really written by this call, as the remembered result
    // of the failed open.
    int32_t ok = -1;
    RPTDRV(7, unused, ok);  // another operation answers the last result
    EXPECT_EQ(ok, 0);
}

TEST_F(ReportFileTest, ClosingWithoutTheReportFileSaysSo) {
    ASSERT_EQ(open("house"), 1);
    ASSERT_EQ(close(), 1);
    // Closing looks for the report file in the home folder, so removing it after a good close is
    // enough to make the second close fail.
    std::filesystem::remove(home / "Browse.Rpt");
    boxes.clear();
    EXPECT_EQ(close(), 0);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"\rBoo, not able to find Report file"});
}

TEST_F(ReportFileTest, ATextCopyThatCannotBeWrittenIsReportedAsAFailure) {
    // A folder that isn't empty holds the name of the text copy, so the copy can neither be opened
    // as a file nor take its place.
    std::filesystem::create_directories(home / "Browse.Txt" / "in the way");
    markPageBreakRecord();
    ASSERT_EQ(open("house"), 1);
    boxes.clear();
    EXPECT_EQ(close(), 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    const std::string copy = std::string(trimmed(FILNAM.HOMDIR.view())) + "Browse.Txt";
    EXPECT_TRUE(boxes.shown()[0].text.starts_with("\r  Problem with File " + copy + "  Status="))
        << boxes.shown()[0].text;
    // The page-break list keeps its old contents when the copy fails.
    EXPECT_EQ(PAGBRK(1), -1);
}

TEST_F(ReportFileTest, DiagnosticLinesNameTheFilesAndTheReportKind) {
    home.write("ROutStr.Ovt", "");
    resetDiagnosticRouter();  // looks at the switch file again
    DEVICE.IODFLT(42) = 1;
    REPTCHC.RESC16(2).assign("Weather");
    // Each round logs five of the lines kept below, 15 in all. The kind is the fourth of its
    // round, so it is found at index 3, 8 and 13.
    for (const int32_t kind : {2, 0, 13}) {  // kinds without a label show none
        DEVICE.RPTTYP = kind;
        ASSERT_EQ(open("C:\\reports\\house.hse"), 1);
        line("p");
        ASSERT_EQ(close(), 1);
    }
    std::vector<std::string> log;
    for (const std::string& text : linesOf("ROutStr.Txt")) {
        // The log can hold other lines too, so only those with these two beginnings are counted.
        if (text.starts_with("  RPTDRV") || text.starts_with("  Report")) log.push_back(text);
    }
    const std::string folder(trimmed(FILNAM.HOMDIR.view()));
    ASSERT_EQ(log.size(), 15u) << home.read("ROutStr.Txt");
    std::string length = std::to_string(folder.size());
    // Right-aligns the length of the folder name in four columns, so 24 becomes "  24".
    length.insert(0, 4 - length.size(), ' ');
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 5),
              (std::vector<std::string>{
                  "  RPTDRV Boot=" + folder + length,
                  "  RPTDRV file =C:\\reports\\house.hse   T",
                  "  RPTDRV ZeRpt=" + folder + "Browse.Rpt   0",
                  "  Report kind: Weather",
                  "  Report PagBrk, # lines,Parag     2     3",
              }));
    EXPECT_EQ(log[8], "  Report kind:");
    EXPECT_EQ(log[13], "  Report kind:");
}

}  // namespace
}  // namespace ovt::testing

// Page control: when a new page starts, its header line and the report
// title taken from RECLIN on page 1.
#include "core/services/reports/new_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/device.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/file_units.h"
#include "report_fixture.h"

namespace ovt::testing {

// Opens the report channel directly instead of through RPTDRV, so that the page words and the
// report date and time have fixed values that the expected header lines can spell out.
class NewPageTest : public ReportFileTest {
protected:
    void SetUp() override {
        ReportFileTest::SetUp();
        DEVICE.LO = DEVICE.LUNTAB(4);
        ASSERT_EQ(openUnit(DEVICE.LO, (home / "page.txt").string(),
                           {OpenStatus::New, FileForm::Formatted, FileAccess::ReadWrite}),
                  0);
        REPTCHC.RPTDAT.assign("Mar  5/06");
        REPTCHC.RPTTIM.assign("09:07:02");
        DEVICE.PAGNUM = 0;
        DEVICE.PAGCUR = 58;
        DEVICE.HDRLIN = 4;
        // Far above PAGCUR, so the first NewPG of a test starts page 1. Tests set it again
        // whenever they want another page.
        DEVICE.LINCNT = 9999;
    }

    // Closes the channel before reading the file back, so it belongs at the end of a test, after
    // the last NewPG.
    std::vector<std::string> pages() {
        EXPECT_EQ(closeUnit(DEVICE.LO), 0);
        return linesOf("page.txt");
    }
};

namespace {

TEST_F(NewPageTest, HeaderLineCarriesProgramVersionDateTimeAndPage) {
    FILNAM.PRGNAM.assign("Lumiva");
    // The version takes five columns and two blanks follow, so "2.74 " gives three blanks before
    // the date. Date and time fill ten columns each, which leaves one blank after the 9-character
    // date and two after the 8-character time.
    FILNAM.VERNUM.assign("2.74 beta");  // the first five characters only
    REPTCHC.RECLIN.assign("house");
    NewPG();
    EXPECT_EQ(DEVICE.PAGNUM, 1);
    EXPECT_EQ(DEVICE.LINCNT, 4);
    // One more than PAGCUR, the smallest count that starts a new page; 58 itself still has room,
    // as the next test shows.
    DEVICE.LINCNT = 59;
    NewPG();
    EXPECT_EQ(pages(), (std::vector<std::string>{
                           "pLumiva 2.74   Mar  5/06 09:07:02  Page   1",
                           "pLumiva 2.74   Mar  5/06 09:07:02  Page   2",
                       }));
}

TEST_F(NewPageTest, NoNewPageWhileThePageHasRoom) {
    REPTCHC.RECLIN.assign("house");
    NewPG();
    for (const int32_t lines : {4, 57, 58}) {
        DEVICE.LINCNT = lines;
        NewPG();
        EXPECT_EQ(DEVICE.PAGNUM, 1);
        EXPECT_EQ(DEVICE.LINCNT, lines);
    }
    EXPECT_EQ(pages().size(), 1u);
}

TEST_F(NewPageTest, TitleAloneForOtherHostsAndWhenBothPageOptionsAre2) {
    REPTCHC.RECLIN.assign("Compare");
    // The host is still the 2001 set by the base fixture, so page 1 gets the bare title through
    // the two options. Page 2 gets it through host 2000 with option 3 back at 1. Page 3 has
    // neither condition and shows the full header, with the page number counted on through the
    // title-only pages.
    DEVICE.IODFLT(1) = 2;
    DEVICE.IODFLT(3) = 2;
    NewPG();
    REPTCHC.RECLIN.assign("ignored after page 1");
    DEVICE.LINCNT = 9999;
    DEVICE.IODFLT(3) = 1;
    DEVICE.IODFLT(23) = 2000;
    NewPG();
    DEVICE.LINCNT = 9999;
    DEVICE.IODFLT(23) = 2001;
    NewPG();
    // The title line begins with a blank control character, as every report
    // line does.
    EXPECT_EQ(pages(), (std::vector<std::string>{" COMPARE", " COMPARE",
                                                 "pLumiva 2.74   Mar  5/06 09:07:02  Page   3"}));
}

TEST_F(NewPageTest, NulsAndCharactersOutsideThePrintableRangeAreReplacedAndReported) {
    DEVICE.IODFLT(23) = 2000;
    // The "d" is added separately because it is a hex digit and would otherwise become part of the
    // \x7F escape. The text holds one NUL and, with it, three characters outside 32 to 126, which
    // are the counts in the two messages.
    REPTCHC.RECLIN.assign(std::string("ab\0c\xE9\x7F", 6) + "d");
    NewPG();
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{
                              "\rNewPG has discovered that there were    1 NULL characters in the file "
                              "name passed for the report",
                              "\rNewPG has discovered that    3 characters were outside the accepted range "
                              "{ ASCII < 32, > 126 }, and have been replaced by ~ characters. The name is "
                              "now -->ab~c~~d<--",
                          }));
    EXPECT_EQ(trimmed(REPTCHC.RECLIN.view()), "ab~c~~d");
    EXPECT_EQ(pages(), std::vector<std::string>{" ab~c~~d"});  // replaced, not upper-cased
}

TEST_F(NewPageTest, APrintableTitleIsUpperCasedWithoutMessages) {
    DEVICE.IODFLT(23) = 2000;
    REPTCHC.RECLIN.assign("my house {2}");
    NewPG();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(pages(), std::vector<std::string>{" MY HOUSE {2}"});
}

}  // namespace
}  // namespace ovt::testing

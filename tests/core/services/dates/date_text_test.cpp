// The house's date as text: parsing, checking and the house date entry.
#include "core/services/dates/date_text.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "core/records/qem001.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/dates/report_stamps.h"
#include "core/services/format/format.h"
#include "core/services/texts/text_files_fixture.h"

namespace ovt::testing {
namespace {

// One text with the status and date parts expected from it. The parts are compared only when the
// status is 0, so those of refused texts serve as information.
struct ParseCase {
    const char* text;
    int32_t status, day, month, year;
};

TEST(DateParsing, ReadsDayMonthAndYearBetweenSlashes) {
    // Parsing looks at the shape of the text and not at the calendar: 31/04/2006 is accepted here
    // although April has 30 days, and the year 99 stays 99. A year in first place, a missing part
    // or a three-digit month is unparsable, while a letter within a number gives the status of the
    // number reader.
    for (const ParseCase& c : {ParseCase{"05/03/2006", 0, 5, 3, 2006}, ParseCase{"5/3/2006", 0, 5, 3, 2006},
                               ParseCase{"31/04/2006", 0, 31, 4, 2006}, ParseCase{"05/03/99", 0, 5, 3, 99},
                               ParseCase{"2006/03/05", kDateUnparsable, 0, 0, 0},
                               ParseCase{"05/03", kDateUnparsable, 5, 0, 0},
                               ParseCase{"05/03/", kDateUnparsable, 5, 3, 0},
                               ParseCase{"05/123/2006", kDateUnparsable, 5, 0, 0},
                               ParseCase{"0a/03/2006", format::kBadNumber, 0, 0, 0}}) {
        int32_t day = 0, month = 0, year = 0, status = -1;
        PRSDAT(c.text, day, month, year, status);
        EXPECT_EQ(status, c.status) << c.text;
        if (status == 0) {
            EXPECT_EQ(day, c.day) << c.text;
            EXPECT_EQ(month, c.month) << c.text;
            EXPECT_EQ(year, c.year) << c.text;
        }
    }
}

class DateTextTest : public TextStoreTest {
protected:
    void SetUp() override {
        TextStoreTest::SetUp();
        // Message 2185 is itself a format: A10 takes the ten characters of the date and A1 one
        // closing character, which the tests below see as a carriage return.
        writeTexts({.messages = {{1, {"a"}}, {2185, {"(' Invalid date: ',A10,A1)"}}}});
        ASSERT_EQ(load(), 1);
        // These options hold the house's year, month and day, in that order. Zeros stand for a
        // house without a date.
        for (int32_t k : {95, 96, 97}) QEM001.QemOpt(k) = 0;
    }
    int32_t check(std::string text) {
        // The routine receives a bare pointer, so the text must first be padded to the full field
        // size.
        text.resize(kDateTextSize, ' ');
        int32_t status = -1;
        CHECK_DATE_STRING(text.data(), status);
        return status;
    }
    std::string houseDateText(int32_t& status) {
        // The field starts full of # so that any place the routine leaves unwritten shows up.
        // Expected are ten characters of date, a NUL at index 10 and blanks to the end.
        std::string text(kHouseDateTextSize, '#');
        EDATESTR(1, status, text.data());
        EXPECT_EQ(text[10], '\0');
        EXPECT_EQ(text.substr(11), std::string(kHouseDateTextSize - 11, ' '));
        return text.substr(0, 10);
    }
};

TEST_F(DateTextTest, DateChecksGiveTheirStatus) {
    struct Case {
        const char* text;
        int32_t status;
    };
    // Unlike parsing, the check applies the calendar and a range of years: 29/02 passes in 2004
    // but not in 1900, which is no leap year, and the years 99 and 3001 are both refused.
    for (const Case& c : {Case{"5/3/2006", 0}, Case{"29/02/2004", 0}, Case{"31/04/2006", kDateOutOfRange},
                          Case{"05/13/2006", kDateOutOfRange}, Case{"05/03/99", kDateOutOfRange},
                          Case{"29/02/1900", kDateOutOfRange}, Case{"01/01/3001", kDateOutOfRange},
                          Case{"2006/03/05", kDateUnparsable}, Case{"05/03", kDateUnparsable}}) {
        EXPECT_EQ(check(c.text), c.status) << c.text;
    }
}

TEST_F(DateTextTest, InvalidDateIsShownAndLogged) {
    home.write("ROutStr.Ovt", "");
    // The router is shared between tests, so it is reset once the home folder is prepared and
    // before the message is sent.
    resetDiagnosticRouter();
    check("31/04/2006");
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().text, "\r Invalid date: 31/04/2006\r");
    EXPECT_NE(home.read("ROutStr.Txt").find(" Invalid date: 31/04/2006\r"), std::string::npos);
}

TEST_F(DateTextTest, ValidDateBecomesTheHouseDateAndIsWrittenBack) {
    std::string text = "5/3/2006";
    text.resize(kHouseDateTextSize, ' ');
    int32_t status = -1;
    EDATESTR(2, status, text.data());
    EXPECT_EQ(status, 0);
    EXPECT_EQ(QEM001.QemOpt(95), 2006);
    EXPECT_EQ(QEM001.QemOpt(96), 3);
    EXPECT_EQ(QEM001.QemOpt(97), 5);
    // Reading the date back pads it with zeros, so 5/3/2006 returns as 05/03/2006.
    EXPECT_EQ(houseDateText(status), "05/03/2006");
    EXPECT_EQ(status, 0);
}

TEST_F(DateTextTest, InvalidHouseDateIsShownAndNotStored) {
    std::string text = "31/04/2006";
    text.resize(kHouseDateTextSize, ' ');
    int32_t status = -1;
    EDATESTR(2, status, text.data());
    EXPECT_EQ(status, kDateOutOfRange);
    // The year is still 0, as set by the fixture: the check comes before the storing.
    EXPECT_EQ(QEM001.QemOpt(95), 0);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"\r Invalid date: 31/04/2006\r"});
}

TEST_F(DateTextTest, HouseWithoutADateGetsToday) {
    const std::tm today = localNow();
    std::ostringstream expected;
    // The width applies to the next item only and must be repeated, while the fill character stays
    // in force. tm_mon counts from 0 and tm_year from 1900, hence the additions.
    expected << std::setfill('0') << std::setw(2) << today.tm_mday << '/' << std::setw(2)
             << today.tm_mon + 1 << '/' << std::setw(4) << today.tm_year + 1900;
    int32_t status = -1;
    EXPECT_EQ(houseDateText(status), expected.str());
}

}  // namespace
}  // namespace ovt::testing

// Calendar axes: day numbers and dates both ways, leap days, month
// arithmetic across year ends, ticks at the first of each month, the label
// values and names, and the date-range title.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/records/device.h"
#include "core/records/graphing_state.h"
#include "core/services/graphing/calendar.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/page_recorder.h"
#include "core/services/graphing/settings.h"

namespace ovt {
namespace {

using Lines = std::vector<std::string>;

// AGDAYN hands its result back through the last argument. The day of the year is passed on
// unchecked, so a test can ask for any day within or beyond a year.
int32_t dayNumber(int32_t year, int32_t dayOfYear) {
    int32_t n = 0;
    AGDAYN(year, dayOfYear, n);
    return n;
}

// AGMDAY writes the year and day of the year into its first two arguments, and that pair then goes
// through dayNumber. The month may lie outside 1 to 12, in which case the year handed on is not
// the one passed in.
int32_t graphingDayOf(int32_t year, int32_t month, int32_t day) {
    int32_t y = 0, d = 0;
    AGMDAY(y, d, year, month, day);
    return dayNumber(y, d);
}

// The defaulted comparison lets one EXPECT_EQ check a whole date, so a wrong year cannot hide
// behind a correct month and day.
struct Date {
    int32_t year, month, day;
    bool operator==(const Date&) const = default;
};

// The day of the year may be zero, negative or past the year's end, so the year in the result can
// differ from the argument.
Date dateOf(int32_t year, int32_t dayOfYear) {
    Date date{};
    AGMNTH(year, dayOfYear, date.year, date.month, date.day);
    return date;
}

// One code becomes one character and the padding blanks are kept, so a comparison also checks
// where the title sits in its field.
std::string text(const std::array<int32_t, graphing::kTitleLength>& codes) {
    std::string out;
    for (int32_t c : codes) out += static_cast<char>(c);
    return out;
}

TEST(Calendar, DayOneIsTheFirstOfJanuary1901) {
    EXPECT_EQ(dayNumber(1901, 1), 1);
    // The 99 years from 1901 to 1999 hold 99 * 365 + 24 leap days = 36159 days, so the next day is
    // 36160.
    EXPECT_EQ(dayNumber(2000, 1), 36160);
    // 1900 has 365 days, so its last day is the one just before day 1.
    EXPECT_EQ(dayNumber(1900, 365), 0);
}

TEST(Calendar, DatesAndDayNumbersAreInverseFrom1800To2200) {
    // Starting one below the first day lets the loop demand that each number is the previous one
    // plus 1, across year ends as well. No table of expected numbers is needed.
    int32_t previous = dayNumber(1800, 1) - 1;
    for (int32_t year = 1800; year <= 2200; ++year) {
        AGLEAP(year);
        // The Gregorian rule is worked out here, apart from the code under test: 1900 gets 365
        // days and 2000 gets 366.
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        for (int32_t d = 1; d <= (leap ? 366 : 365); ++d) {
            const int32_t n = dayNumber(year, d);
            // The assertions stop at the first mismatch. The loop covers over 146,000 days, and
            // one slip would otherwise fail on every day after it.
            ASSERT_EQ(n, previous + 1) << year << " " << d;
            previous = n;
            int32_t y = 0, back = 0;
            AGDATE(y, back, n);
            ASSERT_EQ(y, year) << n;
            ASSERT_EQ(back, d) << n;
        }
    }
}

TEST(Calendar, TheTwentyNinthOfFebruaryExistsIn2000AndNotIn1900) {
    int32_t y = 0, d = 0;
    AGMDAY(y, d, 2000, 2, 29);
    EXPECT_EQ(dateOf(y, d), (Date{2000, 2, 29}));
    // 29 February is day 31 + 29 = 60 in either year. Day 60 of 1900 is 1 March because that
    // February has only 28 days.
    AGMDAY(y, d, 1900, 2, 29);
    EXPECT_EQ(dateOf(y, d), (Date{1900, 3, 1}));
}

TEST(Calendar, MonthArithmeticCrossesYearEnds) {
    // Day 0 is the last day of the year before, and day 366 of a 365-day year is the first day of
    // the next.
    EXPECT_EQ(dateOf(2005, 0), (Date{2004, 12, 31}));
    EXPECT_EQ(dateOf(2005, 366), (Date{2006, 1, 1}));
    EXPECT_EQ(dateOf(2004, 366), (Date{2004, 12, 31}));
    EXPECT_EQ(dateOf(2005, -365), (Date{2004, 1, 1}));  // 2004 has 366 days
    EXPECT_EQ(dateOf(2005, 31), (Date{2005, 1, 31}));
    EXPECT_EQ(dateOf(2005, 32), (Date{2005, 2, 1}));
    const struct {
        int32_t month, year, dayOfYear;
    } cases[] = {{13, 2006, 1}, {0, 2004, 336}, {-11, 2004, 1}, {25, 2007, 1}, {3, 2005, 60}};
    // Months count on from January 2005: 13 is January 2006 and 0 is December 2004. That December
    // starts on day 336 because the 11 months before it hold 335 days in a leap year.
    for (const auto& c : cases) {
        int32_t y = 0, d = 0;
        AGMDAY(y, d, 2005, c.month, 1);
        EXPECT_EQ(y, c.year) << c.month;
        EXPECT_EQ(d, c.dayOfYear) << c.month;
    }
}

TEST(Calendar, LabelValuesRunWithinTheirPeriodAndNamesAreCutToWidth) {
    // A value wraps to 1 and not to 0, so 12 stays 12. Kind 3 repeats after 7 and kind 7 after 4,
    // which turns 6 into 2, while the years of kind 8 do not repeat.
    EXPECT_EQ(graphing::calendarLabelValue(6, 13.0f), 1.0f);  // month 13 is January
    EXPECT_EQ(graphing::calendarLabelValue(6, 12.0f), 12.0f);
    EXPECT_EQ(graphing::calendarLabelValue(3, 8.0f), 1.0f);
    EXPECT_EQ(graphing::calendarLabelValue(7, 6.0f), 2.0f);
    EXPECT_EQ(graphing::calendarLabelValue(8, 2006.0f), 2006.0f);
    // AGCLBL fills as many codes as the width asks for, so the checks below read just that many. A
    // name shorter than the width is pushed right with blanks, and a longer one loses its end.
    std::array<int32_t, 10> codes{};
    AGCLBL(2.0f, 3, 6, codes.data());
    EXPECT_EQ(std::string(codes.begin(), codes.begin() + 3), "FEB");
    AGCLBL(2.0f, 10, 6, codes.data());
    EXPECT_EQ(std::string(codes.begin(), codes.end()), "  FEBRUARY");
    AGCLBL(7.0f, 4, 3, codes.data());
    EXPECT_EQ(std::string(codes.begin(), codes.begin() + 4), "SUND");
}

// In French the names are French, in Windows-1252; three letters wide the
// months take abbreviations that keep June and July apart.
TEST(Calendar, NamesFollowTheCoresLanguage) {
    // DEVICE is shared by the whole program, so the old language is kept and put back at the end.
    // The loop uses EXPECT and not ASSERT, because an early return would leave French set for
    // later tests.
    const int32_t language = DEVICE.IODFLT(6);
    DEVICE.IODFLT(6) = 1;
    // The literal for December is split in two because C is a hexadecimal digit and would
    // otherwise be taken into the escape before it.
    const struct {
        float v;
        int32_t width, kind;
        std::string name;
    } cases[] = {{2.0f, 3, 6, "F\xC9V"},       {2.0f, 10, 6, "   F\xC9VRIER"}, {6.0f, 3, 6, "JUN"},
                 {7.0f, 3, 6, "JUL"},           {7.0f, 7, 6, "JUILLET"},       {12.0f, 3, 6, "D\xC9" "C"},
                 {8.0f, 4, 6, "AO\xDBT"},       {7.0f, 4, 3, "DIMA"},          {1.0f, 5, 3, "LUNDI"}};
    for (const auto& c : cases) {
        std::array<int32_t, 10> codes{};
        AGCLBL(c.v, c.width, c.kind, codes.data());
        std::string shown;
        for (int32_t k = 0; k < c.width; ++k) shown += static_cast<char>(codes[std::size_t(k)]);
        EXPECT_EQ(shown, c.name) << c.v << " " << c.width << " " << c.kind;
    }
    DEVICE.IODFLT(6) = language;
}

class CalendarAxisTest : public testing::GraphingTest {
protected:
    CalendarAxisTest() {
        INITT(120);
        BINITT();
        mark();
    }
    // Day numbers of this size, around 38,000, are held exactly by a float, so the casts lose
    // nothing.
    static void setRange(int32_t axis, int32_t lo, int32_t hi) {
        AGSTOR(axis + graphing::kDataLow, static_cast<float>(lo));
        AGSTOR(axis + graphing::kDataHigh, static_cast<float>(hi));
    }
};

TEST_F(CalendarAxisTest, TitlesNameTheYearsOrTheFirstDay) {
    const int32_t x = AGXIDX(0);
    // The high end is the first day no longer covered: 1 January 2008 ends a title at 2007, and 3
    // January 2006 ends one at 2 January. A day axis names its last day only when it reaches into
    // another year.
    const struct {
        const char* name;
        int32_t kind, lo, hi;
        const char* title;
    } cases[] = {
        {"a month axis over three years", 6, dayNumber(2005, 1), graphingDayOf(2007, 12, 1), "2005-2007"},
        {"a month axis ending on 1 January", 6, dayNumber(2005, 1), dayNumber(2008, 1), "2005-2007"},
        {"a year axis ending on 1 January", 8, dayNumber(2005, 1), dayNumber(2008, 1), "2005-2007"},
        {"a year axis within one year", 8, dayNumber(2006, 1), dayNumber(2007, 1), "2006"},
        {"a day axis within one year", 3, graphingDayOf(2006, 1, 5), graphingDayOf(2006, 3, 1), " 5 JAN 2006"},
        {"a day axis across a year end", 3, graphingDayOf(2005, 12, 30), graphingDayOf(2006, 1, 3),
         "30 DEC 2005- 2 JAN 2006"},
    };
    for (const auto& c : cases) {
        setRange(x, c.lo, c.hi);
        const std::string title = c.title;
        // Titles stand at the right of a 25-character field. The longest one here has 23
        // characters and so follows two blanks.
        EXPECT_EQ(text(graphing::calendarTitle(x, c.kind)), std::string(25 - title.size(), ' ') + title) << c.name;
    }
}

TEST_F(CalendarAxisTest, TheTitleIsCentredUnderTheXAxis) {
    const int32_t x = AGXIDX(0);
    setRange(x, dayNumber(2005, 1), dayNumber(2008, 1));
    // Only the nine visible characters are drawn and centred, not the padded field: 525 + 2 - 63 =
    // 464.
    graphing::drawCalendarTitle(x, 0, 6, 525, 48);
    EXPECT_EQ(drawnSinceMark(), (Lines{"text 464 48 9 \"2005-2007\""}));  // 14 / 7 - 9 * 14 / 2
}

TEST_F(CalendarAxisTest, MonthTicksStandAtTheFirstOfEachMonth) {
    const int32_t x = AGXIDX(0);
    const int32_t start = dayNumber(2006, 1), end = dayNumber(2007, 1);
    TKSWIN(150, 880, 100, 700);
    // The 365 days of 2006 cover 730 raster units, so a day is 2 units wide. February's tick, 31
    // days in, stands at 150 + 62 = 212.
    TKVWIN(static_cast<float>(start), static_cast<float>(end), 0.0f, 1.0f);
    AGSTOR(x + graphing::kTickStart, 150.0f);
    AGSTOR(x + graphing::kTickEnd, 170.0f);
    const int32_t firstDays[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    for (int32_t m = 0; m <= 12; ++m) {
        mark();
        int32_t position = 0;
        // The half added to the month is dropped: 0.5 still gives 1 January, and 12.5 gives 1
        // January 2007 at the right edge, 880.
        AGMTIK(x, 2006, static_cast<float>(m) + 0.5f, position);
        const int32_t expected = 150 + static_cast<int32_t>(730.0f / 365.0f * float(firstDays[m]) + 0.5f);
        EXPECT_EQ(position, expected) << m;
        const std::string at = std::to_string(expected);
        EXPECT_EQ(drawnSinceMark(), (Lines{"move " + at + " 150", "draw " + at + " 170"})) << m;
    }
    // Ticks shorter than 2 are not drawn, but still placed.
    AGSTOR(x + graphing::kTickEnd, 151.0f);
    mark();
    int32_t position = 0;
    // AGCTIK takes the day number itself. The start of the range therefore lands on the left edge,
    // 150, though the tick is only 1 unit long.
    AGCTIK(x, start, position);
    EXPECT_EQ(position, 150);
    EXPECT_TRUE(drawnSinceMark().empty());
}

}  // namespace
}  // namespace ovt

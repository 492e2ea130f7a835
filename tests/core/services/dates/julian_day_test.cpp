/*
 * Checks the conversion between calendar dates and day numbers by JGDATE, where operation 1 gives
 * the day number and operation 2 the date, together with the month lengths of NDOM and the date
 * and time stamps of reports. JGDATE remembers the month it last converted, so the result of a
 * call may be counted from an earlier one; the tests order their calls to reach both ways of
 * computing.
 */
#include "core/services/dates/julian_day.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/records/reptch.h"
#include "core/services/dates/report_stamps.h"

namespace {

int32_t dayNumber(int32_t year, int32_t month, int32_t day) {
    int32_t dayno = 0;
    JGDATE(1, dayno, year, month, day);
    return dayno;
}

TEST(JulianDay, CalendarDatesAndDayNumbersConvertBothWays) {
    struct Case {
        int32_t year, month, day, dayno;
    };
    // The first and third cases are neighbouring days across a change of year, so their numbers
    // differ by one.
    for (const Case& c : {Case{2000, 1, 1, 2451545}, Case{2006, 3, 5, 2453800},
                          Case{1999, 12, 31, 2451544}, Case{2004, 2, 29, 2453065}}) {
        int32_t year = c.year, month = c.month, day = c.day;
        int32_t dayno = 0;
        // Another month first, so the conversion is not counted from a cached one.
        dayNumber(1900, 7, 1);
        JGDATE(1, dayno, year, month, day);
        EXPECT_EQ(dayno, c.dayno) << c.year << "-" << c.month << "-" << c.day;
        // Cleared so that the date compared below has to come from the day number.
        year = month = day = 0;
        JGDATE(2, dayno, year, month, day);
        EXPECT_EQ(year, c.year);
        EXPECT_EQ(month, c.month);
        EXPECT_EQ(day, c.day);
    }
}

TEST(JulianDay, DaysOfTheSameMonthAreCountedFromTheLastConversion) {
    const int32_t first = dayNumber(2006, 3, 1);
    EXPECT_EQ(dayNumber(2006, 3, 15), first + 14);
    // A day past the end of its month is counted on and not refused: 40 March is 39 days after 1
    // March.
    EXPECT_EQ(dayNumber(2006, 3, 40), first + 39);
}

// Day numbers and years read from a damaged file (a meter reading dated
// -32768, say) convert without overflow: the arithmetic is wide enough for
// every 4-byte day number, and a year beyond them gives the last one.
TEST(JulianDay, DayNumbersOfDamagedFilesConvertWithoutOverflow) {
    struct Case {
        int32_t dayno, year, month, day;
    };
    for (const Case& c : {Case{-32768, -4802, 3, 8}, Case{INT32_MAX, 5874898, 6, 3}}) {
        int32_t dayno = c.dayno, year = 0, month = 0, day = 0;
        JGDATE(2, dayno, year, month, day);
        EXPECT_EQ(year, c.year) << c.dayno;
        EXPECT_EQ(month, c.month) << c.dayno;
        EXPECT_EQ(day, c.day) << c.dayno;
    }
    // The last date that fits, then a year far beyond it, then a day count that would pass the
    // limit when added to the remembered month. The result stays at the largest number instead of
    // wrapping round to a negative one.
    EXPECT_EQ(dayNumber(5874898, 6, 3), INT32_MAX);
    EXPECT_EQ(dayNumber(2000000000, 1, 1), INT32_MAX);
    EXPECT_EQ(dayNumber(5874898, 6, INT32_MAX), INT32_MAX) << "counted from the cached month";
}

TEST(JulianDay, OtherOperationsChangeNothing) {
    int32_t dayno = 5, year = 6, month = 7, day = 8;
    JGDATE(3, dayno, year, month, day);
    // The sum 5 + 6 + 7 + 8 is 26, so one comparison covers the four arguments.
    EXPECT_EQ(dayno + year + month + day, 26);
}

TEST(DaysOfMonth, FebruaryFollowsTheLeapYearRule) {
    EXPECT_EQ(NDOM(2000, 2), 29);
    EXPECT_EQ(NDOM(1900, 2), 28);
    EXPECT_EQ(NDOM(2004, 2), 29);
    EXPECT_EQ(NDOM(2006, 2), 28);
    EXPECT_EQ(NDOM(2006, 4), 30);
    EXPECT_EQ(NDOM(2006, 12), 31);
    // A month outside the year has 0 days.
    EXPECT_EQ(NDOM(2006, 13), 0);
}

TEST(ReportStamps, DateAndTimeOfAReport) {
    std::tm when{};
    when.tm_year = 2006 - 1900;
    // Months count from 0 in std::tm, so 2 is March.
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 9;
    when.tm_min = 7;
    when.tm_sec = 2;
    ovt::Chars<10> date, time;
    ovt::stampDateTime(when, date, time);
    // A one-digit day keeps two columns, and the nine characters are padded with a blank to fill
    // the ten of the field.
    EXPECT_EQ(date.view(), "Mar  5/06 ");
    EXPECT_EQ(time.view(), "09:07:02  ");
    when.tm_mon = 11;
    when.tm_mday = 11;
    ovt::stampDateTime(when, date, time);
    EXPECT_EQ(date.view(), "Dec 11/06 ");
}

}  // namespace

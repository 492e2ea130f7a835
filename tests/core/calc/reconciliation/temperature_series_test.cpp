// The daily temperature series: synthetic years, temperature files, and the
// files refused without writing past the series.
#include "core/calc/reconciliation/temperature_series.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/records/parm.h"
#include "core/records/reconciliation_tables.h"
#include "core/services/dates/julian_day.h"
#include "core/services/files/file_units.h"
#include "reconciliation_fixture.h"

namespace ovt::testing {
namespace {

// The unit the files are read through; read() closes it after each file so that the next one can
// be opened on it.
constexpr int32_t kTemperatureUnit = 21;

class TemperatureSeriesTest : public ReconciliationTest {
protected:
    void SetUp() override {
        ReconciliationTest::SetUp();
        // One mean for the whole year, so the expected daily values do not depend on the month.
        for (int m = 1; m <= 12; ++m) PARM.MONTMP(m) = 10.0f;
    }

    // Stores the year in slot k before the call, because SynTmp adds nothing when the two differ.
    // The status carries the year's position in and comes back 0 on success; in the refusals
    // tested here it comes back as it went in.
    int32_t synthetic(int32_t k, int32_t year, int32_t position) {
        MCP001.TMPYR(k) = year;
        std::string name(256, ' ');
        int32_t status = position;
        SynTmp(k, year, name.data(), status, 0);
        return status;
    }

    // A temperature file: the header, then each month's line and values.
    struct Month {
        int32_t year, month, days;
        std::vector<std::string> valueLines;
    };
    // Four fields of five columns, then free text, so 2019, 3, 28, 0 fills exactly 20 columns.
    static std::string line4(int32_t a, int32_t b, int32_t c, int32_t d, const char* text = "") {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%5d%5d%5d%5d%s", a, b, c, d, text);
        return buffer;
    }
    // Month blocks of `value` every day, nd values in lines of eleven.
    static std::vector<std::string> monthBlock(int32_t year, int32_t month, int32_t nd, float value) {
        std::vector<std::string> lines{line4(year, month, nd, 0)};
        std::string values;
        for (int32_t i = 1; i <= nd; ++i) {
            char field[16];
            std::snprintf(field, sizeof field, "%7.2f", value);
            values += field;
            // The second condition writes out the last, shorter line.
            if (i % 11 == 0 || i == nd) lines.push_back(values), values.clear();
        }
        return lines;
    }
    // The stream closes on return, so the file is complete on disk before GetTmp opens it.
    std::string writeFile(const std::string& name, const std::vector<std::string>& lines) {
        const std::string path = homeFolder() + name;
        std::ofstream out(path);
        for (const std::string& l : lines) out << l << "\r\n";
        return path;
    }
    static std::vector<std::string> yearFile(int32_t year, int32_t m1, int32_t m2, float value = 5.0f) {
        std::vector<std::string> lines{line4(year, m1, year, m2, " Test station")};
        for (int32_t m = m1; m <= m2; ++m) {
            const auto block = monthBlock(year, m, NDOM(year, m), value + float(m));
            lines.insert(lines.end(), block.begin(), block.end());
        }
        return lines;
    }
    int32_t read(int32_t k, int32_t year, const std::string& path, int32_t position) {
        MCP001.TMPYR(k) = year;
        std::string file = path;
        // The name is handed over as a blank-padded field of 256 characters, not as a terminated
        // string.
        file.resize(256, ' ');
        int32_t status = position;
        GetTmp(kTemperatureUnit, k, file.data(), status, 0);
        closeUnit(kTemperatureUnit);
        return status;
    }
};

TEST_F(TemperatureSeriesTest, SyntheticMonthRisesByATenthFromJustBelowItsMean) {
    ASSERT_EQ(synthetic(1, 2019, 1), 0);
    Mcp001Record& t = MCP001;
    // April 2019, 30 days, starts on day 91.
    const int32_t april = 31 + 28 + 31;
    // With a mean of 10 the first day is 9.95 and the thirtieth 9.95 + 29 * 0.1 / 30 = 10.047.
    // Days are differences of neighbouring entries, so April 1 is entry 91 less entry 90.
    for (int i = 0; i < 30; ++i) {
        const float daily = t.TMPCUM(april + i + 1) - t.TMPCUM(april + i);
        EXPECT_NEAR(daily, 9.95f + float(i) * 0.1f / 30.0f, 2e-3f) << "day " << i + 1;
    }
    EXPECT_EQ(t.TMPFMO(1), 1);
    EXPECT_EQ(t.TMPLMO(1), 12);
}

TEST_F(TemperatureSeriesTest, ALeapYearAddsItsThreeHundredAndSixtySixDays) {
    ASSERT_EQ(synthetic(1, 2020, 1), 0);
    EXPECT_NE(MCP001.TMPCUM(366), 0.0f);
    EXPECT_EQ(MCP001.TMPCUM(367), 0.0f);
    // The next year continues the same series.
    ASSERT_EQ(synthetic(2, 2021, 2), 0);
    EXPECT_NEAR(MCP001.TMPCUM(367) - MCP001.TMPCUM(366), 9.95f, 1e-3f);
    EXPECT_EQ(MCP001.TMPCUM(366 + 366), 0.0f);
}

TEST_F(TemperatureSeriesTest, AYearOtherThanTheSlotsSetsItsMonthsAndAddsNothing) {
    MCP001.TMPYR(1) = 2018;
    std::string name(256, ' ');
    int32_t status = 1;
    SynTmp(1, 2019, name.data(), status, 0);
    // The status is still the position passed in. The months are set all the same, so they alone
    // do not show that a year was added.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(MCP001.TMPFMO(1), 1);
    EXPECT_EQ(MCP001.TMPLMO(1), 12);
    EXPECT_EQ(MCP001.TMPCUM(1), 0.0f);
}

TEST_F(TemperatureSeriesTest, AFileOfMonthsThreeToElevenAddsOnlyThoseDays) {
    // The series is packed: March 1 becomes entry 1, not entry 60, when the file starts in March.
    const std::string path = writeFile("CITY2019.DLY", yearFile(2019, 3, 11));
    ASSERT_EQ(read(1, 2019, path, 1), 0);
    Mcp001Record& t = MCP001;
    EXPECT_EQ(t.TMPFMO(1), 3);
    EXPECT_EQ(t.TMPLMO(1), 11);
    const int32_t days = 275;  // March to November
    EXPECT_NEAR(t.TMPCUM(1), 8.0f, 1e-4f);  // March is 5 + 3
    EXPECT_NE(t.TMPCUM(days), 0.0f);
    EXPECT_EQ(t.TMPCUM(days + 1), 0.0f);
    EXPECT_NEAR(t.TMPCUM(days) - t.TMPCUM(days - 1), 16.0f, 1e-3f);  // November
}

TEST_F(TemperatureSeriesTest, FileAndSyntheticYearsShareOneSeries) {
    ASSERT_EQ(synthetic(1, 2019, 1), 0);
    const std::string path = writeFile("CITY2020.DLY", yearFile(2020, 1, 12));
    ASSERT_EQ(read(2, 2020, path, 2), 0);
    // January of the file is 5 + 1 = 6 degrees, and its first day must follow directly on the 365
    // synthetic ones.
    EXPECT_NEAR(MCP001.TMPCUM(366) - MCP001.TMPCUM(365), 6.0f, 1e-2f);
    EXPECT_EQ(MCP001.TMPCUM(365 + 366 + 1), 0.0f);
}

TEST_F(TemperatureSeriesTest, AMonthOutOfSequenceStopsWithABox) {
    std::vector<std::string> lines = yearFile(2019, 1, 3);
    // Index 5 is past the header and January's four lines. The 28 days still suit February, so the
    // month number is what breaks the sequence.
    lines[1 + 4] = line4(2019, 3, 28, 0);  // February's line names March
    const std::string path = writeFile("SEQ.DLY", lines);
    EXPECT_EQ(read(1, 2019, path, 1), 1);
    EXPECT_TRUE(shownBox("GetTmp SEQUENCE ERROR"));
    EXPECT_NE(MCP001.TMPCUM(31), 0.0f);  // January stays
    EXPECT_EQ(MCP001.TMPCUM(32), 0.0f);
}

TEST_F(TemperatureSeriesTest, AHeaderOfTwoYearsSetsTheMonthsAndAddsNothing) {
    std::vector<std::string> lines = yearFile(2019, 1, 2);
    // The months are taken from the header before the file is turned down, so they are set
    // although no day is added.
    lines[0] = line4(2019, 1, 2020, 2, " Two years");
    const std::string path = writeFile("TWO.DLY", lines);
    EXPECT_EQ(read(1, 2019, path, 1), 1);
    EXPECT_EQ(MCP001.TMPFMO(1), 1);
    EXPECT_EQ(MCP001.TMPLMO(1), 2);
    EXPECT_EQ(MCP001.TMPCUM(1), 0.0f);
}

TEST_F(TemperatureSeriesTest, FilesThatWouldMisplaceDaysAreRefusedUnchanged) {
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> damage;
    };
    // Each entry spoils one thing in a good file of January and February. Replacements keep the
    // width of the field they overwrite, so the neighbouring fields stay in their columns. The
    // last case keeps the header, January's line and its first eleven values.
    const std::vector<Case> cases = {
        {"month 13 in the header", [](auto& l) { l[0] = line4(2019, 1, 2019, 13); }},
        {"month 0 in the header", [](auto& l) { l[0] = line4(2019, 0, 2019, 2); }},
        {"first month after the last", [](auto& l) { l[0] = line4(2019, 2, 2019, 1); }},
        {"a month of 40 days", [](auto& l) { l[1] = line4(2019, 1, 40, 0); }},
        {"February of 30 days", [](auto& l) { l[1 + 4] = line4(2019, 2, 30, 0); }},
        {"a value that is no number", [](auto& l) { l[2].replace(0, 7, "  abc  "); }},
        {"a header that is no number", [](auto& l) { l[0].replace(0, 5, " 20x9"); }},
        {"values cut short", [](auto& l) { l.resize(3); }},
    };
    for (const Case& c : cases) {
        MCP001 = Mcp001Record{};
        std::vector<std::string> lines = yearFile(2019, 1, 2);
        c.damage(lines);
        const std::string path = writeFile("BAD.DLY", lines);
        EXPECT_EQ(read(1, 2019, path, 1), 1) << c.what;
        // January and February 2019 have 59 days, so entry 60 is the first that a month taken as
        // too long would reach.
        EXPECT_EQ(MCP001.TMPCUM(60), 0.0f) << c.what;
        EXPECT_EQ(MCP001.TMPCUM(1464 - 1), 0.0f) << c.what;
    }
}

// A daily temperature is refused outside the range the weather dialog
// takes (-60 to 150 degrees, in either unit), though its F7.2 field holds
// 9999.99 and -999.99; the box names the file and the day.
TEST_F(TemperatureSeriesTest, ADayTemperatureNoDayHasIsRefusedNamingTheFileAndTheDay) {
    struct Case {
        const char* field;
        bool read;
    };
    // The boxes add up: the files read come first.
    for (const Case& c : {Case{" 150.00", true}, Case{" -60.00", true}, Case{"9999.99", false},
                          Case{"-999.99", false}, Case{" 150.01", false}, Case{" -60.01", false}}) {
        SCOPED_TRACE(c.field);
        MCP001 = Mcp001Record{};
        std::vector<std::string> lines = yearFile(2019, 1, 2);
        lines[2].replace(4 * 7, 7, c.field);  // January 5
        const std::string path = writeFile("HOT2019.DLY", lines);
        EXPECT_EQ(read(1, 2019, path, 1), c.read ? 0 : 1);
        EXPECT_EQ(shownBox("HOT2019.DLY holds"), !c.read);
        EXPECT_EQ(shownBox("for day  5 of month  1 of 2019"), !c.read);
        // Entry 59 is the last day of February, so it is filled when the whole file has been
        // taken.
        EXPECT_EQ(MCP001.TMPCUM(59) != 0.0f, c.read);
    }
}

TEST_F(TemperatureSeriesTest, TheSeriesNeverPassesItsLastEntry) {
    // 2019 to 2022 include one leap year, 3 * 365 + 366 = 1461 days, and nearly fill the series.
    for (int32_t k = 1; k <= 4; ++k) ASSERT_EQ(synthetic(k, 2018 + k, k), 0);  // 1461 days
    const Mcp001Record before = MCP001;
    // A fifth year does not fit, from a file or synthetic.
    const std::string path = writeFile("CITY2023.DLY", yearFile(2023, 1, 1));
    // The position 5 comes back unchanged, and the entries after 1461 stay zero. A single month is
    // enough to be refused.
    EXPECT_EQ(read(4, 2023, path, 5), 5);
    EXPECT_EQ(synthetic(4, 2023, 5), 5);
    EXPECT_EQ(MCP001.TMPCUM(1462), 0.0f);
    EXPECT_EQ(MCP001.TMPCUM(1463), 0.0f);
    // A field apart from the series is compared too, to show that nothing was written elsewhere in
    // its place.
    EXPECT_EQ(MCP001.AVGCOR, before.AVGCOR);
}

TEST_F(TemperatureSeriesTest, AMissingFileLeavesEverythingAsItWas) {
    EXPECT_EQ(read(1, 2019, homeFolder() + "NONE.DLY", 1), 1);
    // The month words are still those of the cleared table, so the file has to be opened before
    // anything is stored.
    EXPECT_EQ(MCP001.TMPFMO(1), 0);
}

}  // namespace
}  // namespace ovt::testing

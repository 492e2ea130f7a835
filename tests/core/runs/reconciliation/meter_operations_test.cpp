// The meter operations on years whose weather is a user weather file per
// year (CITY2019.WTH, CITY2020.WTH, stations "City 2019" and "City 2020")
// and a gas meter: the order of the operations, the years and their names,
// the merging of a meter across years and its limits, and the statuses the
// driver passes on.
#include "core/runs/reconciliation/meter_operations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/calc/reconciliation/calendar_days.h"
#include "core/calc/reconciliation/temperature_series.h"
#include "core/calc/reconciliation/reconciliation_fixture.h"
#include "core/records/filnam.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/records/reconciliation_tables.h"
#include "core/runs/reconciliation/reconciliation_driver.h"
#include "core/services/weather_functions/weather_functions.h"

namespace ovt::testing {
namespace {

constexpr int32_t kRegister = 1;

class MeterOperationsTest : public ReconciliationTest {
protected:
    // Year slots k = 1.. with these years: a user weather file each, and a
    // house heated with gas.
    void years(std::initializer_list<int32_t> calendarYears, const char* city = "City ") {
        Mcp001Record& t = MCP001;
        int32_t k = 0;
        for (const int32_t year : calendarYears) {
            ++k;
            const std::string name = city + std::to_string(year);
            const std::string path = homeFolder() + "CITY" + std::to_string(year) + ".WTH";
            FILNAM.USECTY.assign(name);
            FILNAM.HFILE1.assign(path);
            int32_t status = 0;
            WTHAND(WTHAND_SAVE, status);
            ASSERT_EQ(status, 1) << path;
            t.YRWIX(k) = kUserWeatherYear;
            MCP002.YRWPTH(k).assign(path);
            MCP002.RECFIL(k).assign(path);
            MCP002.YRWNAM(k, 1).assign(name);
            MCP002.YRWNAM(k, 2) = FILNAM.USEPRV;
            t.TMPYR(k) = year;
            t.YRFUL1(k) = kGasFuel;
            t.YRFUL2(k) = kGasFuel;
        }
        t.TMPNYR() = k;
        t.RECCTL(1) = 1;
        t.RECCTL(8) = k;
    }
    // Meter m of year slot k: monthly register readings from `first`.
    void meter(int32_t k, int32_t m, const std::vector<std::pair<int32_t, float>>& readings,
               const char* name = "Gas", int32_t fuel = kGasFuel) {
        Mcp001Record& t = MCP001;
        t.YRMSET(k, m, 1) = int32_t(readings.size());
        t.YRMSET(k, m, 2) = fuel;
        t.YRMSET(k, m, 3) = kCubicMetreUnits;
        t.YRMSET(k, m, 5) = kRegister;
        MCP002.YRMNAM(k, m).assign(name);
        for (std::size_t r = 0; r < readings.size() && r < 64; ++r) {
            t.YRMDTE(k, m, int32_t(r + 1)) = readings[r].first;
            t.YRMVAL(k, m, int32_t(r + 1)) = readings[r].second;
        }
    }
    // Readings on the 5th of each month of `year`, from `start` m3 up.
    static std::vector<std::pair<int32_t, float>> monthly(int32_t year, float start, int32_t months = 12) {
        std::vector<std::pair<int32_t, float>> out;
        for (int32_t m = 1; m <= months; ++m) out.emplace_back(day(year, m, 5), start + 100.0f * float(m - 1));
        return out;
    }
    static int32_t run(int32_t op) {
        int32_t status = -1;
        METCAL(op, status, 0);
        return status;
    }
};

TEST_F(MeterOperationsTest, EachOperationNeedsItsPredecessor) {
    years({2019});
    EXPECT_EQ(run(MC_CHKMTR), MC_CHKMTR);
    EXPECT_TRUE(shownBox("cannot be checked before the years"));
    for (const int32_t op : {MC_PREP, MC_FIT, MC_GRAPH}) {
        boxes.clear();
        EXPECT_EQ(run(op), op);
        EXPECT_TRUE(shownBox("needs the step before it")) << op;
    }
    boxes.clear();
    EXPECT_EQ(run(808), 808);
    EXPECT_TRUE(shownBox("MetCal Option #  808"));
}

TEST_F(MeterOperationsTest, TheYearsAreCheckedAndTheirTemperaturesBuilt) {
    years({2020, 2019});
    ASSERT_EQ(run(MC_CHKHSE), 0);
    Mcp001Record& t = MCP001;
    EXPECT_EQ(t.RECSTA(1), 1);
    EXPECT_EQ(t.TMPYR1(), 2019);
    EXPECT_EQ(t.TMPYR2(), 2020);
    EXPECT_EQ(t.RECSTA(3), 1);
    EXPECT_EQ(t.RECSTA(3 + kGasFuel), 4);
    // Synthetic temperatures for both years, in year order.
    EXPECT_NE(t.TMPCUM(365 + 366), 0.0f);
    EXPECT_EQ(t.TMPCUM(365 + 366 + 1), 0.0f);
}

TEST_F(MeterOperationsTest, AYearWhoseWeatherCannotBeLoadedEndsTheTemperaturePeriod) {
    years({2019, 2020});
    std::filesystem::remove(homeFolder() + "CITY2020.WTH");
    ASSERT_EQ(run(MC_CHKHSE), 0);
    EXPECT_EQ(MCP001.TMPYR2(), 2019);
    EXPECT_EQ(MCP001.TMPMO2(), 12);
    // Without a year added there is nothing to compare with.
    std::filesystem::remove(homeFolder() + "CITY2019.WTH");
    boxes.clear();
    EXPECT_EQ(run(MC_CHKHSE), MC_CHKHSE);
    EXPECT_TRUE(shownBox("daily temperatures of a reconciliation year"));
    EXPECT_EQ(MCP001.RECSTA(1), 0);
}

TEST_F(MeterOperationsTest, YearsThatDoNotFollowOneAnotherAreRefused) {
    years({2019, 2021});
    EXPECT_EQ(run(MC_CHKHSE), MC_CHKHSE);
    EXPECT_TRUE(shownBox("do not follow"));
    EXPECT_EQ(MCP001.RECSTA(1), 0);
}

TEST_F(MeterOperationsTest, AnEarlierNineteenInTheCityNameIsTakenForTheYear) {
    years({2019, 2020}, "Route19 ");
    EXPECT_EQ(run(MC_CHKHSE), MC_CHKHSE);
    EXPECT_TRUE(shownBox("\"Route19 2020\", which is not the station of CITY2019.WTH"));
}

// A year whose names end in the NULs of a record never filled and a year
// saved again with blank-padded names are one station: the names are
// compared as texts.
TEST_F(MeterOperationsTest, NamesPaddedWithNulsOrBlanksAreOneStation) {
    years({2021, 2022, 2023}, "Winnipeg ");
    Mcp002Record& names = MCP002;
    for (const int32_t k : {1, 3}) {
        const std::string city(trimmed(names.YRWNAM(k, 1).view()));
        std::memset(names.YRWNAM(k, 1).c, '\0', 20);
        std::memcpy(names.YRWNAM(k, 1).c, city.data(), city.size());
        std::memset(names.YRWNAM(k, 2).c, '\0', 20);
    }
    names.YRWNAM(2, 2).blank();
    EXPECT_EQ(run(MC_CHKHSE), 0) << boxes.shown().size();
    EXPECT_EQ(MCP001.RECSTA(1), 1);
}

// Years that are not one station's weather are refused with the files and
// the names that differ, in words.
TEST_F(MeterOperationsTest, AStationThatDiffersIsNamedWithItsFile) {
    struct Case {
        const char* what;
        int32_t slot, name;  // the name changed: 1 the station, 2 its region
        const char* changed;
        const char* words;
    };
    const Case cases[] = {
        {"region", 2, 2, "Manitoba", "The region in CITY2020.WTH is \"Manitoba\", where CITY2019.WTH has \""},
        {"station", 2, 1, "Town 2020",
         "The station in CITY2020.WTH is named \"Town 2020\", which is not the station of CITY2019.WTH, "
         "\"City 2019\", with another year."},
        {"no year", 1, 1, "City",
         "The station in CITY2019.WTH is named \"City\", which holds no year (19.. or 20.. within its first 20 "
         "characters, or two digits at its end)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        years({2019, 2020});
        MCP002.YRWNAM(c.slot, c.name).assign(c.changed);
        EXPECT_EQ(run(MC_CHKHSE), MC_CHKHSE);
        EXPECT_TRUE(shownBox("does not belong to"));
        EXPECT_TRUE(shownBox(c.words));
        EXPECT_EQ(MCP001.RECSTA(1), 0);
    }
}

// A region goes by either of the weather library's names of it: a year
// naming it in English and one naming it in French are one region's, while
// names of two regions, or names of none that differ, are not.
TEST_F(MeterOperationsTest, ARegionIsOneRegionInEitherLanguage) {
    struct Case {
        const char* first;
        const char* second;  // Windows-1252, as the files hold them
        bool oneRegion;
    };
    const Case cases[] = {
        {"Quebec", "Qu\xE9" "bec", true},
        {"Colombie-Britannique", "British Columbia", true},
        {"Ontario", "Ontario", true},
        {"Qu\xE9" "bec", "Colombie-Britannique", false},
        {"Quebec", "Quebec City", false},
        {"North Shore", "Rive-Nord", false},
        {"", "Ontario", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        boxes.clear();
        years({2019, 2020});
        MCP002.YRWNAM(1, 2).assign(c.first);
        MCP002.YRWNAM(2, 2).assign(c.second);
        EXPECT_EQ(run(MC_CHKHSE), c.oneRegion ? 0 : MC_CHKHSE);
        EXPECT_EQ(shownBox("The region in CITY2020.WTH is \"" + std::string(c.second) + "\", where CITY2019.WTH has \"" +
                           c.first + "\"."),
                  !c.oneRegion);
        EXPECT_EQ(MCP001.RECSTA(1), c.oneRegion ? 1 : 0);
    }
}

TEST_F(MeterOperationsTest, YearsOf1900And1901AreLeftOut) {
    years({1901});
    EXPECT_EQ(run(MC_CHKHSE), 0);
    EXPECT_EQ(MCP001.RECSTA(1), 0);
    EXPECT_EQ(run(MC_CHKMTR), MC_CHKMTR);
}

TEST_F(MeterOperationsTest, ATwoFuelHouseIsRefused) {
    years({2019});
    MCP001.YRFUL2(1) = 1;
    ASSERT_EQ(run(MC_CHKHSE), 0);
    EXPECT_EQ(run(MC_CHKMTR), MC_CHKMTR);
    EXPECT_TRUE(shownBox("more than one fuel type"));
}

TEST_F(MeterOperationsTest, TheSameMeterOverTwoYearsIsMergedOnceFromEachFile) {
    years({2019, 2020});
    ASSERT_EQ(run(MC_CHKHSE), 0);
    auto both = monthly(2019, 1000.0f);
    const auto second = monthly(2020, 1000.0f + 1100.0f);
    both.insert(both.end(), second.begin(), second.end());
    // The same house file in both years: each year holds all the readings.
    both.resize(20);
    meter(1, 1, both);
    meter(2, 1, both);
    MCP001.correctedPoints(3) = 7;  // left from an earlier reconciliation
    ASSERT_EQ(run(MC_CHKMTR), 0);
    Mcp001Record& t = MCP001;
    EXPECT_EQ(t.MRGNUM(1), 20);
    EXPECT_EQ(t.MRGNUM(2), 0);
    EXPECT_EQ(t.RDGNUM(1), 20);
    EXPECT_EQ(t.correctedPoints(3), 0);
}

TEST_F(MeterOperationsTest, AYearsMeterContinuesTheMergedMeterOrIsRefused) {
    years({2019, 2020});
    ASSERT_EQ(run(MC_CHKHSE), 0);
    auto first = monthly(2019, 1000.0f);
    first.emplace_back(day(2020, 1, 5), 2200.0f);
    auto second = monthly(2020, 2200.0f);
    meter(1, 1, first);
    meter(2, 1, second);
    ASSERT_EQ(run(MC_CHKMTR), 0);
    EXPECT_EQ(MCP001.MRGNUM(1), 13 + 11);
    second.front().second = 2250.0f;
    meter(2, 1, second);
    EXPECT_EQ(run(MC_CHKMTR), MC_CHKMTR);
    EXPECT_TRUE(shownBox("does not continue"));
}

TEST_F(MeterOperationsTest, SixtyFourReadingsFitAMergedMeterAndSixtyFiveDoNot) {
    years({2019, 2020});
    ASSERT_EQ(run(MC_CHKHSE), 0);
    std::vector<std::pair<int32_t, float>> readings;
    for (int32_t i = 0; i < 64; ++i) readings.emplace_back(day(2019, 1, 1) + 10 * i, 10.0f * float(i));
    meter(1, 1, readings);
    ASSERT_EQ(run(MC_CHKMTR), 0);
    EXPECT_EQ(MCP001.MRGNUM(1), 64);
    // A meter of 65 readings (the year copy holds the first 64).
    MCP001.YRMSET(1, 1, 1) = 65;
    EXPECT_EQ(run(MC_CHKMTR), kMeterCapacityStatus);
    EXPECT_TRUE(shownBox("ran out of capacity @64"));
    // Two years that together pass 64 readings stop the same way.
    readings.resize(40);
    meter(1, 1, readings);
    std::vector<std::pair<int32_t, float>> more{readings.back()};
    for (int32_t i = 1; i < 30; ++i) more.emplace_back(readings.back().first + 5 * i, readings.back().second + float(i));
    meter(2, 1, more);
    EXPECT_EQ(run(MC_CHKMTR), kMeterCapacityStatus);
    EXPECT_EQ(MCP001.MRGNUM(1), 40);
}

TEST_F(MeterOperationsTest, AMeterOfAnotherFuelIsNotAMeterOfTheHouse) {
    years({2019});
    ASSERT_EQ(run(MC_CHKHSE), 0);
    meter(1, 1, monthly(2019, 0.0f), "Power", 1);
    EXPECT_EQ(run(MC_CHKMTR), MC_CHKMTR);
    EXPECT_TRUE(shownBox("no meter with readings"));
}

TEST_F(MeterOperationsTest, AllOperationsCompareAYear) {
    years({2019});
    for (int32_t m = 1; m <= 12; ++m) MCP001.CALFUE(1, kGasFuel, m) = 3000.0f;
    ASSERT_EQ(run(MC_CHKHSE), 0);
    std::vector<std::pair<int32_t, float>> readings;
    float value = 0.0f;
    for (int32_t m = 1; m <= 12; ++m) {
        readings.emplace_back(day(2019, m, 1), value);
        value += 100.0f + 20.0f * float(std::abs(6 - m));
    }
    readings.emplace_back(day(2019, 12, 31), value);
    meter(1, 1, readings);
    ASSERT_EQ(run(MC_CHKMTR), 0);
    ASSERT_EQ(run(MC_PREP), 0);
    ASSERT_EQ(run(MC_FIT), 0);
    Mcp001Record& t = MCP001;
    EXPECT_EQ(t.CMPNUM, 11);  // February to December
    EXPECT_EQ(t.CMPFUL, kGasFuel);
    EXPECT_EQ(t.CMPUNT, kCubicMetreUnits);
    EXPECT_GT(t.AVGMTR, 0.0f);
}

TEST_F(MeterOperationsTest, AYearWhoseFileIsMissingEndsTheSelectionWithTheYearsBefore) {
    const std::string first = homeFolder() + "CITY99.WTH";
    std::ofstream(first) << "x";
    FILNAM.WTHPTH.assign(first);
    RAWDAT.WTHRF = kUserWeatherYear;
    MCP001.RECCTL(1) = 1;
    MCP001.RECCTL(2) = 2;
    int32_t status = -1;
    RECDRV(RECOPT_SELECT, nullptr, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(shownBox("CITY**.WTH"));
    EXPECT_EQ(MCP001.TMPNYR(), 1);
    EXPECT_EQ(MCP001.YRWIX(1), kUserWeatherYear);
    EXPECT_EQ(std::string(trimmed(MCP002.YRWPTH(1).view())), first);
    EXPECT_EQ(MCP001.YRWIX(2), 0);
}

TEST_F(MeterOperationsTest, AWeatherFileWithoutYearDigitsSelectsNothing) {
    const std::string file = homeFolder() + "CITY.WTH";
    std::ofstream(file) << "x";
    FILNAM.WTHPTH.assign(file);
    RAWDAT.WTHRF = kUserWeatherYear;
    MCP001.RECCTL(1) = 1;
    MCP001.RECCTL(2) = 2;
    int32_t status = -1;
    RECDRV(RECOPT_SELECT, nullptr, status);
    EXPECT_EQ(status, 561);
    EXPECT_EQ(MCP001.TMPNYR(), 0);
}

TEST_F(MeterOperationsTest, TheDriverEndsWithTheAlertWhenNoYearIsThere) {
    MCP001.TMPNYR() = 0;
    MCP001.RECCTL(8) = 0;
    int32_t status = -1;
    RECDRV(RECOPT_CALCULATE, nullptr, status);
    EXPECT_EQ(status, 562);
    EXPECT_TRUE(shownBox("No weather year could be selected"));
}

}  // namespace
}  // namespace ovt::testing

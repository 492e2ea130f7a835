/*
 * Exercises WTHFUN, which works on one station record: it writes and reads the record as a text
 * file, reads it from the library's data and converts it between metric and imperial. The record's
 * units letter steers the conversions and is updated by them, so tests compare it along with the
 * values. Text operations use kDirectoryUnit, which must be closed again whether they succeed or
 * fail. Most checks go through a helper that compares two whole records within a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/records/device.h"
#include "core/services/files/file_units.h"
#include "core/services/weather/weather.h"
#include "core/services/weather_functions/weather_functions.h"
#include "weather_functions_fixture.h"

namespace ovt::testing {
namespace {

class WthfunTest : public WeatherFunctionsTest {
protected:
    // The name goes over as a blank-filled array without a terminator, so it may be at most
    // kWeatherFileNameSize characters long. Operations that need no file or record number use the
    // defaults, and -99 exposes a status that was never set.
    int32_t run(int32_t op, WthrecRecord& record, const std::string& file = "",
                int32_t number = 0) {
        std::array<char, kWeatherFileNameSize> name;
        name.fill(' ');
        std::copy(file.begin(), file.end(), name.begin());
        int32_t status = -99;
        WTHFUN(op, name.data(), record, number, status);
        return status;
    }
};

// Values equal within `tolerance`, relative to values above 1.
void expectSameStation(const WthrecRecord& a, const WthrecRecord& b, float tolerance) {
    // With tolerance 0.05 an expected 69.6 may be off by 3.48, and an expected 0.4 by 0.05.
    // Tolerance 0 asks for equality.
    const auto near = [tolerance](float expected) {
        return tolerance * std::max(1.0f, std::fabs(expected));
    };
    // Returns pointers into the record, so both records must outlive the comparison. The order
    // fixes the series number shown on a failure.
    const auto series = [](const WthrecRecord& r) {
        return std::array{&r.SOLHOR, &r.SOLDIF, &r.TMPMON, &r.TMPMN2,
                          &r.WNDSPD, &r.TDIFM1, &r.TDIFM2};
    };
    for (std::size_t s = 0; s < 7; ++s) {
        for (int m = 1; m <= 12; ++m) {
            EXPECT_NEAR((*series(a)[s])(m), (*series(b)[s])(m), near((*series(b)[s])(m)))
                << "series " << s + 1 << " month " << m;
        }
    }
    const auto values = [](const WthrecRecord& r) {
        return std::array<float, 7>{r.DHDBT, r.TGRND, r.DEGDAY, r.WLAT, r.DCDBT, r.DCWBT, r.WTHCOF};
    };
    for (std::size_t k = 0; k < 7; ++k)
        EXPECT_NEAR(values(a)[k], values(b)[k], near(values(b)[k])) << "value " << k + 1;
    // Names and units letter must match exactly, whatever the tolerance.
    EXPECT_EQ(a.locationName.view(), b.locationName.view());
    EXPECT_EQ(a.regionName.view(), b.regionName.view());
    EXPECT_EQ(a.unitsLetter(1), b.unitsLetter(1));
}

TEST_F(WthfunTest, AMetricStationIsWrittenLineByLine) {
    WthrecRecord record = stationRecord(ottawa(), "Ottawa", "Ontario", 'M');
    ASSERT_EQ(run(WTHFUN_WRITETXT, record, pathOf("Ottawa.WTH")), 0);
    EXPECT_EQ(linesOf("Ottawa.WTH"), ottawaMetricLines());
    EXPECT_FALSE(isUnitOpen(kDirectoryUnit));
}

TEST_F(WthfunTest, AnImperialStationIsWrittenInItsUnits) {
    WthrecRecord record = stationRecord(ottawa(), "Ottawa", "Ontario", 'M');
    ASSERT_EQ(run(WTHFUN_TOIMPERIAL, record), 0);
    ASSERT_EQ(run(WTHFUN_WRITETXT, record, pathOf("Ottawa.WTH")), 0);
    const std::vector<std::string> lines = linesOf("Ottawa.WTH");
    // A heading and seven monthly series. A fatal check, because the lines are indexed next.
    ASSERT_EQ(lines.size(), 8u);
    // Ottawa's metric values converted: -25.0 C to -13.0 F, 6.70 C to 44.06 F, 4500 degree-days *
    // 1.8 to 8100. The latitude stays 45.32.
    EXPECT_EQ(
        lines[0],
        "Ottawa              Ontario              -13.0 44.06  8100.  45.32  86.0  73.4 0.00I");
    EXPECT_EQ(lines[1], " 20.66 34.52 48.69 67.36 75.98 78.33 78.88 68.83 51.47 32.69 19.34 14.53");
    EXPECT_EQ(lines[3], "  12.6  16.3  27.5  42.3  56.1  64.9  69.6  67.1  57.7  46.0  33.8  19.2");
}

TEST_F(WthfunTest, AStationReadsBackAsWrittenInBothUnits) {
    const WthrecRecord metric = stationRecord(ottawa(), "Ottawa", "Ontario", 'M');
    WthrecRecord imperial = metric;
    ASSERT_EQ(run(WTHFUN_TOIMPERIAL, imperial), 0);
    // The metric values fit the decimals of the file and return exactly. The imperial ones are
    // rounded when written, 69.62 to 69.6 for instance, and need a tolerance.
    for (const auto& [written, tolerance] : {std::pair{metric, 0.0f}, std::pair{imperial, 0.05f}}) {
        WthrecRecord toWrite = written;
        ASSERT_EQ(run(WTHFUN_WRITETXT, toWrite, pathOf("Station.WTH")), 0);
        // Starts from zeros, so matching values can come only from the file.
        WthrecRecord read{};
        ASSERT_EQ(run(WTHFUN_READTXT, read, pathOf("Station.WTH")), 0);
        expectSameStation(read, written, tolerance);
        EXPECT_FALSE(isUnitOpen(kDirectoryUnit));
    }
}

TEST_F(WthfunTest, AValueWithItsOwnDecimalsIsReadAsWritten) {
    std::vector<std::string> lines = ottawaMetricLines();
    // -10.75 fills its six-character field with one decimal more than its neighbours; the decimal
    // point in the text decides the value.
    lines[3] = "-10.75  -8.7  -2.5   5.7  13.4  18.3  20.9  19.5  14.3   7.8   1.0  -7.1";
    std::string file;
    // These lines end in a bare newline, while other tests write a carriage return as well; the
    // reader has to take both.
    for (const std::string& line : lines) file += line + "\n";
    home.write("Ottawa.WTH", file);
    WthrecRecord read{};
    ASSERT_EQ(run(WTHFUN_READTXT, read, pathOf("Ottawa.WTH")), 0);
    EXPECT_EQ(read.TMPMON(1), -10.75f);
    EXPECT_EQ(read.SOLHOR(9), 14.03f);
}

TEST_F(WthfunTest, AMissingOrShortFileAnswersItsReadStatus) {
    WthrecRecord record{};
    EXPECT_NE(run(WTHFUN_READTXT, record, pathOf("Nowhere.WTH")), 0);
    std::string cut;
    // Five of the eight lines, so the read runs out in the middle of the monthly series. The unit
    // must be closed even then.
    for (std::size_t k = 0; k < 5; ++k) cut += ottawaMetricLines()[k] + "\r\n";
    home.write("Cut.WTH", cut);
    EXPECT_EQ(run(WTHFUN_READTXT, record, pathOf("Cut.WTH")), kIoEndOfFile);
    EXPECT_FALSE(isUnitOpen(kDirectoryUnit));
}

// A value no station can have (outside the range of its kind in the file's
// units) is refused, though its field holds it.
TEST_F(WthfunTest, AFileHoldingAValueNoStationHasIsRefused) {
    struct Case {
        const char* what;
        // Both count from 0. Monthly fields are six characters wide, so July starts at 6 * 6 = 36.
        std::size_t line, column;
        std::string field;
        // True when the reader must accept the value.
        bool read;
    };
    // The ends of a range are still valid: latitude -90 and a July of 150.0 pass, 91 and 150.1 do
    // not. The limits depend on the units letter, as a radiation of 150 passes in an imperial file
    // while 60 is refused in a metric one.
    const Case cases[] = {
        {"a ground temperature of -999", 0, 46, "-999.0", false},
        {"a latitude of 3.4e38", 0, 59, " 3.4E38", false},
        {"a latitude of 91", 0, 59, "  91.00", false},
        {"a latitude of -90", 0, 59, " -90.00", true},
        {"a wind speed of -300", 5, 0, "-300.0", false},
        {"a design temperature of 1e30", 0, 40, " 1.E30", false},
        {"degree-days below 0", 0, 52, "    -1.", false},
        {"a diffuse radiation of 60 MJ", 2, 0, "  60.0", false},
        {"a July of 150", 3, 36, " 150.0", true},
        {"a July of 150.1", 3, 36, " 150.1", false},
        {"an imperial wind of 300 mph", 5, 0, " 300.0", false},
        {"an imperial radiation of 150 Btu", 1, 0, " 150.0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = ottawaMetricLines();
        // Overwrites exactly the width of the field, which keeps the later columns in place.
        lines[c.line].replace(c.column, c.field.size(), c.field);
        // The word "imperial" in the description switches the units letter, the last character of
        // the heading, so the wording of a case matters. The other numbers stay as they were and
        // are then read as imperial.
        if (std::string(c.what).find("imperial") != std::string::npos) lines[0].back() = 'I';
        std::string file;
        for (const std::string& line : lines) file += line + "\r\n";
        home.write("Damaged.WTH", file);
        WthrecRecord read{};
        EXPECT_EQ(run(WTHFUN_READTXT, read, pathOf("Damaged.WTH")), c.read ? 0 : kStationUnreadable);
        EXPECT_FALSE(isUnitOpen(kDirectoryUnit));
    }
}

TEST_F(WthfunTest, AFileThatCannotBeCreatedAnswersItsOpenStatus) {
    WthrecRecord record = stationRecord(ottawa(), "Ottawa", "Ontario", 'M');
    EXPECT_EQ(run(WTHFUN_WRITETXT, record, pathOf("No folder/Ottawa.WTH")), kIoCannotOpen);
    EXPECT_FALSE(isUnitOpen(kDirectoryUnit));
}

TEST_F(WthfunTest, ALibraryRecordIsReadWithoutItsOrientationRadiation) {
    loadTwoStationLibrary();
    // Starts with the opposite units letter and names of its own: the read must set the letter to
    // M but leave the names, which the library data do not supply.
    WthrecRecord record = stationRecord(StationData{}, "Kept", "Kept", 'I');
    ASSERT_EQ(run(WTHFUN_READBIN, record, "", 2), 0);
    StationData lakeside = ottawa();
    lakeside.values[2] = 4000.0f;
    expectSameStation(record, stationRecord(lakeside, "Kept", "Kept", 'M'), 0.0f);
}

TEST_F(WthfunTest, ALibraryRecordPastTheFileFailsAndStillSetsMetric) {
    loadTwoStationLibrary();
    const WthrecRecord before = stationRecord(StationData{}, "Kept", "Kept", 'I');
    // The library has two records, so 3 lies past the end and 0 before the start. The values stay
    // as they were, yet the letter becomes M, so it is no sign of success.
    for (const int32_t number : {3, 0}) {
        WthrecRecord record = before;
        EXPECT_EQ(run(WTHFUN_READBIN, record, "", number), kIoNoSuchRecord) << number;
        expectSameStation(record, stationRecord(StationData{}, "Kept", "Kept", 'M'), 0.0f);
    }
}

TEST_F(WthfunTest, ConversionsFollowTheUnitsLetterAndNeverConvertTwice) {
    const WthrecRecord metric = stationRecord(ottawa(), "Ottawa", "Ontario", 'M');
    WthrecRecord record = metric;
    ASSERT_EQ(run(WTHFUN_TOMETRIC, record), 0);  // already metric: unchanged
    expectSameStation(record, metric, 0.0f);

    ASSERT_EQ(run(WTHFUN_TOIMPERIAL, record), 0);
    EXPECT_EQ(record.unitsLetter(1), 'I');
    EXPECT_NEAR(record.TMPMON(7), 69.62f, 1e-4f);
    EXPECT_NEAR(record.DEGDAY, 8100.0f, 1e-2f);
    EXPECT_NEAR(record.WNDSPD(1), 14.8f * 0.621371f, 1e-4f);
    EXPECT_EQ(record.WLAT, metric.WLAT);
    const WthrecRecord imperial = record;
    ASSERT_EQ(run(WTHFUN_TOIMPERIAL, record), 0);  // already imperial: unchanged
    expectSameStation(record, imperial, 0.0f);

    ASSERT_EQ(run(WTHFUN_TOMETRIC, record), 0);
    // Pairs such as 1.8 and 0.555556 are not exact inverses, so the way back is close but not
    // identical.
    expectSameStation(record, metric, 2e-5f);  // what the factor pairs allow
}

// With a blank letter the values are left alone and the letter is filled in.
TEST_F(WthfunTest, ARecordWithoutAUnitsLetterCountsAsMetric) {
    WthrecRecord record = stationRecord(ottawa(), "Ottawa", "Ontario", ' ');
    ASSERT_EQ(run(WTHFUN_TOMETRIC, record), 0);
    EXPECT_EQ(record.TMPMON(7), 20.9f);
    EXPECT_EQ(record.unitsLetter(1), 'M');
}

TEST_F(WthfunTest, AnUnknownOperationAnswers234) {
    WthrecRecord record{};
    for (const int32_t op : {0, 6, -1}) EXPECT_EQ(run(op, record), kUnknownWeatherFunction) << op;
}

}  // namespace
}  // namespace ovt::testing

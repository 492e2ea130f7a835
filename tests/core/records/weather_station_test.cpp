/*
 * Checks the byte offsets of the monthly series, the location texts and the units letter in a
 * WthrecRecord. Twelve four-byte months span 44 bytes from first to last, as TMPMON shows with 96
 * and 140.
 */
#include "core/records/weather_station.h"

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::expectWritesLand;

TEST(WeatherStationRecord, MonthlySeriesRunJanuaryToDecember) {
    WthrecRecord r{};
    expectWritesLand<R4>(r, {
        {"SOLHOR(12)", &r.SOLHOR(12), 44},
        {"TMPMON(1)", &r.TMPMON(1), 96},
        {"TMPMON(12)", &r.TMPMON(12), 140},
        {"TDIFM2(12)", &r.TDIFM2(12), 332},
        {"WTHCOF", &r.WTHCOF, 360},
    });
    expectWritesLand<Chars<20>>(r, {
        {"locationName", &r.locationName, 364},
        {"regionName", &r.regionName, 384},
    });
    expectWritesLand<Chars<1>>(r, {{"unitsLetter", &r.unitsLetter, 404}});
}

}  // namespace
}  // namespace ovt

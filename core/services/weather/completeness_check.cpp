// WTHCHK: a station is complete when every monthly series it cannot do
// without holds a value.
#include <cmath>

#include "core/records/parm.h"
#include "core/services/format/format.h"
#include "core/services/weather/weather.h"
#include "core/services/weather/weather_lines.h"

namespace ovt {

namespace {

constexpr int32_t kEmptySeriesMessage = 1327;
constexpr float kLeastSeriesSum = 0.00001f;
// SOLDIF and TMPMN2 may be all zero: the diffuse series is then derived.
constexpr int32_t kDiffuseSeries = 2;
constexpr int32_t kSecondTemperatureSeries = 4;
constexpr int32_t kBadItemOffset = 14;  // bad = 14 + series number
constexpr int32_t kShownItemOffset = 7;  // the line shows "#" and 7 + series number

}  // namespace

bool WTHCHK(int32_t& bad) {
    for (int32_t s = 1; s <= 7; ++s) {
        if (s == kDiffuseSeries || s == kSecondTemperatureSeries) continue;
        Array<R4, 12> series;
        GETSER(PARM.SOLHOR, PARM.SOLDIF, PARM.TMPMON, PARM.TMPMN2, PARM.WNDSPD, PARM.TDIFM1,
               PARM.TDIFM2, series, s);
        float sum = 0.0f;
        for (const R4 value : series) sum += std::fabs(value);
        if (sum < kLeastSeriesSum) {
            bad = s + kBadItemOffset;
            Chars<8> item;
            format::writeInto(item, "(1h#,i7)", {s + kShownItemOffset});
            weather::routeMessage(kEmptySeriesMessage, {item});
            return false;
        }
    }
    bad = 0;
    return true;
}

}  // namespace ovt

#include "tools/weather/library_records.h"

#include <cmath>

#include "core/records/parm.h"
#include "core/services/solar/monthly_solar.h"
#include "core/services/weather/weather.h"
#include "tools/weather/wet_bulb.h"

namespace ovt::weather_tool {

namespace {

// WTHCHK's item numbers: 14 + the series, in this order.
constexpr std::array<const char*, 7> kCheckedSeries = {"SOLHOR", "SOLDIF", "TMPMON", "TMPMN2",
                                                       "WNDSPD", "TDIFM1", "TDIFM2"};
constexpr int32_t kCheckItemOffset = 14;

void put(Array<R4, 12>& field, const Monthly& series) {
    for (int m = 1; m <= 12; ++m) field(m) = series[std::size_t(m - 1)];
}

void putStation(const CompleteStation& s) {
    PARM = ParmRecord{};
    put(PARM.TMPMON, s.series[TMPMON]);
    put(PARM.TDIFM1, s.series[TDIFM1]);
    put(PARM.TDIFM2, s.series[TDIFM2]);
    put(PARM.WNDSPD, s.series[WNDSPD]);
    put(PARM.SOLHOR, s.series[SOLHOR]);
    put(PARM.SOLDIF, s.series[SOLDIF]);
    const double pressure = stationPressure(s.elevation);
    for (int m = 1; m <= 12; ++m) {
        const std::size_t i = std::size_t(m - 1);
        PARM.TMPMN2(m) =
            float(wetBulbTemperature(s.series[TMPMON][i], s.series[HUMIDITY][i], pressure));
    }
    PARM.DHDBT = s.values[DHDBT];
    PARM.TGRND = s.values[TGRND];
    PARM.DEGDAY = s.values[DEGDAY];
    PARM.WLAT = s.latitude;
    PARM.DCDBT = s.values[DCDBT];
    PARM.DCWBT = s.values[DCWBT];
}

// SOLVRT and the station coefficient; true when SUNGEO derived the diffuse
// series of a station without one. The record keeps that series: the core
// derives nothing for a library station, and its window shading and tilted
// radiation read the diffuse series beside SOLVRT, which is made with it.
// The series is kept to the hundredth a user weather file holds, so that a
// year saved from the station carries the same series, and calculates as
// the station does.
bool deriveSolarValues() {
    SOLMON(1);
    int32_t diffuseDerived = 0;
    SUNGEO(diffuseDerived);
    if (diffuseDerived != 0) {
        for (int m = 1; m <= 12; ++m) PARM.SOLDIF(m) = std::round(PARM.SOLDIF(m) * 100.0f) / 100.0f;
        int32_t derivedAgain = 0;
        SUNGEO(derivedAgain);
    }
    WTHCOEF(PARM.SOLHOR, PARM.TMPMON, PARM.WTHCOF);
    return diffuseDerived != 0;
}

}  // namespace

std::vector<LibraryStation> libraryStations(const std::vector<CompleteStation>& stations,
                                            std::vector<Exclusion>& exclusions) {
    std::vector<LibraryStation> out;
    for (const CompleteStation& s : stations) {
        putStation(s);
        int32_t bad = 0;
        if (!WTHCHK(bad)) {
            exclusions.push_back(
                {s.key, std::string(kCheckedSeries[std::size_t(bad - kCheckItemOffset - 1)]) +
                            " is all zero"});
            continue;
        }
        const bool diffuseDerived = deriveSolarValues();
        LibraryStation& station = out.emplace_back();
        station.diffuseDerived = diffuseDerived;
        station.key = s.key;
        station.english = s.english;
        station.french = s.french;
        station.region = s.region;
        weather::encodeStation(station.record);
    }
    return out;
}

}  // namespace ovt::weather_tool

#include "core/services/weather/user_weather_file.h"

#include <vector>

#include "core/records/parm.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/weather/library_format.h"

namespace ovt::weather {

namespace {

constexpr std::size_t kRadiationSeries = 2;  // SOLHOR and SOLDIF lead the series

}  // namespace

UserStation parmStation(Chars<20>& location, Chars<20>& region, Chars<1>& unitsLetter) {
    return {location,
            region,
            {&PARM.DHDBT, &PARM.TGRND, &PARM.DEGDAY, &PARM.WLAT, &PARM.DCDBT, &PARM.DCWBT,
             &PARM.WTHCOF},
            unitsLetter,
            {&PARM.SOLHOR, &PARM.SOLDIF, &PARM.TMPMON, &PARM.TMPMN2, &PARM.WNDSPD, &PARM.TDIFM1,
             &PARM.TDIFM2}};
}

UserStation hostStation(WthrecRecord& r) {
    return {r.locationName,
            r.regionName,
            {&r.DHDBT, &r.TGRND, &r.DEGDAY, &r.WLAT, &r.DCDBT, &r.DCWBT, &r.WTHCOF},
            r.unitsLetter,
            {&r.SOLHOR, &r.SOLDIF, &r.TMPMON, &r.TMPMN2, &r.WNDSPD, &r.TDIFM1, &r.TDIFM2}};
}

int32_t readUserStation(int32_t unit, const UserStation& s) {
    const auto& v = s.values;
    const int32_t status = readFormatted(
        unit, kUserFileHeaderFormat,
        {s.location, s.region, *v[0], *v[1], *v[2], *v[3], *v[4], *v[5], *v[6], s.unitsLetter});
    if (status != kIoOk) return status;
    std::vector<format::Target> monthly;
    for (Array<R4, 12>* series : s.series) {
        for (R4& value : *series) monthly.emplace_back(value);
    }
    return readFormatted(unit, kUserFileSeriesReadFormat, monthly);
}

int32_t writeUserStationFile(int32_t unit, const UserStation& s) {
    const auto& v = s.values;
    int32_t status = writeFormatted(
        unit, kUserFileHeaderFormat,
        {s.location, s.region, *v[0], *v[1], *v[2], *v[3], *v[4], *v[5], *v[6], s.unitsLetter});
    for (std::size_t k = 0; k < s.series.size() && status == kIoOk; ++k) {
        const std::vector<format::Value> monthly(s.series[k]->begin(), s.series[k]->end());
        status = writeFormatted(
            unit, k < kRadiationSeries ? kUserFileRadiationWriteFormat : kUserFileSeriesWriteFormat,
            monthly);
    }
    const int32_t closed =
        closeUnit(unit, status == kIoOk ? CloseStatus::Keep : CloseStatus::Delete);
    return status == kIoOk ? closed : status;
}

}  // namespace ovt::weather

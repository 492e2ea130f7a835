// WTHFUN: a station record of the host read from the weather library or a
// user weather file, written to a user weather file, or converted between
// metric and imperial units.
#include <array>
#include <cstring>
#include <span>

#include "core/records/device.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/file_units.h"
#include "core/services/weather/library_format.h"
#include "core/services/weather/station_units.h"
#include "core/services/weather/user_weather_file.h"
#include "core/services/weather/weather.h"
#include "core/services/weather_functions/weather_functions.h"

namespace ovt {

namespace {

// A library record holds the orientation radiation first; the record read
// takes what follows it.
constexpr std::size_t kSeriesStart = 4 * weather::kStoredOrientations * 12;

bool isImperial(const WthrecRecord& record) {
    return record.unitsLetter(1) == weather::kImperialLetter;
}

// Record `number` of the library: its series and station values in the
// order of the data file.
int32_t readLibraryRecord(int32_t number, WthrecRecord& r) {
    std::array<std::byte, weather::kStoredBytes> bytes;
    const int32_t status = readDirect(DEVICE.LUNTAB(5), number, bytes);
    if (status != kIoOk) return status;
    std::size_t at = kSeriesStart;
    const auto take = [&](R4& value) {
        std::memcpy(&value, bytes.data() + at, sizeof value);
        at += sizeof value;
    };
    for (Array<R4, 12>* series :
         {&r.TMPMON, &r.TMPMN2, &r.WNDSPD, &r.TDIFM1, &r.SOLHOR, &r.SOLDIF, &r.TDIFM2}) {
        for (R4& value : *series) take(value);
    }
    for (R4* value : {&r.DHDBT, &r.TGRND, &r.DEGDAY, &r.WLAT, &r.DCDBT, &r.DCWBT, &r.WTHCOF})
        take(*value);
    return kIoOk;
}

int32_t writeUserFile(std::string_view name, WthrecRecord& record) {
    const int32_t unit = DEVICE.LUNTAB(4);
    const int32_t status =
        openUnit(unit, name, {.status = OpenStatus::Unknown, .access = FileAccess::ReadWrite});
    if (status != kIoOk) return status;
    return weather::writeUserStationFile(unit, weather::hostStation(record));
}

// Converting a record already in the target units would convert it twice.
void convert(WthrecRecord& r, int32_t code) {
    const bool toMetric = code == weather::kToMetric;
    const bool alreadyInUnits = toMetric ? !isImperial(r) : isImperial(r);
    if (!alreadyInUnits) {
        weather::convertStation({r.TMPMON, r.TMPMN2, r.TDIFM1, r.TDIFM2, r.SOLHOR, r.SOLDIF,
                                 r.WNDSPD, r.DHDBT, r.TGRND, r.DEGDAY, r.DCDBT, r.DCWBT},
                                code);
    }
    r.unitsLetter(1) = toMetric ? weather::kMetricLetter : weather::kImperialLetter;
}

}  // namespace

}  // namespace ovt

OVT_API void WTHFUN(const int32_t& op, char* fileName, ovt::WthrecRecord& record,
                    const int32_t& recordNumber, int32_t& status) {
    using namespace ovt;
    const auto name = [fileName] {
        return hostText(std::span<char>(fileName, kWeatherFileNameSize));
    };
    switch (op) {
    case WTHFUN_READBIN:
        status = readLibraryRecord(recordNumber, record);
        record.unitsLetter(1) = weather::kMetricLetter;
        break;
    case WTHFUN_READTXT: status = weather::readUserStationFile(name(), record); break;
    case WTHFUN_WRITETXT: status = writeUserFile(name(), record); break;
    case WTHFUN_TOMETRIC:
        convert(record, weather::kToMetric);
        status = 0;
        break;
    case WTHFUN_TOIMPERIAL:
        convert(record, weather::kToImperial);
        status = 0;
        break;
    default: status = kUnknownWeatherFunction; break;
    }
}

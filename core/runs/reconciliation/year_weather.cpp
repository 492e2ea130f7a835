/*
 * Puts the weather of one reconciliation year into the shared records, where the calculation that
 * follows finds it, and supplies the texts that name weather files and cities. The slot's station
 * number and RECCTL(1) decide between the library, a user weather file and a whole house file. The
 * French names come from the same city directory, matched by the English name.
 */
#include "core/runs/reconciliation/year_weather.h"

#include <algorithm>
#include <cstring>

#include "core/house/house_file_handler.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/rawdat.h"
#include "core/records/reconciliation_tables.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/file_units.h"
#include "core/services/texts/text_store.h"
#include "core/services/weather/user_weather_file.h"
#include "core/services/weather/weather.h"

namespace ovt {
namespace {

constexpr int32_t kHouseYears = 3;  // RECCTL(1) from which the years are house files
constexpr int32_t kFromLibrary = 1, kFromUserFile = 2;
constexpr int32_t kNoWeatherMessage = 2067;

}  // namespace

// The two loaders report in opposite ways: HSEHND gives 1 for success, LODWTH gives 0.
bool loadYearWeather(int32_t k) {
    Mcp001Record& t = MCP001;
    if (t.RECCTL(1) >= kHouseYears) {
        FILNAM.HFILE1 = MCP002.YRWPTH(k);
        int32_t success = 0;
        HSEHND(HSEHND_LOAD, success);
        return success == 1;
    }
    int32_t status = 0;
    const int32_t station = t.YRWIX(k);
    RAWDAT.WTHRF = int16_t(station);
    if (station > 0 && station <= int32_t(maxLocations)) {
        // The region must follow the station, because libraryCity and the selection of years look
        // cities up by WTHREG.
        RAWDAT.WTHREG = int16_t(DIRWTH.LOCREG(station));
        LODWTH(kFromLibrary, status);
    } else {
        // Any station outside 1 to maxLocations comes here, including the -13 that marks a user
        // file.
        FILNAM.HFILE1 = MCP002.YRWPTH(k);
        LODWTH(kFromUserFile, status);
    }
    return status == 0;
}

std::string noWeatherLine(std::string_view path) {
    // The file is read into a local record, so checking a year does not disturb the weather in
    // use.
    WthrecRecord station{};
    if (weather::readUserStationFile(path, station) != kIoOk || !weather::holdsNoWeather(station)) return {};
    return composeLine(messageText(kNoWeatherMessage), {path});
}

Chars<20> frenchCityName(const Chars<20>& name) {
    Chars<20> out;
    CTYFR(name.c, out.c);
    return out;
}

}  // namespace ovt

void CTYFR(const char* name20, char* out20) {
    using namespace ovt;
    if (DEVICE.IODFLT(6) != 1) {
        // memmove allows the caller to pass the same field for both names.
        std::memmove(out20, name20, 20);
        return;
    }
    const int32_t cities = std::min<int32_t>(DIRWTH.NUMCTY, int32_t(maxLocations));
    for (int32_t i = 1; i <= cities; ++i) {
        // All 20 characters are compared, trailing padding and case included, so the name must be
        // stored exactly as in the directory.
        if (std::memcmp(DIRWTHC.CTYNAM(i).c, name20, 20) == 0) {
            std::memcpy(out20, DIRWTHC.CTYNMF(i).c, 20);
            return;
        }
    }
    Chars<20> unknown;
    unknown.assign("~??~");
    std::memcpy(out20, unknown.c, 20);
}

// LODSTN: reads one station into the weather fields of PARM, from the
// library or from a user weather file, checks it and derives its solar
// values. The library location read last is remembered: loading it again
// does not read the data file.
#include <array>
#include <cstddef>
#include <string>

#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/parm.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/solar/monthly_solar.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"
#include "core/services/weather/library_format.h"
#include "core/services/weather/station_units.h"
#include "core/services/weather/user_weather_file.h"
#include "core/services/weather/weather.h"
#include "core/services/weather/weather_lines.h"

namespace ovt {

namespace {

constexpr int32_t kCheckStation = -1;
constexpr int32_t kDeriveStation = -2;
constexpr int32_t kNoLocation = 512;  // no location has this number

constexpr int32_t kNoSuchLocationMessage = 1227;
constexpr int32_t kLocationNotFoundMessage = 1228;
constexpr int32_t kLibraryStationMessage = 1229;
constexpr int32_t kDiffuseDerivedMessage = 1230;
constexpr int32_t kCoefficientDerivedMessage = 1231;
constexpr int32_t kUserStationMessage = 1232;
constexpr int32_t kReadErrorMessage = 1233;
constexpr int32_t kNoNumberMessage = 1234;
constexpr int32_t kCutShortMessage = 1237;
constexpr int32_t kValueRefusedMessage = 1235;

// A station coefficient below this is derived.
constexpr float kLeastCoefficient = 0.01f;
// A cached library station whose degree-days are below this is read again
// (PARM holds no station).
constexpr float kLeastDegreeDays = 0.1f;
// A units letter that is neither "I" nor "M" marks a file whose design
// temperature is stored as 21 C minus the temperature.
constexpr float kDesignTemperatureBase = 21.0f;

// RPTTYP while the weather handler runs: it keeps a station in its units.
constexpr int32_t kWeatherHandler = 2;

constexpr int32_t kMetricUnitSystem = 1;
constexpr int32_t kImperialUnitSystem = 2;

int32_t lastLocation = kNoLocation;

bool isBlank(const Chars<20>& text) {
    return text.view().find_first_not_of(' ') == std::string_view::npos;
}

int32_t unitSystem(bool metric) { return metric ? kMetricUnitSystem : kImperialUnitSystem; }

void readFailed(int32_t ioStatus, int32_t location, const Chars<20>& name, int32_t& status) {
    weather::diagnosticMessage(kReadErrorMessage, {ioStatus, location, name});
    status = kStationUnreadable;
}

int32_t readLibraryRecord(int32_t dataUnit, int32_t location) {
    std::array<std::byte, weather::kStoredBytes> record;
    const int32_t status = readDirect(dataUnit, location, record);
    if (status == kIoOk) weather::decodeStation(record);
    return status;
}

void showRefusal(const std::string& line) {
    COREMB(line);
    ROUTSTR(line);
}

// The user weather file named in HFILE1; a field that holds no number, or
// a value no station can have, is shown naming the file (and the field).
int32_t readUserFile(int32_t unit, Chars<20>& name, Chars<20>& regionName, Chars<1>& letter) {
    const weather::UserStation station = weather::parmStation(name, regionName, letter);
    const int32_t status = weather::readUserStation(unit, station);
    const std::string_view file = trimmed(FILNAM.HFILE1.view());
    if (status != kIoOk) {
        const std::string field = weather::unreadableField(unit);
        showRefusal(field.empty() ? composeLine(messageText(kCutShortMessage), {file, status})
                                  : composeLine(messageText(kNoNumberMessage), {file, field, status}));
        return status;
    }
    const std::string refused = weather::refusedValue(station);
    if (refused.empty()) return kIoOk;
    showRefusal(composeLine(messageText(kValueRefusedMessage), {file, refused}));
    return kStationUnreadable;
}

// Library location by number or by name; the data file is read unless the
// location is the one read last and PARM still holds it.
void loadLibraryStation(int32_t dataUnit, int32_t& location, Chars<20>& name, int32_t region,
                        int32_t& status) {
    if (location >= 1) {
        if (location > DIRWTH.NUMCTY || region < 1 || region > DIRWTH.NUMREG) {
            status = kNoSuchLocation;
            weather::diagnosticMessage(kNoSuchLocationMessage, {location});
            return;
        }
        if (location == lastLocation) name = DIRWTHC.CTYNAM(location);
    } else {
        int32_t found = 0;
        for (int32_t i = 1; i <= DIRWTH.NUMCTY && found == 0; ++i) {
            if (DIRWTHC.CTYNAM(i).view() == name.view() && DIRWTH.LOCREG(i) == region) found = i;
        }
        if (found == 0) {
            status = kLocationNotFound;
            weather::diagnosticMessage(kLocationNotFoundMessage, {name});
            return;
        }
        location = found;
    }
    if (location == lastLocation && PARM.DEGDAY >= kLeastDegreeDays) return;
    lastLocation = kNoLocation;
    if (const int32_t io = readLibraryRecord(dataUnit, location); io != kIoOk) {
        readFailed(io, location, name, status);
        return;
    }
    DEVICE.IODFLT(36) = 1;
    SOLMON(1);
    mirrorOrientations();
    DEVICE.IODFLT(37) = 1;
    lastLocation = location;
    name = DIRWTHC.CTYNAM(location);
    const Chars<20>& shown =
        DEVICE.IODFLT(6) != 0 ? DIRWTHC.CTYNMF(location) : DIRWTHC.CTYNAM(location);
    weather::diagnosticMessage(kLibraryStationMessage, {location, shown, PARM.DEGDAY});
}

// The check runs with the unit-system word set to the station's units.
int32_t checkStation(bool metric) {
    const int32_t savedUnitSystem = ECODEA.UNTSYS;
    ECODEA.UNTSYS = unitSystem(metric);
    int32_t bad = 0;
    WTHCHK(bad);
    ECODEA.UNTSYS = savedUnitSystem;
    return bad;
}

// SOLVRT, and the diffuse series and station coefficient when the station
// has none. The fields end in the units IODFLT(36) gives: an imperial
// station goes back to imperial for the weather handler and otherwise
// stays metric, and IODFLT(36) then says so.
void deriveSolarValues(bool metric) {
    if (!metric) CNVRTW(weather::kToMetric);
    int32_t diffuseDerived = 0;
    SUNGEO(diffuseDerived);
    DEVICE.IODFLT(37) = 1;
    DEVICE.IODFLT(33) = diffuseDerived;
    if (diffuseDerived != 0) weather::diagnosticMessage(kDiffuseDerivedMessage, {});
    DEVICE.IODFLT(34) = PARM.WTHCOF < kLeastCoefficient ? 1 : 0;
    if (DEVICE.IODFLT(34) != 0) {
        WTHCOEF(PARM.SOLHOR, PARM.TMPMON, PARM.WTHCOF);
        weather::diagnosticMessage(kCoefficientDerivedMessage, {PARM.WTHCOF});
    }
    if (metric) return;
    if (DEVICE.RPTTYP == kWeatherHandler) {
        CNVRTW(weather::kToImperial);
    } else {
        DEVICE.IODFLT(36) = 1;
    }
}

int32_t regionNamed(const Chars<20>& regionName) {
    for (int32_t i = 1; i <= DIRWTH.NUMREG; ++i) {
        if (DIRWTHC.REGNAM(i).view() == regionName.view()) return i;
    }
    return 0;
}

}  // namespace

void forgetLastLocation() { lastLocation = kNoLocation; }

void LODSTN(int32_t unit, int32_t dataUnit, int32_t& location, Chars<20>& name, int32_t& region,
            int32_t& status) {
    DEVICE.IODFLT(33) = 0;
    DEVICE.IODFLT(34) = 0;
    status = 0;
    bool metric = DEVICE.IODFLT(36) != 0;
    if (DEVICE.IODFLT(10) != 0) lastLocation = kNoLocation;
    if (unit == kDeriveStation) {
        deriveSolarValues(metric);
        return;
    }
    if (unit != kCheckStation && (location >= 1 || !isBlank(name))) {
        loadLibraryStation(dataUnit, location, name, region, status);
        return;
    }
    const bool userFile = unit != kCheckStation;

    Chars<20> regionName = blanks<20>();
    if (userFile) {
        Chars<1> letter = blanks<1>();
        if (const int32_t io = readUserFile(unit, name, regionName, letter); io != kIoOk) {
            readFailed(io, location, name, status);
            return;
        }
        FILNAM.USECTY = name;
        FILNAM.USEPRV = regionName;
        metric = letter(1) != 'I';
        if (letter(1) != 'I' && letter(1) != 'M') PARM.DHDBT = kDesignTemperatureBase - PARM.DHDBT;
        DEVICE.IODFLT(36) = metric ? 1 : 0;
        DEVICE.IODFLT(37) = 0;
        if (DEVICE.RPTTYP == kWeatherHandler) ECODEA.UNTSYS = unitSystem(metric);
        SOLMON(metric ? 1 : 0);
    }

    if (const int32_t bad = checkStation(metric); bad != 0) {
        status = bad;
        if (unit > 0) readFailed(bad, location, name, status);
        return;
    }
    if (!userFile) return;

    region = regionNamed(regionName);
    deriveSolarValues(metric);
    lastLocation = kNoLocation;
    weather::diagnosticMessage(kUserStationMessage, {name, PARM.DEGDAY});
}

}  // namespace ovt

// WTHAND: the house's station in the weather fields of PARM loaded from or
// saved to a user weather file, reported, started empty, checked, derived
// again, and the weather library switched.
#include <algorithm>
#include <array>

#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"
#include "core/services/weather/weather.h"
#include "core/services/weather_functions/weather_functions.h"
#include "core/services/weather_functions/weather_handler.h"

namespace ovt {

namespace {

using weather_handler::HouseLocation;

constexpr int32_t kWeatherHandlerRun = 2;  // RPTTYP while the weather handler runs
constexpr int32_t kMetricSystem = 1;       // unit-system word
constexpr int32_t kImperialSystem = 2;
constexpr int32_t kLoadUserFile = 2;   // LODWTH_FILE
constexpr int32_t kCheckStation = -1;  // LODSTN modes
constexpr int32_t kDeriveStation = -2;
// The region slot of a user-defined station, MAXREG + 1.
constexpr std::size_t kUserRegionSlot = regionSlots;

constexpr int32_t kNewStationNameMessage = 10090;
constexpr int32_t kNewRegionNameMessage = 10091;
constexpr int32_t kCheckingMessage = 10085;
constexpr int32_t kDerivingMessage = 10086;

constexpr std::string_view kSaveDiagnosticFormat =
    "('WtHand Save Weather to-->',A,' USECTY ->',A,' USEPRV ->',A,'  Metric, Done',2L4,A,F8.1)";

// Empty text counts as blank too, since no character other than a space is found in it.
bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// The weather data unit as it stood at the handler's first call.
int32_t keptDataUnit() {
    // Initialised once per process: a later change of LUNTAB(5) is not seen here, so every
    // operation works with the same data unit.
    static const int32_t dataUnit = DEVICE.LUNTAB(5);
    return dataUnit;
}

// Empties the weather fields under placeholder names taken from the message texts. The names also
// go into USECTY and USEPRV, which a later save writes to the file.
void startNewUserStation() {
    RAWCHR.WTHCTY.assign(messageText(kNewStationNameMessage));
    DIRWTHC.REGNAM(kUserRegionSlot).assign(messageText(kNewRegionNameMessage));
    FILNAM.USECTY = RAWCHR.WTHCTY;
    FILNAM.USEPRV = DIRWTHC.REGNAM(kUserRegionSlot);
    for (Array<R4, 12>* series : {&PARM.SOLHOR, &PARM.SOLDIF, &PARM.TMPMON, &PARM.TMPMN2,
                                  &PARM.WNDSPD, &PARM.TDIFM1, &PARM.TDIFM2}) {
        std::fill(series->begin(), series->end(), R4(0.0f));
    }
    std::fill(PARM.SOLVRT.begin(), PARM.SOLVRT.end(), R4(0.0f));
    const std::array<R4, 7> noValues{};
    WTHSCL(noValues);
    REPTCHC.RPTREG = FILNAM.USEPRV;
    // Zeros need no conversion, so the station simply starts as metric; clearing IODFLT(37) marks
    // the emptied SOLVRT as not valid.
    DEVICE.IODFLT(36) = 1;
    DEVICE.IODFLT(37) = 0;
}

// LODWTH answers 0 for success while the handler answers 1, hence the inversion. After a failed
// load house is unchanged, so the location and region the handler began with are stored back.
int32_t loadUserStation(HouseLocation& house) {
    int32_t loaded = 0;
    LODWTH(kLoadUserFile, loaded);
    if (loaded != 0) return 0;
    // Kept for saveStation, which falls back on RPTREG when USEPRV is blank.
    REPTCHC.RPTREG = FILNAM.USEPRV;
    house = {kUserWeatherLocation, weather_handler::kUserFileRegion};
    return 1;
}

// Blank names are filled from the station's name and the report region before writing, and they
// stay filled afterwards. The save's 0 becomes the handler's 1, and any other status becomes 0.
int32_t saveStation() {
    if (isBlank(FILNAM.USECTY.view())) FILNAM.USECTY = RAWCHR.WTHCTY;
    if (isBlank(FILNAM.USEPRV.view())) FILNAM.USEPRV = REPTCHC.RPTREG;
    int32_t saved = 0;
    WTHSAV(FILNAM.HFILE1, saved, DEVICE.IODFLT(36));
    const int32_t status = saved == 0 ? 1 : 0;
    if (diagnosticsOn()) {
        const std::string line =
            composeLine(kSaveDiagnosticFormat,
                        {trimmed(FILNAM.HFILE1.view()), FILNAM.USECTY, FILNAM.USEPRV,
                         format::Value::logical(DEVICE.IODFLT(36) != 0),
                         format::Value::logical(status != 0), "  July Temp=", PARM.TMPMON(7)});
        COREMB(line);
        ROUTSTR(line);
    }
    return status;
}

// The station reader's check (op 9) or derivation (op 10) of the station in PARM.
int32_t checkOrDerive(int32_t op, HouseLocation house) {
    const bool check = op == WTHAND_CHECK;
    ROUTSTR(trimmed(messageText(check ? kCheckingMessage : kDerivingMessage)));
    int32_t status = 0;
    LODSTN(check ? kCheckStation : kDeriveStation, keptDataUnit(), house.location, RAWCHR.WTHCTY,
           house.region, status);
    return status == 0 ? 1 : 0;
}

}  // namespace

}  // namespace ovt

// Runs one operation between reading the house's location and region from RAWDAT and storing them
// back. The operations change them only through house, so a direct write to RAWDAT during the
// switch would be overwritten at the end.
OVT_API void WTHAND(const int32_t& op, int32_t& status) {
    using namespace ovt;
    DEVICE.RPTTYP = kWeatherHandlerRun;
    const int32_t dataUnit = keptDataUnit();
    // Done before the units are read below, because it sets IODFLT(36): a new station thus gets
    // the metric system in UNTSYS within the same call.
    if (op == WTHAND_NEWUSER) startNewUserStation();
    HouseLocation house{RAWDAT.WTHRF, RAWDAT.WTHREG};
    // A house without a library location is handled as one with a user weather file. After a load
    // has stored -13 and -1, for example, a check starts from -13 and 0 and stores those.
    if (house.location <= 0) house = {kUserWeatherLocation, 0};
    ECODEA.UNTSYS = DEVICE.IODFLT(36) != 0 ? kMetricSystem : kImperialSystem;

    switch (op) {
    case WTHAND_LOAD: status = loadUserStation(house); break;
    case WTHAND_SAVE: status = saveStation(); break;
    case WTHAND_REPORT:
        weather_handler::writeWeatherReport(house);
        status = 1;
        break;
    case WTHAND_CHECK:
    case WTHAND_DERIVE: status = checkOrDerive(op, house); break;
    // A switch sets the location to 0, as a number from the previous library need not fit the new
    // one; the region is kept.
    case WTHAND_SETLIB:
        status = weather_handler::switchWeatherLibrary(dataUnit, house, weather_handler::LibraryUse::Default);
        break;
    // The new user station also ends here, its work already done above, so status keeps the
    // caller's value.
    default: break;
    }
    RAWDAT.WTHRF = int16_t(house.location);
    RAWDAT.WTHREG = int16_t(house.region);
}

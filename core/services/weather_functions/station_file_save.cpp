// WTHSAV: the house's station written as a user weather file, under the
// names in use (USECTY, USEPRV).
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/texts/text_store.h"
#include "core/services/weather/user_weather_file.h"
#include "core/services/weather_functions/weather_functions.h"

namespace ovt {

namespace {

constexpr int32_t kCannotCreateMessage = 1083;
constexpr int32_t kWritingMessage = 1084;
constexpr int32_t kWriteErrorMessage = 1357;
constexpr int32_t kWeatherFileLabel = 2;  // RESC16(2) names the weather file in write errors

constexpr int32_t kBlankFileName = 1;

}  // namespace

// Opens the file, then writes the station as one record built from the weather fields and the
// names in use. Each failure ends in a message box and a nonzero status, which saveStation turns
// into the handler's 0.
void WTHSAV(const Chars<256>& fileName, int32_t& status, int32_t metric) {
    // Set before the test so that a blank name returns 1 with no file opened; only the first
    // character is looked at.
    status = kBlankFileName;
    if (fileName(1) == ' ') return;
    const std::string_view name = trimmed(fileName.view());
    const int32_t unit = DEVICE.LUNTAB(4);
    status = openUnit(unit, name, {.status = OpenStatus::Unknown, .access = FileAccess::ReadWrite});
    if (status != kIoOk) {
        COREMB(composeLine(messageText(kCannotCreateMessage), {status}));
        return;
    }
    if (DEVICE.IODFLT(7) != 0) ROUTSTR(composeLine(messageText(kWritingMessage), {name}));

    // The letter states the units and nothing here converts the fields, so metric has to agree
    // with the units they are in; saveStation passes IODFLT(36) for that reason.
    Chars<1> letter{{metric != 0 ? weather::kMetricLetter : weather::kImperialLetter}};
    status = weather::writeUserStationFile(
        unit, weather::parmStation(FILNAM.USECTY, FILNAM.USEPRV, letter));
    if (status != kIoOk) {
        COREMB(composeLine(messageText(kWriteErrorMessage),
                           {REPTCHC.RESC16(kWeatherFileLabel), status}));
    }
}

}  // namespace ovt

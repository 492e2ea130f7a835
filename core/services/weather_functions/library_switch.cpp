// WTHAND_SETLIB: the weather library switched to the directory file named in
// HFILE1. A library that cannot be loaded is reported, and the default
// library (OVTFIL(2) and OVTFIL(4)) is then tried once from the same folder.
// The library that loads becomes the default and is kept in the
// configuration file, unless it is for this session only; when none loads
// the core has no library. The directory reader keeps the directory's path
// in WDRPTH (which house files store) and the data file's beside it.
#include <string>

#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/config/configuration_file.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"
#include "core/services/weather/weather.h"
#include "core/services/weather_functions/weather_handler.h"

namespace ovt::weather_handler {

namespace {

constexpr int32_t kNameTooLongMessage = 1097;
constexpr int32_t kLibraryNotLoadedAlert = 73;
constexpr int32_t kWriteConfiguration = 1;

// Loads the directory `name` of `folder` (searched there first, then along
// the alternate folders); true when the library loaded. A name longer than
// the file-name field is shown with the path it came from, and not loaded.
bool loadLibrary(const Chars<256>& folder, std::string_view name, std::string_view path,
                 int32_t dataUnit, Chars<256>& fullName) {
    if (name.size() > FILNAM.CURFIL(2).size()) {
        const std::string line = composeLine(messageText(kNameTooLongMessage), {path});
        ROUTSTR(line);
        COREMB(line);
        return false;
    }
    FILNAM.CURFIL(2).assign(name);
    Chars<256> searched = folder;
    int32_t status = 0;
    WFDIR(DEVICE.LUNTAB(4), dataUnit, searched.c, fullName.c, status);
    return status == 0;
}

void reportNotLoaded(std::string_view path) {
    DIRWTH.NUMCTY = 0;
    REPTCHC.MSGTXT.assign(path);
    int32_t unused = 0;
    ALERT(kLibraryNotLoadedAlert, -kAlertYesNo, unused);
}

}  // namespace

int32_t switchWeatherLibrary(int32_t dataUnit, HouseLocation& house, LibraryUse use) {
    Chars<256> folder;
    Chars<256> name;
    SPLPTH(FILNAM.HFILE1, folder, name);
    Chars<256> fullName = blanks<256>();
    const std::string path(trimmed(FILNAM.HFILE1.view()));
    bool loaded = loadLibrary(folder, trimmed(name.view()), path, dataUnit, fullName);
    if (!loaded) {
        reportNotLoaded(path);
        const std::string_view fallback = trimmed(FILNAM.OVTFIL(2).view());
        if (!fallback.empty()) {
            FILNAM.CURFIL(4) = FILNAM.OVTFIL(4);
            const std::string fallbackPath =
                std::string(trimmed(folder.view())) + std::string(fallback);
            loaded = loadLibrary(folder, fallback, fallbackPath, dataUnit, fullName);
            if (!loaded) reportNotLoaded(fallbackPath);
        }
    }
    house.location = 0;
    if (!loaded) return 0;
    if (use == LibraryUse::SessionOnly) return 1;
    FILNAM.OVTFIL(2) = FILNAM.CURFIL(2);
    FILNAM.OVTFIL(4) = FILNAM.CURFIL(4);
    int32_t unused = 0;
    CONFIG(kWriteConfiguration, unused);
    return 1;
}

}  // namespace ovt::weather_handler

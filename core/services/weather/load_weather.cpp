// LODWTH: loads the house's station into PARM, from its library location or
// from the user weather file named in HFILE1.
#include <algorithm>
#include <string>

#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/path_helpers.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"
#include "core/services/weather/weather.h"
#include "core/services/weather/weather_lines.h"

namespace ovt {

namespace {

constexpr int32_t kFromUserFile = 2;  // LODWTH_FILE
constexpr int32_t kSearchAlternateFolders = 1;

constexpr int32_t kFileTitleMessage = 10022;  // its first 16 characters title the box
constexpr int32_t kFileMessage = 1078;
constexpr int32_t kFailedMessage = 1410;
constexpr std::size_t kTitleLength = 16;

// The view is taken from HFILE1 again at each call, so the open and the messages use the name
// HFILE1 holds after the folder search, not the one it held before.
std::string_view fileName() { return trimmed(FILNAM.HFILE1.view()); }

// Opens the user weather file named in HFILE1 (searched along the alternate
// folders when it is not where it is named) on the directory unit; the box
// and the routed line report a failure.
void openUserFile(int32_t dirUnit, int32_t& location, int32_t& region, int32_t& status) {
    bool exists = false;
    inquireFileExists(fileName(), exists);
    int32_t searchStatus = 0;
    if (!exists) {
        Chars<256> folder;
        Chars<256> name;
        SPLPTH(FILNAM.HFILE1, folder, name);
        GETFIL(kSearchAlternateFolders, trimmed(name.view()), folder.c, FILNAM.HFILE1.c,
               searchStatus);
        exists = searchStatus == 0;
    }
    if (!exists) {
        // The status is at least kUserWeatherFileMissing, and a larger search status passes
        // through unchanged.
        status = std::max(kUserWeatherFileMissing, searchStatus);
        location = 0;
    } else {
        status = openUnit(dirUnit, fileName(),
                          {.status = OpenStatus::Old, .form = FileForm::Formatted,
                           .access = FileAccess::Read});
        location = kUserWeatherLocation;
        // LODSTN turns to the library whenever the name is not blank, so a name left from an
        // earlier station would keep the file from being read.
        RAWCHR.WTHCTY.blank();
        region = 0;
    }
    std::string title = messageText(kFileTitleMessage);
    // A shorter message is padded with blanks and a longer one cut, so the title is exactly 16
    // characters.
    title.resize(kTitleLength, ' ');
    const std::string format = messageText(kFileMessage);
    if (status != 0) {
        const std::string line = composeLine(format, {title, fileName(), " "});
        COREMB(line);
        ROUTSTR(line);
    } else {
        weather::diagnostic(format, {" ", fileName()});
    }
}

}  // namespace

}  // namespace ovt

OVT_API void LODWTH(const int32_t& op, int32_t& status) {
    using namespace ovt;
    const int32_t dirUnit = DEVICE.LUNTAB(4);
    const int32_t dataUnit = DEVICE.LUNTAB(5);
    // LODSTN takes both numbers by reference and may change them: a library search by name sets
    // the location, a user file sets the region.
    int32_t location = RAWDAT.WTHRF;
    int32_t region = RAWDAT.WTHREG;
    weather::diagnostic("(a,5i3)", {" LodWth IOP=", op, DIRWTH.NUMCTY, location, region});
    const bool fromUserFile = op == kFromUserFile;
    status = 0;
    if (fromUserFile) openUserFile(dirUnit, location, region, status);
    if (status == 0) {
        // LODSTN compares all 20 characters of a name and counts only spaces as blank; a NUL would
        // make an empty name look filled and a library name fail to match.
        std::replace(std::begin(RAWCHR.WTHCTY.c), std::end(RAWCHR.WTHCTY.c), '\0', ' ');
        LODSTN(dirUnit, dataUnit, location, RAWCHR.WTHCTY, region, status);
    }
    if (fromUserFile) {
        closeUnit(dirUnit);
        // WTHPTH changes only after a full load, so after a failure it still names the earlier
        // file.
        if (status == 0) FILNAM.WTHPTH = FILNAM.HFILE1;
    } else {
        FILNAM.USECTY.blank();
        FILNAM.USEPRV.blank();
    }
    if (status != 0) {
        weather::routeMessage(kFailedMessage, {status});
        // The range test comes first because a missing user file leaves location 0, which is no
        // index into the French names.
        const bool french = location > 0 && location <= int32_t(maxLocations) &&
                            DEVICE.IODFLT(6) == 1;
        ROUTSTR(composeLine("(3i5,4h   =,a)",
                            {DIRWTH.NUMCTY, location, region,
                             french ? DIRWTHC.CTYNMF(location) : RAWCHR.WTHCTY}));
    }
    // Both numbers are stored after a failure too: a missing user file leaves WTHRF at 0 and
    // WTHREG as it was.
    RAWDAT.WTHRF = int16_t(location);
    RAWDAT.WTHREG = int16_t(region);
}

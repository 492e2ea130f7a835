// RdUsrWth: the record of a house file that names the house's user weather
// file, and the search for that file.
#include <string>

#include "core/house/reader_steps.h"
#include "core/house/stored_paths.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/files/file_units.h"

namespace ovt {
namespace {

constexpr int32_t kUserWeatherFileMissingAlert = 935;
// Files of the first revisions stored the path in 80 characters.
constexpr int16_t kFirstLongPathRevision = 2;

int32_t readRecord(int32_t unit, Chars<256>& path) {
    path.blank();
    if (RAWDAT.GenDes(63) >= kFirstLongPathRevision) {
        return readItems(unit, path, FILNAM.USECTY, FILNAM.USEPRV);
    }
    Chars<80> shortPath;
    const int32_t status = readItems(unit, shortPath, FILNAM.USECTY, FILNAM.USEPRV);
    if (status == kIoOk) path.assign(shortPath.view());
    return status;
}

// The house falls back to the first location of the library.
void useFirstLocation() {
    RAWDAT.WTHRF = 1;
    RAWCHR.WTHCTY = DIRWTHC.CTYNAM(1);
    RAWDAT.WTHREG = int16_t(DIRWTH.LOCREG(1));
    REPTCHC.MSGTXT.assign(" = " + std::string(trimmed(FILNAM.WTHPTH.view())));
    int32_t answer = 0;
    ALERT(kUserWeatherFileMissingAlert, -kAlertOk, answer);
}

}  // namespace

void RdUsrWth(int32_t unit, int32_t& status) {
    Chars<256> path;
    status = readRecord(unit, path);
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,2i6,1x,a)",
                            {" GenDes 63 =>", RAWDAT.GenDes(63), status, trimmed(path.view())}));
    }
    if (status != kIoOk) return;

    FILNAM.WTHPTH = path;
    Chars<256> found;
    if (findStoredFile(path.view(), unitFileName(unit), found)) {
        FILNAM.WTHPTH = found;
    } else {
        useFirstLocation();
    }
}

}  // namespace ovt

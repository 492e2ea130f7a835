/*
 * Loads the weather directory a house names and falls back once to the default one. Both attempts
 * go through one helper, which reports its own failure, so a user may see two alerts before the
 * switch gives up.
 */
#include "core/house/library_switch.h"

#include <string>

#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"
#include "core/services/weather/weather.h"

namespace ovt {
namespace {

constexpr std::size_t kMaxDirectoryName = 32;
constexpr int32_t kNameTooLongMessage = 1097;
constexpr int32_t kLibraryNotLoadedAlert = 73;
constexpr int kDirectoryChannel = 4;  // LUNTAB entries
constexpr int kDataChannel = 5;

// One attempt; the search for the directory starts in `from`.
bool loadDirectory(std::string_view name, const Chars<256>& from) {
    // WFDIR takes plain character buffers, so it is handed a copy; the caller's folder stays
    // intact for the second attempt.
    Chars<256> folder = from;
    const std::string path = std::string(trimmed(folder.view())) + std::string(name);
    // A name of 32 characters passes; one of 33 gets its own message without a call to WFDIR, then
    // falls through to the failure steps below.
    if (name.size() > kMaxDirectoryName) {
        const std::string line = composeLine(messageText(kNameTooLongMessage), {path});
        ROUTSTR(line);
        COREMB(line);
    } else {
        FILNAM.CURFIL(2).assign(name);
        Chars<256> opened;
        opened.blank();
        int32_t status = 0;
        WFDIR(DEVICE.LUNTAB(kDirectoryChannel), DEVICE.LUNTAB(kDataChannel), folder.c, opened.c, status);
        if (status == 0) {
            FILNAM.WDRPTH = opened;
            return true;
        }
    }
    // Reached by both kinds of failure. The city count is zeroed so that no cities of an earlier
    // directory still count as loaded.
    DIRWTH.NUMCTY = 0;
    REPTCHC.MSGTXT.assign(path);
    int32_t answer = 0;
    ALERT(kLibraryNotLoadedAlert, -kAlertYesNo, answer);
    return false;
}

}  // namespace

void switchLibraryForHouse(int32_t& switched) {
    Chars<256> path = FILNAM.HFILE1;
    Chars<256> folder, name;
    SPLPTH(path, folder, name);
    // Cleared before the first attempt, so it is 0 whatever the outcome.
    RAWDAT.WTHRF = 0;
    switched = loadDirectory(trimmed(name.view()), folder) ? 1 : 0;
    if (switched != 0 || trimmed(FILNAM.OVTFIL(2).view()).empty()) return;
    // Only the fallback sets CURFIL(4), and it does so before loading; the first attempt leaves
    // that entry alone.
    FILNAM.CURFIL(4) = FILNAM.OVTFIL(4);
    switched = loadDirectory(trimmed(FILNAM.OVTFIL(2).view()), folder) ? 1 : 0;
}

}  // namespace ovt

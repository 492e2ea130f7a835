/*
 * Derives the log's path from the house file's, opens the log there and closes it again. The unit
 * number is read from LUNTAB(4) at each use, so the close reaches the unit that was opened only
 * while that entry stays unchanged.
 */
#include "core/house/import_log.h"

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kLogNotOpenedMessage = 1013;
constexpr std::string_view kDefaultLogName = "ImportHF.Txt";
constexpr std::string_view kLogExtension = "Txt";

int32_t importUnit() { return DEVICE.LUNTAB(4); }

}  // namespace

std::string importLogPath(std::string_view houseFile) {
    Chars<256> path;
    path.assign(houseFile);
    Chars<256> folder;
    Chars<256> name;
    SPLPTH(path, folder, name);
    const std::string_view fileName = trimmed(name.view());
    std::string log(trimmed(folder.view()));
    // The dot must be the fourth character from the end, and cutting three characters keeps it:
    // "Old.hse" gives "Old." and then "Old.Txt". A name such as "Old.house" fails the test and
    // takes the default name.
    if (fileName.size() >= 4 && fileName[fileName.size() - 4] == '.') {
        log += std::string(fileName.substr(0, fileName.size() - 3)) + std::string(kLogExtension);
    } else {
        log += kDefaultLogName;
    }
    return log;
}

bool openImportLog(std::string& path) {
    path = importLogPath(trimmed(FILNAM.HFILE1.view()));
    const int32_t status = openUnit(importUnit(), path, FileOpen{});
    // LO is set before the status is tested, so it names the import unit after a failed open too.
    DEVICE.LO = importUnit();
    if (status == kIoOk) return true;
    const std::string text = composeLine(messageText(kLogNotOpenedMessage), {path, status});
    ROUTSTR(text);
    COREMB(text);
    return false;
}

void closeImportLog() { closeUnit(importUnit()); }

}  // namespace ovt

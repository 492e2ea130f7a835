/*
 * Loads the house named in HFILE1, then picks the follow-up from the version number in IVERRD. The
 * load comes first because the log, the listing and the adjustments all work on the records it
 * fills. Word 25 is raised only around an interactive load and cleared before the result is looked
 * at, so a failed load does not leave it set. IMPORTDHF passes the interactive program on to
 * IMPORTHDF, so its own conversion step serves other hosts only.
 */
#include "core/house/import.h"

#include <string>

#include "core/house/house_file_handler.h"
#include "core/house/import_adjustments.h"
#include "core/house/import_listing.h"
#include "core/house/import_log.h"
#include "core/house/older_house_conversion.h"
#include "core/house/reader_steps.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kLastOlderVersion = 799;
constexpr int32_t kImportedFileMessage = 1911;
constexpr int32_t kCurrentFileMessage = 1012;
constexpr std::string_view kImportSwitchFile = "Import.OVT";

bool interactive() { return DEVICE.IODFLT(23) == kInteractiveProgram; }
std::string_view houseFile() { return trimmed(FILNAM.HFILE1.view()); }

void reportLoad(std::string_view label, int32_t ok) {
    if (!diagnosticsOn()) return;
    const std::string text = composeLine("(a,a,a,L4,2i5)", {label, houseFile(), " Done is.",
                                                            format::Value::logical(ok != 0), RAWDAT.GenDes(86),
                                                            RAWDAT.GenDes(78)});
    ROUTSTR(text);
    COREMB(text);
}

// A file of the current generations needs no conversion: its log only
// names it.
void logCurrentFile(int32_t& ok) {
    std::string path;
    // The house is loaded by now, yet the import still counts as failed when its log cannot be
    // opened.
    if (!openImportLog(path)) {
        ok = 0;
        return;
    }
    writeFormatted(DEVICE.LO, messageText(kImportedFileMessage), {houseFile()});
    writeFormatted(DEVICE.LO, "(a)", {trimmed(messageText(kCurrentFileMessage))});
    closeImportLog();
}

// The switch file of the home folder, looked up for each import.
bool importSwitchPresent() {
    bool exists = false;
    // The name is joined straight onto HOMDIR, so the folder text has to end with its own
    // separator.
    inquireFileExists(std::string(trimmed(FILNAM.HOMDIR.view())) + std::string(kImportSwitchFile), exists);
    return exists;
}

}  // namespace

}  // namespace ovt

using namespace ovt;

void IMPORTHDF(int32_t& ok) {
    ok = 0;
    if (interactive()) DEVICE.IODFLT(25) = 1;
    if (diagnosticsOn()) ROUTSTR(composeLine("(a,i5)", {"ImportHDF Start->", DEVICE.IODFLT(23)}));
    HSEHND(HSEHND_LOAD, ok);
    DEVICE.IODFLT(25) = 0;
    reportLoad("HDF Import Legacy file -->", ok);
    if (ok == 0) return;
    // Version 799 still takes the older path; 800 is the first to get the short log.
    if (DEVICE.IVERRD > kLastOlderVersion) {
        logCurrentFile(ok);
        return;
    }
    RAWCHR.PreviousFileID.blank();
    if (interactive()) FixPrv(0);
    std::string path;
    if (!openImportLog(path)) {
        ok = 0;
        return;
    }
    // Set before IMPLST, which prints this path in the listing.
    FILNAM.IMPPTH.assign(path);
    IMPLST();
    closeImportLog();
    if (interactive()) {
        IMPADJ();
    } else {
        RAWDAT.GenDes(86) = int16_t{0};
    }
}

void IMPORTDHF(int32_t& ok) {
    ok = 0;
    if (interactive()) {
        DEVICE.IODFLT(25) = 1;
        // IMPORTHDF raises word 25 again itself and clears it after its load, so nothing is left
        // raised here.
        IMPORTHDF(ok);
        return;
    }
    HSEHND(HSEHND_LOAD, ok);
    DEVICE.IODFLT(25) = 0;
    reportLoad(" DHF Import Legacy file -->", ok);
    if (ok == 0) return;
    if (DEVICE.IVERRD > kLastOlderVersion) {
        logCurrentFile(ok);
        return;
    }
    if (!convertOlderHouse(importSwitchPresent())) ok = 0;
}

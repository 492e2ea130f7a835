/*
 * Readies a just-loaded house for a multi-case run by handing the upgrade or base case to
 * LV8IMPORT, once GenDes(86) shows a model to make it from. IODFLT(23) tells the interactive
 * program from other hosts, whose files skip that test and the base-case step.
 */
#include "core/runs/case_runs/case_choice.h"

#include "core/records/device.h"
#include "core/records/qem001.h"
#include "core/records/rawdat.h"
#include "core/runs/case_runs/case_runs.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {

namespace {

constexpr int32_t kNoQuickEntryModel = 2062;

}  // namespace

bool casesCanBeMade(std::string_view path) {
    if (DEVICE.IODFLT(23) != kInteractiveProgram || RAWDAT.GenDes(86) > 0) return true;
    COREMB(composeLine(messageText(kNoQuickEntryModel), {path}));
    return false;
}

bool makeCaseCurrent(int32_t k, std::string_view path, bool upgrade, BaseCaseFailure onBaseFailure) {
    if (!casesCanBeMade(path)) return false;
    int32_t status = 0;
    if (upgrade) {
        // The same count by which LV8IMPORT_LOAD answers 2 instead of 1.
        if (QEM001.QemOpt(66) < 1) {
            COREMB(composeLine("(i4,2a,L4,a)", {k, " Loaded = ", path, format::Value::logical(true),
                                               " Program error: Upgrade case needed, but NOT AVAILABLE"}));
            return false;
        }
        LV8IMPORT(LV8IMPORT_UPG, status);
        return status == 0;
    }
    if (DEVICE.IODFLT(23) != kInteractiveProgram) return true;
    LV8IMPORT(LV8IMPORT_BASE, status);
    // Ignored excuses a failed base case alone; a failed upgrade case has already answered false
    // above.
    return status == 0 || onBaseFailure == BaseCaseFailure::Ignored;
}

}  // namespace ovt

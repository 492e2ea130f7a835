/*
 * Carries out the host's clear, load, save and list requests on the core's fuel-cost table. HFILE1
 * names the file to load or save and titles the listing. Load, save and list answer 1 or 0 in
 * status, and the reason for a failed save goes to a message box or an alert.
 */
#include "core/services/fuel/fuelhand.h"

#include <string>
#include <vector>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/fuel/cost_file_form.h"
#include "core/services/fuel/fuel_listing.h"
#include "core/services/fuel/fuel_load.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kWriteFailedMessage = 1041;
constexpr int32_t kWriteFailedAlert = 263;
constexpr int32_t kNothingToSaveStatus = 99;

void clearTable() {
    // Has to come first: emptyTable stops at the capacity, so an NMAXFUEL of 40 would leave blocks
    // 41 to 80 filled.
    FUELC01.NMAXFUEL = kBlockCapacity;
    emptyTable();
}

int32_t loadTable() {
    // A copy, because FuelLD overwrites its argument with the path it finds and stores it in
    // HFILE1 only when the load succeeds.
    Chars<256> name = FILNAM.HFILE1;
    int32_t ok = 0;
    FuelLD(name, 0, ok);
    if (ok != 0) {
        FUELC01.FCFLdd = 1;
        FUELC02.FCFiln = FILNAM.HFILE1;
    }
    return ok;
}

// Blocks with an id, in table order: a block without one cannot be picked.
std::vector<int32_t> blocksWithIds() {
    std::vector<int32_t> which;
    for (int32_t g = 1; g <= tableCount(); ++g) {
        if (!trimmed(FUELC02.FuelID(g).view()).empty()) which.push_back(g);
    }
    return which;
}

// 1 when saved, else 0. Nothing to save leaves the file as it was.
int32_t saveTable() {
    const std::string_view name = trimmed(FILNAM.HFILE1.view());
    const std::vector<int32_t> which = blocksWithIds();
    if (which.empty()) {
        COREMB(composeLine(messageText(kCostFileReadFailed), {name, kNothingToSaveStatus, -1}));
        return 0;
    }
    const CostFileSave saved = saveCostFile(DEVICE.LUNTAB(4), name, tableBlocks(), which);
    if (!saved.opened) {
        COREMB(composeLine(messageText(kCostFileNotRead), {name}));
        return 0;
    }
    if (saved.status != 0) {
        // Filled before the call, since ALERT's arguments carry numbers and not this text.
        REPTCHC.MSGTXT.assign(composeLine(messageText(kWriteFailedMessage), {saved.status}));
        int32_t answer = 0;
        ALERT(kWriteFailedAlert, -kAlertOk, answer);
        return 0;
    }
    if (DEVICE.IODFLT(7) != 0) routeBlockCount();
    return 1;
}

}  // namespace
}  // namespace ovt

void FUELHAND(const int32_t& op, int32_t& status) {
    using namespace ovt;
    DEVICE.RPTTYP = kFuelReportKind;
    switch (op) {
    case FUELHAND_CLEAR: clearTable(); break;
    case FUELHAND_LOAD: status = loadTable(); break;
    case FUELHAND_SAVE: status = saveTable(); break;
    case FUELHAND_LIST: status = listTable(); break;
    // Clear and unknown operations leave status as the caller passed it, so it tells nothing about
    // them. RPTTYP is still set to the done kind below.
    default: break;
    }
    DEVICE.RPTTYP = kHandlerDoneReportKind;
}

// MEMTRAN: the dispatcher of the case memory by operation number.
#include "core/cases/memtran.h"

#include "core/cases/case_memory_steps.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"

OVT_API void MEMTRAN(const int32_t& op, int32_t& status) {
    using namespace ovt;
    using namespace ovt::case_memory;
    status = 0;
    switch (op) {
    case MEMTRAN_SAVBASE: saveCase(kBaseSlot); return;
    case MEMTRAN_SAVUPG: saveCase(kUpgradeSlot); return;
    case MEMTRAN_GETBASE: restoreCase(kBaseSlot); return;
    case MEMTRAN_GETUPG:
        restoreCase(kUpgradeSlot);
        // Must follow the restore, which would otherwise overwrite the house's fields taken from
        // the base image.
        takeHouseFieldsFromBase();
        return;
    case MEMTRAN_FLAGS: flagMeasures(false); return;
    case MEMTRAN_FLAGS0: flagMeasures(true); return;
    default: break;
    }
    // Operation 19 becomes measure 9, the windows of facade 3. Operations 7 to 11 lie between the
    // two groups and fall through to the message and the error status.
    if (op >= MEMTRAN_FLATCEIL && op <= MEMTRAN_SETPOINT) {
        applyMeasure(op - kMeasureOperationOffset);
        return;
    }
    COREMB(composeLine("(a,i3)", {" MEMTRAN Boo call #", op}));
    status = kUnknownCaseOperation;
}

// Messages by number: GETSTR and the lookups built on it.
#include <algorithm>
#include <array>

#include "core/records/reptch.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/lookup.h"
#include "core/services/texts/text_records.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

void reportMissingMessage(int32_t number) {
    const std::string line = composeLine("(a,I8)", {" GetStr ? # ", number});
    ROUTSTR(line);
    COREMB(line);
}

void reportUnreadRecord(int32_t record) {
    const std::string line = composeLine("(a,i10)", {" String not found", record});
    ROUTSTR(line);
    COREMB(line);
    ABTERM(0);
}

}  // namespace

// NUMSTR is 0 from the moment LODRES starts reading the index until LODLANG has accepted both
// files, so messages requested in between come from the built-in table.
bool textsLoaded() { return REPTCH.NUMSTR >= 2; }

void GETSTR(int32_t number) {
    if (!textsLoaded()) {
        int32_t length = 0;
        DFLSTR(number, length);
        REPTCH.MSGLEN = length;
        return;
    }
    const int32_t slot = texts::messageSlot(number);
    if (slot == 0) {
        reportMissingMessage(number);
        ABTERM(0);
        // When ABTERM returns, the caller gets an empty message instead of the one fetched before.
        REPTCHC.MSGTXT.blank();
        REPTCH.MSGLEN = 0;
        return;
    }
    // Built apart: reporting a failed read fetches messages of its own.
    Chars<640> text;
    texts::copyEntry(REPTCH.STRREC(slot), REPTCH.STRCOL(slot), REPTCH.STRLEN(slot), text.c,
                     reportUnreadRecord);
    REPTCHC.MSGTXT = text;
    // Set after the copy, since a message fetched while reporting a failed read leaves its own
    // length in MSGLEN.
    REPTCH.MSGLEN = REPTCH.STRLEN(slot);
}

std::string messageText(int32_t number) {
    GETSTR(number);
    // MSGLEN may come from DFLSTR as well as from the index; the clamp keeps the copy inside
    // MSGTXT.
    const int32_t length = std::clamp<int32_t>(REPTCH.MSGLEN, 0, int32_t(REPTCHC.MSGTXT.size()));
    return std::string(REPTCHC.MSGTXT.view().substr(0, length));
}

}  // namespace ovt

void CANGETSTR(const int32_t& number, int32_t& index) {
    index = 0;
    // These cases give 0 without a report. A missing positive number is reported below but, unlike
    // in GETSTR, ABTERM is not called.
    if (!ovt::textsLoaded() || number < 1) return;
    index = ovt::texts::messageSlot(number);
    if (index == 0) ovt::reportMissingMessage(number);
}

// Selection lists by number: list entries and their items, with one level
// of continuation for lists of more than 23 items.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/records/reptch.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/format/format.h"
#include "core/services/texts/list_entry.h"
#include "core/services/texts/lookup.h"
#include "core/services/texts/memory_lists.h"
#include "core/services/texts/text_records.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

// Items 1..23 of a long list are its own; item 24 names the continuation.
constexpr int32_t kOwnItems = 23;
constexpr int32_t kContinuationItem = 24;
constexpr int32_t kUnreadableContinuation = 9025;

void reportBoth(const std::string& line) {
    ROUTSTR(line);
    COREMB(line);
}

void reportUnreadRecord(int32_t record) {
    COREMB(composeLine("(a,i10)", {" String not found", record}));
    ABTERM(0);
}

void fetchMemoryList(int32_t number, int32_t slot) {
    const int32_t first = REPTCH.QUECOL(slot);
    const int32_t last = REPTCH.QUELEN(slot) + first - 1;
    if (first < 1 || first > last || last > texts::kVirtualMemorySize) {
        reportBoth(composeLine("(a,5i5)", {" Virtual error ", number, slot, first, last}));
        ABTERM(0);
        return;
    }
    REPTCHC.LSTTXT.assign(texts::virtualMemory(first, last));
}

// False, after reporting it and setting the label to the failure text, when
// the numbers of the list entry in LSTTXT could not be read.
bool headerRead(int32_t status, int32_t list, Chars<64>& label) {
    if (status == 0) return true;
    COREMB(composeLine("(2a,2i9)", {"FATAL ERROR in GETTGL, trying to read ZeMnLo =",
                                    REPTCHC.LSTTXT.view().substr(0, 20), status, list}));
    label.assign("FATAL ERROR in GETTGL");
    return false;
}

// Fetches list |list| and reads its header.
bool fetchListHeader(int32_t list, Chars<64>& label) {
    GETQUE(std::abs(list));
    return headerRead(texts::readListHeader(REPTCHC.LSTTXT.view()), list, label);
}

// Item `item` of the list whose header was just read; an item outside the
// list is answered with item 1.
void pickItem(int32_t list, int32_t& item, Chars<64>& label) {
    const std::string_view entry = REPTCHC.LSTTXT.view();
    if (!headerRead(texts::readItemEnds(entry), list, label)) return;
    label.blank();
    const int32_t count = texts::headerItemCount();
    if (item < 1 || item > count) item = 1;
    if (count >= 1) label.assign(texts::listItem(entry, item).substr(0, texts::kMaxLabel));
}

// The continuation list named by item 24 of `list`; 0 after reporting that
// it cannot be read.
int32_t continuationOf(int32_t list, int32_t item, Chars<64>& label, std::string_view format) {
    int32_t at = kContinuationItem;
    GETTG1(std::abs(list), at, label);
    int32_t next = 0;
    const int32_t status = format::read(label.view(), "(10x,i5)", {next});
    if (status == 0 && next >= 1) return next;
    reportBoth(composeLine(format, {list, item, trimmed(label.view()), status}));
    ABTERM(kUnreadableContinuation);
    return 0;
}

}  // namespace

void GETQUE(int32_t number) {
    const int32_t slot = texts::listSlot(number);
    REPTCH.LSTIDX = slot;
    if (slot == 0) {
        reportBoth(composeLine(
            "(' String List NOT FOUND in ResourceFile ',A1,' ---> List #',I7,' NaxQue, MaxQue',2I7)",
            {"\r", number, REPTCH.NaxQue, REPTCH.MaxQue}));
        ABTERM(0);
        REPTCHC.LSTTXT.blank();
        return;
    }
    if (slot > REPTCH.NaxQue) return fetchMemoryList(number, slot);
    // Built apart: reporting a failed read fetches messages of its own.
    Chars<1024> entry;
    texts::copyEntry(REPTCH.QUEREC(slot), REPTCH.QUECOL(slot), REPTCH.QUELEN(slot), entry.c,
                     reportUnreadRecord);
    REPTCHC.LSTTXT = entry;
}

void GETTG1(int32_t list, int32_t& item, Chars<64>& label) {
    if (!fetchListHeader(list, label)) return;
    if (list < 1) {
        item = REPTCH.ZeMnLo(1);
        return;
    }
    pickItem(list, item, label);
}

void GETTGL(int32_t list, int32_t& item, Chars<64>& label) {
    if (!fetchListHeader(list, label)) return;
    const bool continued = REPTCH.ZeMnLo(1) > kOwnItems;
    if (list < 1) {
        if (!continued) {
            item = REPTCH.ZeMnLo(1);
            return;
        }
        const int32_t next = continuationOf(
            list, item, label,
            "(' Program Error in GETTGL-1',2I5,'  Reading PRMT=',A,' Err=',I9)");
        if (next == 0) return;
        int32_t count = 0;
        GETTG1(-next, count, label);
        item = count + kOwnItems;
        return;
    }
    if (item > kOwnItems && continued) {
        const int32_t next = continuationOf(
            list, item, label,
            "(' Program Error in GETTGL-2',2I5,'  Reading PRMT=',A,' Err=',I9)");
        if (next == 0) return;
        int32_t inner = item - kOwnItems;
        GETTG1(next, inner, label);
        item = inner + kOwnItems;
        return;
    }
    pickItem(list, item, label);
}

std::string listItemText(int32_t list, int32_t item) {
    Chars<64> label;
    GETTGL(list, item, label);
    return std::string(trimmed(label.view()));
}

}  // namespace ovt

void CANGETZQU(const int32_t& number, int32_t& index) {
    index = number < 1 ? 0 : ovt::texts::listSlot(number);
}

#include "core/services/texts/memory_lists.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/records/reptch.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/format/format.h"
#include "core/services/texts/list_entry.h"
#include "core/services/texts/text_store.h"

namespace ovt::texts {
namespace {

std::array<char, kVirtualMemorySize> virmem;

struct Span {
    int32_t first, length;
};

int32_t listSlots() { return std::min<int32_t>(REPTCH.MaxQue, int32_t(REPTCH.QUENUM.count)); }
int32_t fileLists() { return std::max<int32_t>(REPTCH.NaxQue, 0); }
bool inUse(int32_t slot) { return REPTCH.QUENUM(slot) != 0; }

int32_t firstFreeSlot() {
    for (int32_t j = fileLists() + 1; j <= listSlots(); ++j) {
        if (!inUse(j)) return j;
    }
    return 0;
}

// The lowest VIRMEM position from which `length` characters overlap no list
// in use; 0 when there is no such room.
int32_t freeRoom(int32_t length) {
    std::vector<Span> used;
    for (int32_t j = fileLists() + 1; j <= listSlots(); ++j) {
        if (inUse(j)) used.push_back({REPTCH.QUECOL(j), REPTCH.QUELEN(j)});
    }
    std::sort(used.begin(), used.end(), [](Span a, Span b) { return a.first < b.first; });
    int32_t start = 1;
    for (const Span& s : used) {
        if (s.first - start >= length) break;
        start = std::max(start, s.first + s.length);
    }
    return start + length - 1 <= kVirtualMemorySize ? start : 0;
}

// One more than the highest list number in use, so that every list keeps a
// number of its own.
int32_t nextListNumber() {
    int32_t highest = fileLists() >= 1 ? int32_t(REPTCH.QUENUM(fileLists())) : 0;
    for (int32_t j = fileLists() + 1; j <= listSlots(); ++j) {
        highest = std::max<int32_t>(highest, std::abs(REPTCH.QUENUM(j)));
    }
    return highest + 1;
}

// The list entry of the labels: header, end columns, then the labels
// without their trailing blanks.
std::string listEntry(std::span<const Chars<64>> labels) {
    const int32_t count = int32_t(labels.size());
    std::string items;
    std::vector<format::Value> header{count, 0, 0, 0, 0};
    for (const Chars<64>& label : labels) {
        items += trimmed(label.view());
        header.emplace_back(int32_t(4 * count + 20 + items.size()));
    }
    const format::Output written = format::write("(29i4)", header);
    return (written.records.empty() ? std::string() : written.records.front()) + items;
}

void refuse(std::string_view why) {
    COREMB(why);
    ABTERM(0);
}

}  // namespace

std::string_view virtualMemory(int32_t first, int32_t last) {
    return std::string_view(virmem.data(), virmem.size()).substr(first - 1, last - first + 1);
}

void clearVirtualMemory() { virmem.fill(' '); }

}  // namespace ovt::texts

namespace ovt {

void SetQue(int32_t& number, std::span<const Chars<64>> labels) {
    using namespace texts;
    number = 0;
    const int32_t slot = firstFreeSlot();
    if (slot == 0) return refuse(" Virtual memory FULL @SetQue1");
    // A list entry describes at most 24 items and is read into LSTTXT whole.
    const std::string entry = listEntry(labels);
    if (labels.size() > std::size_t(kMaxListItems) || entry.size() > REPTCHC.LSTTXT.size()) {
        return refuse(composeLine("(a,2i6)", {" Virtual list too long @SetQue",
                                              int32_t(labels.size()), int32_t(entry.size())}));
    }
    const int32_t start = freeRoom(int32_t(entry.size()));
    if (start == 0) return refuse(" Virtual memory FULL @SetQue2");
    number = nextListNumber();
    REPTCH.QUENUM(slot) = number;
    REPTCH.QUECOL(slot) = start;
    REPTCH.QUELEN(slot) = int32_t(entry.size());
    std::copy(entry.begin(), entry.end(), virmem.begin() + start - 1);
}

}  // namespace ovt

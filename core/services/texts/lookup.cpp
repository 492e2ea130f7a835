#include "core/services/texts/lookup.h"

#include <algorithm>
#include <cstdlib>

#include "core/records/reptch.h"

namespace ovt::texts {
namespace {

// Slots in use never exceed a table's room, whatever a count holds.
template <typename Table>
int32_t within(const Table& table, int32_t count) {
    return std::min<int32_t>(count, int32_t(table.count));
}

// Binary search of slots 1..count of an ascending number table.
template <typename Table>
int32_t ascendingSlot(const Table& table, int32_t count, int32_t number) {
    int32_t lo = 1, hi = within(table, count);
    while (lo <= hi) {
        const int32_t mid = (lo + hi) / 2;
        if (table(mid) == number) return mid;
        if (table(mid) > number) hi = mid - 1;
        else lo = mid + 1;
    }
    return 0;
}

}  // namespace

int32_t messageSlot(int32_t number) {
    return ascendingSlot(REPTCH.STRNUM, REPTCH.NUMSTR, number);
}

int32_t listSlot(int32_t number) {
    if (const int32_t slot = ascendingSlot(REPTCH.QUENUM, REPTCH.NaxQue, number)) return slot;
    // Freed slots (number 0) may lie between lists in use: search them all.
    const int32_t slots = within(REPTCH.QUENUM, REPTCH.MaxQue);
    for (int32_t j = std::max<int32_t>(REPTCH.NaxQue, 0) + 1; j <= slots; ++j) {
        if (REPTCH.QUENUM(j) != 0 && std::abs(REPTCH.QUENUM(j)) == number) return j;
    }
    return 0;
}

}  // namespace ovt::texts

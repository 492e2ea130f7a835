/*
 * Reads and writes section values in RAWDAT by section type. The type is first mapped to a row,
 * and an invalid row or entry reads as 0 and ignores writes.
 */
#include "core/codes/section_data.h"

#include <algorithm>

#include "core/records/condat.h"
#include "core/records/rawdat.h"

namespace ovt {

namespace {
constexpr int32_t kLastSlotType = 18;
constexpr int32_t kRowOfSlot18 = 11;
}  // namespace

int32_t sectionDataIndex(int32_t type) {
    // Types above 18 share the row of 18, which is fixed here instead of coming from SectSlot.
    const int32_t c = std::min(type, kLastSlotType);
    if (c < 1) return 0;
    return c == kLastSlotType ? kRowOfSlot18 : CONDAT.SectSlot(c).get();
}

namespace {
bool hasDatum(int32_t j, int32_t n) { return j >= 1 && j <= 11 && n >= 1 && n <= static_cast<int32_t>(maxEntries); }
}  // namespace

float sectionDatum(int32_t type, int32_t n) {
    const int32_t j = sectionDataIndex(type);
    return hasDatum(j, n) ? RAWDAT.SectAD(j, 1, n).get() : 0.0f;
}

void setSectionDatum(int32_t type, int32_t n, float value) {
    const int32_t j = sectionDataIndex(type);
    if (hasDatum(j, n)) RAWDAT.SectAD(j, 1, n) = value;
}

}  // namespace ovt

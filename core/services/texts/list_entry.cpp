/*
 * Cuts items out of a list entry through the shared ZeMnLo: header first, then end columns, then
 * items, all from the same entry, since reading another list in between replaces the numbers.
 */
#include "core/services/texts/list_entry.h"

#include <algorithm>
#include <vector>

#include "core/records/reptch.h"
#include "core/services/format/format.h"

namespace ovt::texts {

int32_t readListHeader(std::string_view entry) {
    auto& z = REPTCH.ZeMnLo;
    return format::read(entry, "(5i4)", {z(1), z(2), z(3), z(4), z(5)});
}

int32_t headerItemCount() { return std::clamp<int32_t>(REPTCH.ZeMnLo(1), 0, kMaxListItems); }

int32_t readItemEnds(std::string_view entry) {
    std::vector<format::Target> ends;
    for (int32_t k = 1; k <= headerItemCount(); ++k) ends.emplace_back(REPTCH.ZeMnLo(k + 5));
    const std::string_view records[] = {entry};
    return format::read(records, "(20x,24i4)", ends);
}

std::string_view listItem(std::string_view entry, int32_t k) {
    // With 3 items the first starts at column 33; a later one starts right after its predecessor's
    // end.
    const int32_t first = k == 1 ? 4 * headerItemCount() + 21 : REPTCH.ZeMnLo(k + 4) + 1;
    const int32_t last = std::min<int32_t>(REPTCH.ZeMnLo(k + 5), int32_t(entry.size()));
    if (first < 1 || last < first) return {};
    return entry.substr(first - 1, last - first + 1);
}

}  // namespace ovt::texts

// The coverages the basement page offers a basement's walls and slab
// (QemOpt(7) 1 to 6): inside, the four of concrete walls' list, wood walls
// not the fourth (above grade only), nor outside below grade only over a
// concrete floor; concrete walls insulated on both sides in the pairs the
// page's slab coverage rule keeps, over a slab coverage of the list that
// rule shows them. A house holding another combination opens on the page
// moved, so a host's description that gives one is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/export.h"

namespace ovt::qem {

// For a house whose description's lines are in the model: the reason,
// naming the lines that give the combination, when the basement page does
// not offer it. `optionLines` holds the line that gives each QemOpt(1..256)
// (0: none). A combination the description gives no line of (the library
// record's or the default house's) is left to the calculation, which takes
// the nearest foundation set.
std::optional<std::string> basementCoverageRefusal(const int32_t* optionLines);

}  // namespace ovt::qem

// For a host's quick-entry description whose lines are in the model: 1 when
// the basement's coverages are a combination the basement page does not
// offer, with the reason naming the lines in the 512 characters of `text`;
// 0, with `text` blank, otherwise. `optionLines` as above.
inline constexpr int kCoverageRefusalSize = 512;
OVT_API int32_t OvtQuickBasementCoverageRefusal(const int32_t* optionLines, char* text);

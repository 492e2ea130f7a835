// Reading a list entry: a header of five 4-column integers (the item count
// first), the end column of each item in 4-column fields from column 21, and
// the items themselves from column 4 x count + 21. The numbers read go into
// ZeMnLo of REPTCH, the header of the last list parsed.
#pragma once

#include <cstdint>
#include <string_view>

namespace ovt::texts {

inline constexpr int32_t kMaxListItems = 24;
inline constexpr std::size_t kMaxLabel = 64;

// Reads the five header numbers into ZeMnLo(1..5); the read status.
int32_t readListHeader(std::string_view entry);

// The item count of the header just read, limited to the 24 items an entry
// can describe.
int32_t headerItemCount();

// Reads the end columns of the header's items into ZeMnLo(6..); the status.
int32_t readItemEnds(std::string_view entry);

// Item k (1 .. headerItemCount()) of the entry, as far as the entry holds it;
// empty when its columns are out of order.
std::string_view listItem(std::string_view entry, int32_t k);

}  // namespace ovt::texts

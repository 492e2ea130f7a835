// List entries as the text file holds them: a header of five 4-column
// numbers (the item count, then four zeros), the end column of each item in
// 4-column fields from column 21, then the items from column 4 x count + 21.
// A list of more than 24 items keeps its first 23 and, as item 24, the
// number of a continuation list (columns 11-15) that holds the rest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ovt::texts_tool {

inline constexpr int32_t kOwnItems = 23;        // items a continued list keeps
inline constexpr int32_t kMaxContinuedItems = 2 * kOwnItems + 1;  // one level of continuation
inline constexpr int32_t kMaxContinuationList = 99999;             // five columns

// The entry text of a list of 1 to 24 items.
std::string listEntryText(const std::vector<std::string>& items);

// Item 24 of a continued list: the continuation list's number in columns
// 11-15.
std::string continuationItem(int32_t continuationList);

}  // namespace ovt::texts_tool

// What the writer brings up to date in the records before the first byte of
// a house file: derived letters and counts, the format markers the readers
// test, and the list of user codes the file keeps.
#pragma once

#include <cstdint>
#include <vector>

namespace ovt::house {

// Capacity of the user code table (mUsrCod).
inline constexpr int32_t kUserCodeCapacity = 31;

// Runs the preparation and returns the user codes to store, as numbers of
// the user code table in file order.
std::vector<int32_t> prepareForSave();

// Whether the file saved now carries the quick-entry model: a file of the
// interactive program does, another host's does not (the preparation marks
// the file so).
bool savedWithModel();

}  // namespace ovt::house

// What the current reader does to the records besides reading them: the
// defaults of the trailing group before it is read, the repairs of a house
// read to the end, and the closing steps that every read ends with.
#pragma once

#include <cstdint>
#include <string_view>

namespace ovt::house {

// The trailing group's defaults, set before it is read.
void prepareTrailingGroup();

// Repairs of a house read through its last statement.
void repairReadHouse();

// Closing steps. status is the reader's: a nonzero status skips the weather
// library mapping, which may set it in turn. `weatherDirectory` is the path
// the file was saved with; `tag` the version tag kept from the file.
void completeReadHouse(int32_t& status, std::string_view weatherDirectory, std::string_view tag);

}  // namespace ovt::house

// The energy-code table file NECH8004.bin made from its sources: the twelve
// records in the order start-up reads them, each value little-endian, arrays
// first index fastest, texts as 8 blank-padded characters.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/energy-code/table_sources.h"

namespace ovt::energy_code_tool {

inline constexpr std::size_t kTableFileBytes = 230784;

std::vector<std::byte> tableFile(const TableSources& sources);

}  // namespace ovt::energy_code_tool

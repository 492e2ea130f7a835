// In-memory lists: list entries built while the core runs (SetQue), kept in
// the slots NaxQue+1..MaxQue of the list tables with their texts in VIRMEM.
//
// A slot is free while its number is 0; its owner frees it that way. Freed
// slots and the room of their texts are used again, and every list in use
// keeps its own number and its own part of VIRMEM.
#pragma once

#include <cstdint>
#include <string_view>

namespace ovt::texts {

inline constexpr int32_t kVirtualMemorySize = 10896;

// VIRMEM positions first..last (1-based), which must lie within it.
std::string_view virtualMemory(int32_t first, int32_t last);

// Empties VIRMEM (the slots themselves live in REPTCH).
void clearVirtualMemory();

}  // namespace ovt::texts

// Routines of later subsystems (the calculation run, the case memory) that
// the house readers and the quick-entry operations call where their steps
// say. Those not built yet do nothing and answer
// "not done" in their own convention; the issue that builds a routine
// replaces its entry here.
#pragma once

#include <cstdint>

namespace ovt {

// MEMTRAN operations: keep the working quick-entry house as the base case
// (1) or as the upgrade case (2).
inline constexpr int32_t MEMTRAN_SAVBASE = 1;
inline constexpr int32_t MEMTRAN_SAVUPG = 2;

// Not built yet: the case images unchanged, status = op ("not done").
void MEMTRAN(int32_t op, int32_t& status);

// The calculation run of the current house in run mode `mode`. Not built
// yet: nothing calculated, the run result code GenDes(13) left as it is.
void CALRPT(int32_t& mode);

}  // namespace ovt

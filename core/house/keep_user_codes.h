// KEEPUDC: lets the user library of the house that was open (its window code
// entries, user construction codes and user lintels) survive the load of
// another house, as the host's switches IODFLT(35) and IODFLT(40) ask.
#pragma once

#include <cstdint>

namespace ovt {

// Room of the working copy, as the records hold them at most.
inline constexpr int32_t kKeptWindowEntries = 12;

// op < 0 saves the working copy from the records. op >= 0 merges it into the
// records: op is the number of window code entries the loaded house has.
// Entries, codes and lintels whose code the loaded house already has are
// left out; window entries saved in other units are converted.
void KEEPUDC(int32_t op);

}  // namespace ovt

// The check of the house's user-defined construction codes before a
// calculation: each code's name, its layer types and the values that would
// make the resistance calculation fail (repaired in place where a default
// serves), and the resistivities of library materials refreshed from the
// material table.
#pragma once

#include <cstdint>

namespace ovt {

// status: 0 when every code passes; otherwise the last failure found:
// 3000 + slot for a bad name, 1000 x slot + the number of bad layer types,
// or the alert shown for a layer (491 strapping, 475 and 498 truss type,
// 443 steel gauge). Every slot is examined.
void CODCHK(int32_t& status);

}  // namespace ovt

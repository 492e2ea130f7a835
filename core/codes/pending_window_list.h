// The calculation window list of one wall group belongs to the window-value
// routines, which are still being built. Until they land the above-grade
// check reaches it through this one named function.
#pragma once

#include <cstdint>

namespace ovt {

// WINLST(group, units, mode): on an abandoned run group becomes the negative
// number of the failing window. Pending: changes nothing, so the group number
// passes back unchanged.
void WINLST(int32_t& group, int32_t units, int32_t mode);

}  // namespace ovt

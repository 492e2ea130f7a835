// The host's check that it sees the core's records as the core does.
#pragma once

#include <cstdint>

#include "core/export.h"

// For n = 1..8 shows one field of BSMT96, CALDAT, RAWCHR or RAWDAT in a core
// message box and changes it; any other n shows that it is not available.
OVT_API void COREMEMTEST(const int32_t& n);

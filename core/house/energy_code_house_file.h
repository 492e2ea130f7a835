// ECHSEHND, the energy-code application's house file handler.
#pragma once

#include <cstdint>

#include "core/export.h"

// op 2 loads HFILE1, op 3 saves the house into it (and makes it ECFILE);
// other ops do nothing. ok = 1 after a load or save without error, else 0.
OVT_API void ECHSEHND(const int32_t& op, int32_t& ok);

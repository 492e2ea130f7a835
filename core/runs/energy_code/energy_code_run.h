// The entries of the energy-code application and of the home energy
// rating: the runs, their checks and the energy-code house file.
#pragma once

#include <cstdint>

#include "core/export.h"

// ECHAND: 1 runs the energy-code comparison, 4 runs it and writes the
// report; 2 switches the house to code-city numbering, 3 back; any other
// operation leaves status = op. Every call sets the application type
// IODFLT(23) to 2002 and RPTTYP to 9.
OVT_API void ECHAND(const int32_t& op, int32_t& status);

// ECHECK: the house against the prescriptive requirements of its code city
// and fuel; status 0 or the number of the failed requirement's alert.
OVT_API void ECHECK(const int32_t& Iop, int32_t& status);

// HERSCHECK: whether the house can be rated; status 0 or the failure.
OVT_API void HERSCHECK(const int32_t& op, int32_t& status);

// SETECD: the two houses the energy code compares, prepared for their
// calculation passes, and their component values recorded for the report.
//
// Pass 3 puts the code's standard operating conditions on the design house;
// pass 4 in addition turns the house into the code's reference house for
// its code city and fuel: windows within the code's shares, every envelope
// component, door and foundation, the air tightness, the ventilation and
// the heating at the code's values. The component kinds come from the
// energy-code check (ECRES), which must have run on the same house. Passes
// -3 and -4, after the calculation, record the design or reference case in
// ecCmp and ecFndCmp. Other passes below 3 only look up the column; passes
// above 4 act as 3.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt::energy_code {

// Whether the last SETECD call refused to build the reference house: a
// foundation had no configuration set of the code's name. The house is then
// only partly the reference house and must not be calculated as one.
bool codeReferenceRefused();

}  // namespace ovt::energy_code

OVT_API void SETECD(const int32_t& iop);

// FuelRates: before a case is calculated, makes sure the fuel-cost file is
// loaded and that the house's monthly rate picks follow the rates picked in
// the quick-entry model.
//
// It acts for the interactive program always, and for other hosts once the
// house is priced (FRSet and FCCalc set), never while the house wizard
// generates the house. The fuel-cost file is the one FCPTH names, else the
// house's own (FCFiln), else the active fuel library; the picks QemOpt(103..107)
// then set every month of each fuel and GenDes(21) counts the rate periods in
// use (1; 0 when the model picked none).
#pragma once

#include "core/export.h"

namespace ovt {

void FuelRates();

}  // namespace ovt

OVT_API void FuelRates();

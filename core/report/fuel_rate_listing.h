// RptFuel: the fuel-rate listing, last in the energy results of the house
// report. For each fuel the blocks of the loaded fuel-cost table that the
// house's months use (the blocks the cost calculation priced with), each
// with its number, fuel, id, name, units, minimum charge and rate steps; a
// fuel none of whose blocks is used gets a line saying so.
//
// The listing goes to the report unit LO; the cost calculation sends it to
// the diagnostics instead, when a block's units do not suit its fuel. It
// replaces each NUL of the house file name HFILE1 by "|", in HFILE1 itself,
// as it prints that name.
#pragma once

#include <string_view>

#include "core/export.h"

namespace ovt {

enum class ListingTo { ReportUnit, Diagnostics };

void RptFuel(std::string_view mark, ListingTo to = ListingTo::ReportUnit);

}  // namespace ovt

OVT_API void RptFuel(char* mark);

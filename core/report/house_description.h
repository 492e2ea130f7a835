// RptHse: the house description section of the house text report, in the
// order of writing: the heading (program, edition, house file, standard and
// weather location), then as the section flags ask the general data, the
// windows, the above-grade envelope, the foundations, the pony walls, floor
// headers and lintels, the attic and the component resistances, and last
// the heat-loss summary and its closing line.
//
// The report driver calls it with its line mark after setting the section
// flags, the unit-system index and the region name; the report file is open
// on LO. The section reads the house and the last calculation; what it
// derives for the report (lintel lists, apportioned losses, floors of
// resistances) stays in its own working copies.
#pragma once

#include <string_view>

#include "core/export.h"

namespace ovt {

void RptHse(std::string_view mark);

}  // namespace ovt

OVT_API void RptHse(char* mark1);

// The section writers of the energy-code report, called by its driver
// ECDRPT with the page-break mark ("p"): each writes its sections onto the
// open report file as the section flags RptFlag ask.
#pragma once

#include <string_view>

#include "core/export.h"

namespace ovt {

// The description of the house as the energy code sees it: heading,
// identification, windows, the envelope with its codes, the foundations,
// the comparison of resistances and the heat-loss summary.
void EcdRptEnv(std::string_view mark);

// The component-by-component comparison of the design house with the
// energy-code reference house, the energy margin and the verdict.
void EcdRptReq(std::string_view mark);

// The air tightness and fans, the ventilation system, the heating system,
// radiant heating, supplementary heaters and other heating appliances.
void EcdRptSys(std::string_view mark);

// The energy margin GenDat(57) (design less reference, MJ and kWh) after the
// line mark, and the verdict: the house complies up to a margin of 0.1 MJ.
void writeEnergyMargin(std::string_view mark);

}  // namespace ovt

OVT_API void EcdRptEnv(char* cc);
OVT_API void EcdRptReq(char* cc);
OVT_API void EcdRptSys(char* cc);

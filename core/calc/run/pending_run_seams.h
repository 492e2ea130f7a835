// Routines of the calculation run whose own work comes later. Each answers
// the neutral status and changes nothing, so a run goes on as if the house
// needed none of them: the attached-zone balance produces no
// results (GenDes(13) stays 0), and the house report and the research
// export write nothing.
#pragma once

#include <cstdint>

namespace ovt {

// The attached-zone balance: no results, GenDes(13) left at 0.
void BHB();
// The house report into the report unit: nothing written.
void HSERPT(int32_t unit);
// The research export beside the house file: nothing written.
void ExportEE();

}  // namespace ovt

// SLABHL: the exposed share of every foundation's perimeter (rFndatn(i, 25),
// for kinds 2..7; an attachment only shortens the exposed perimeter), and
// the monthly and annual loss of the slab-on-grade foundations from their
// edge and core conductances (rFndatn(i, 10), (i, 11)) and the periodic
// loss of the foundation model: QCOMPM(m, 8) in W and QCOMP(8) in MJ.
#pragma once

#include "core/export.h"

OVT_API void SLABHL();

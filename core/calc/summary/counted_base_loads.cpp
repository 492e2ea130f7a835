/*
 * Holds one file-wide set of base loads, scaled by the grid share, which each countBaseLoads call
 * replaces whole.
 */
#include "core/calc/summary/counted_base_loads.h"

#include "core/records/rawdat.h"

namespace ovt {
namespace {

BaseLoads counted;

}  // namespace

void countBaseLoads(float fromGrid) {
    const RawdatRecord& r = RAWDAT;
    counted = {r.GenDat(12) * fromGrid, r.GenDat(13) * fromGrid, r.GenDat(14) * fromGrid, r.BLXTRA * fromGrid};
}

const BaseLoads& countedBaseLoads() { return counted; }

}  // namespace ovt

#include "core/calc/summary/counted_base_loads.h"

#include "core/records/rawdat.h"

namespace ovt {
namespace {

BaseLoads counted;

}  // namespace

void countBaseLoads() {
    const RawdatRecord& r = RAWDAT;
    counted = {r.GenDat(12), r.GenDat(13), r.GenDat(14), r.BLXTRA};
}

const BaseLoads& countedBaseLoads() { return counted; }

}  // namespace ovt

/*
 * Maps each flue opening to its RAWDAT field, and reads the narrowed copy in its place when one is
 * marked.
 */
#include "core/records/as_operated_flues.h"

#include "core/records/rawdat.h"

namespace ovt {

AsOperatedFluesRecord AS_OPERATED_FLUES;

R4& flueDiameter(FlueOpening o) {
    RawdatRecord& r = RAWDAT;
    switch (o) {
    case FlueOpening::Appliance1: return r.FP1();
    case FlueOpening::Appliance2: return r.FP2();
    case FlueOpening::HotWater1: return r.DHWFLU(1);
    case FlueOpening::HotWater2: return r.DHWFLU(2);
    case FlueOpening::Heating: break;
    }
    // Heating breaks out of the switch to here.
    return r.FF();
}

float flueInUse(FlueOpening o) {
    const AsOperatedFlue& flue = AS_OPERATED_FLUES[o];
    // The flag decides, not the diameter: a closed flue has used 0, which must still override the
    // entered one.
    return flue.narrowed != 0 ? flue.used : float(flueDiameter(o));
}

void forgetAsOperatedFlues() { AS_OPERATED_FLUES = {}; }

}  // namespace ovt

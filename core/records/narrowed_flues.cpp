/*
 * Holds the narrowed-flue notes outside the house record and finds each opening's diameter within
 * it.
 */
#include "core/records/narrowed_flues.h"

#include "core/records/rawdat.h"

namespace ovt {

NarrowedFluesRecord NARROWED_FLUES;

R4& flueDiameter(FlueOpening o) {
    RawdatRecord& r = RAWDAT;
    switch (o) {
    case FlueOpening::Appliance1: return r.FP1();
    case FlueOpening::Appliance2: return r.FP2();
    case FlueOpening::HotWater1: return r.DHWFLU(1);
    case FlueOpening::HotWater2: return r.DHWFLU(2);
    case FlueOpening::Heating: break;
    }
    // Heating leaves the switch to return here, as would any value outside the enum.
    return r.FF();
}

void forgetNarrowedFlues() { NARROWED_FLUES = {}; }

}  // namespace ovt

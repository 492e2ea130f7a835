// The fuel-cost table starts empty; start-up sets its capacity and the
// calculation fills the results.
#include "core/records/fuelc.h"

extern "C" {

OVT_EXPORT constinit ovt::Fuelc01Record FUELC01{};
OVT_EXPORT constinit ovt::Fuelc02Record FUELC02{};

}  // extern "C"

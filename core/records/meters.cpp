#include "core/records/meters.h"

namespace ovt {

// Zero at load; start-up sets the two capacity words.
extern "C" {
OVT_EXPORT Meter01Record METER01{};
OVT_EXPORT Meter02Record METER02{};
}

}  // namespace ovt

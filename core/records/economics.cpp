#include "core/records/economics.h"

namespace ovt {

// Zero at load: the economics reset sets the default rates and periods, and
// the case memory fills the images.
extern "C" {
OVT_EXPORT EcodatRecord ECODAT{};
OVT_EXPORT EcodatcRecord ECODATC{};
}

}  // namespace ovt

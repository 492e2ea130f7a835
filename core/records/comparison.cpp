#include "core/records/comparison.h"

namespace ovt {

// Zero at load; Lumiva's comparison dialogs fill them before each comparison.
extern "C" {
OVT_EXPORT CmpdatRecord CMPDAT{};
OVT_EXPORT Cmpda2Record CMPDA2{};
}

}  // namespace ovt

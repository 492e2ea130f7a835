// The foundations start empty; the new-house reset gives them their values.
#include "core/records/bsmt96.h"

extern "C" {

OVT_EXPORT constinit ovt::Bsmt96Record BSMT96{};
OVT_EXPORT constinit ovt::Bsmt96cRecord BSMT96C{};

}  // extern "C"

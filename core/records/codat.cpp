// The user code tables start empty, with the capacity of 31 user codes
// (entry 32 is the work entry).
#include "core/records/codat.h"

namespace {

constexpr ovt::Codat1Record shippedCodat1() {
    ovt::Codat1Record codat1{};
    codat1.mUsrCod = 31;
    return codat1;
}

}  // namespace

extern "C" {

OVT_EXPORT constinit ovt::Codat1Record CODAT1 = shippedCodat1();
OVT_EXPORT constinit ovt::Codat2Record CODAT2{};

}  // extern "C"

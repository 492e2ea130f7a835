/*
 * Defines the storage of both garage records, value-initialised, under C-linkage names.
 */
#include "core/records/garagedat.h"

extern "C" {
OVT_EXPORT ovt::GaragedatRecord GARAGEDAT{};
OVT_EXPORT ovt::GaragedatcRecord GARAGEDATC{};
}

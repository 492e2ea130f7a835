/*
 * Defines both room records zero-filled, so NROOM and the section counts start at 0.
 */
#include "core/records/roomdat.h"

extern "C" {
OVT_EXPORT ovt::RoomdatRecord ROOMDAT{};
OVT_EXPORT ovt::RoomdatcRecord ROOMDATC{};
}

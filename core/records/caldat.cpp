/*
 * Defines the two shared house records once, value-initialised, under unmangled C names.
 */
#include "core/records/caldat.h"

extern "C" {
OVT_EXPORT ovt::CaldatRecord CALDAT{};
OVT_EXPORT ovt::CaldatcRecord CALDATC{};
}

/*
 * Defines the single cooling record under its C name.
 */
#include "core/records/coolcm.h"

extern "C" {
// Starts all zero, so COOLCAP reads as not entered.
OVT_EXPORT ovt::CoolcmRecord COOLCM{};
}

/*
 * Defines the quick-entry model zeroed, so no entry starts flagged as the user's.
 */
#include "core/records/qem001.h"

extern "C" {
OVT_EXPORT ovt::Qem001Record QEM001{};
}

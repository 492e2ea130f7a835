/*
 * Defines both default-library records with C linkage, zeroed at load.
 */
#include "core/records/librec.h"

extern "C" {
OVT_EXPORT ovt::Librec1Record LIBREC1{};
OVT_EXPORT ovt::Librec2Record LIBREC2{};
}

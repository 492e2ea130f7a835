/*
 * Defines the project texts, which start as NUL bytes, not blanks.
 */
#include "core/records/qem005.h"

extern "C" {
OVT_EXPORT ovt::Qem005Record QEM005{};
}

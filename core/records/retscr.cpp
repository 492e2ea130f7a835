/*
 * Defines the photovoltaic record zero-filled, so PVCNT starts at 0, meaning no array.
 */
#include "core/records/retscr.h"

extern "C" {
OVT_EXPORT ovt::RetscrRecord RETSCR{};
}

/*
 * Defines the one HEATPM record, its inputs and monthly results value-initialised together.
 */
#include "core/records/heatpm.h"

extern "C" {
OVT_EXPORT ovt::HeatpmRecord HEATPM{};
}

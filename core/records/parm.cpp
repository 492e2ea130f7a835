/*
 * Defines the configuration, weather and window tables, zero until loaded.
 */
#include "core/records/parm.h"

extern "C" {
OVT_EXPORT ovt::ParmRecord PARM{};
OVT_EXPORT ovt::ParmchRecord PARMCH{};
}

// The window and foundation commands of ovthost:
//   window CODE WIDTH HEIGHT [TILT]  RSI and SHGC of a window of that code and
//                                    size (mm), tilted TILT degrees from
//                                    horizontal (90, vertical, when not
//                                    given), its energy rating and the pass
//                                    test at the house's weather station
//   foundation F                     the layers and RSI of the wall and the
//                                    floor of foundation F of the open house
//                                    (none of a slab's wall), in metric
//                                    units, as the house data check works
//                                    them out
#pragma once

#include <string>

#include "host/commands.h"

namespace ovt::host {

// Empty when they succeeded, else the message of the failure.
std::string windowValues(const Arguments& arguments);
std::string foundationLayers(const Arguments& arguments);

}  // namespace ovt::host

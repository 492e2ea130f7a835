// The weather command of ovthost:
//   stations    lists the locations of the weather library in use: number,
//               region, English and French names
#pragma once

#include <string>

namespace ovt::host {

std::string listStations();

}  // namespace ovt::host

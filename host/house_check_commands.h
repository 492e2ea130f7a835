// The house-check commands of ovthost:
//   configuration N   the description of foundation configuration N: its
//                     title and one line per feature, then its status; a
//                     configuration without a description fails with its
//                     status
#pragma once

#include <cstdint>
#include <string>

namespace ovt::host {

// Empty when it printed the description, else why not.
std::string configurationDescription(int32_t set);

}  // namespace ovt::host

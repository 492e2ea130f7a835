// The house-check commands of ovthost:
//   configuration N   the description of foundation configuration N: its
//                     title and one line per feature, then its status
#pragma once

#include <string>
#include <string_view>

namespace ovt::host {

// Empty when it printed the description, else why not.
std::string configurationDescription(std::string_view number);

}  // namespace ovt::host

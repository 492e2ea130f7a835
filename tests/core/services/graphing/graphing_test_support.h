// Values the graphing tests share: where the settings of each axis begin,
// and texts as the core's text routines take them.
#pragma once

#include <cstdint>
#include <string>

namespace ovt::testing {

// The first index of the x axis's and of the y axis's settings.
inline constexpr int32_t kXAxis = 17;
inline constexpr int32_t kYAxis = 45;

// A text padded with blanks to the 70 characters a text routine reads.
inline std::string text70(const std::string& text) { return text + std::string(70 - text.size(), ' '); }

}  // namespace ovt::testing

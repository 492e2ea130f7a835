/*
 * Parses into a double and narrows only after the range check, so a refusal leaves value
 * untouched.
 */
#include "host/real_number.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ovt::host {

std::string readReal(std::string_view text, float& value) {
    double wide = 0.0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, wide);
    // 1e999 reads whole and falls through to the range message; 12x stops at x and is refused
    // here.
    if (at != end || (error != std::errc() && error != std::errc::result_out_of_range)) {
        return "bad number " + std::string(text);
    }
    if (error != std::errc() || !std::isfinite(wide) || std::fabs(wide) > std::numeric_limits<float>::max()) {
        return "the number " + std::string(text) + " is not a finite 4-byte real";
    }
    value = static_cast<float>(wide);
    return {};
}

}  // namespace ovt::host

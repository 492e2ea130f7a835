// The integer part of a real, for reals that come from house files and
// descriptions: a plain conversion of a real beyond the range of int32_t
// (or of a NaN) is undefined behaviour, so the conversion is checked.
#pragma once

#include <cstdint>
#include <limits>

namespace ovt {

// The real truncated toward zero (Fortran INT), held to the range of
// int32_t; a NaN gives 0.
constexpr int32_t integerPart(float value) {
    constexpr float kBeyondLargest = 2147483648.0f;  // 2^31, the first real past INT32_MAX
    if (value != value) return 0;
    if (value >= kBeyondLargest) return std::numeric_limits<int32_t>::max();
    if (value < -kBeyondLargest) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace ovt

// The checked integer part of a real: truncation toward zero within the
// integers, the ends of the range beyond them, and 0 for a NaN.
#include "core/services/integer_part.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace ovt {
namespace {

TEST(IntegerPart, TruncatesTowardZeroAndHoldsToTheRange) {
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    constexpr int32_t kSmallest = std::numeric_limits<int32_t>::min();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const struct {
        float real;
        int32_t integer;
    } cases[] = {
        {3.7f, 3},
        {-3.7f, -3},
        {0.0f, 0},
        {2147483520.0f, 2147483520},  // the largest real below 2^31
        {2147483648.0f, kLargest},
        {3.4e38f, kLargest},
        {kInfinity, kLargest},
        {-2147483648.0f, kSmallest},
        {-2147483904.0f, kSmallest},  // the next real below -2^31
        {-3.4e38f, kSmallest},
        {-kInfinity, kSmallest},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(integerPart(c.real), c.integer) << c.real;
}

}  // namespace
}  // namespace ovt

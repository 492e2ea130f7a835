/*
 * Checks the arithmetic of secondsOfDay on fixed times and compares SECDAY with the system clock.
 */
#include "core/services/reports/time_of_day.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace ovt {
namespace {

TEST(SECDAY, CountsSecondsOfTheDayToTheHundredthRoundedDown) {
    EXPECT_FLOAT_EQ(secondsOfDay(0, 0, 0, 0), 0.0f);
    // 9 * 3600 + 7 * 60 + 2 = 32822; the 5 ms are less than a hundredth and are dropped, and 999
    // ms below count as 0.99.
    EXPECT_FLOAT_EQ(secondsOfDay(9, 7, 2, 5), 32822.0f);
    EXPECT_FLOAT_EQ(secondsOfDay(9, 7, 2, 999), 32822.99f);
    EXPECT_FLOAT_EQ(secondsOfDay(23, 59, 59, 999), 86399.99f);
}

TEST(SECDAY, IsTheCurrentLocalTime) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    float seconds = -1.0f;
    SECDAY(seconds);
    const float expected = float((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec);
    EXPECT_GE(seconds, 0.0f);
    EXPECT_LT(seconds, 86400.0f);
    EXPECT_NEAR(seconds, expected, 2.0f);  // the clock may tick between the two reads
}

}  // namespace
}  // namespace ovt

/*
 * Turns a clock reading into seconds of the local day; SECDAY takes one system clock reading and
 * hands its parts to secondsOfDay.
 */
#include "core/services/reports/time_of_day.h"

#include <chrono>
#include <ctime>

namespace ovt {

float secondsOfDay(int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds) {
    const int32_t hundredths = milliseconds / 10;
    // 01:02:03.456 gives 3720 + 0.45 + 3 = 3723.45; the last digit of the milliseconds is dropped.
    return float((60 * hours + minutes) * 60) + 0.01f * float(hundredths) + float(seconds);
}

void SECDAY(float& seconds) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    const auto milliseconds = duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    std::tm local{};
    localtime_r(&whole, &local);
    seconds = secondsOfDay(local.tm_hour, local.tm_min, local.tm_sec, int32_t(milliseconds.count()));
}

}  // namespace ovt

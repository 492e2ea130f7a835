// SECDAY: the local time of day in seconds, to the hundredth, as the report
// and calculation code time their runs.
#pragma once

#include <cstdint>

namespace ovt {

// seconds = (60 h + m) x 60 + 0.01 c + s for the current local time, c being
// the hundredths (milliseconds divided by 10, rounded down).
void SECDAY(float& seconds);

// The same sum for a given time of day.
float secondsOfDay(int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds);

}  // namespace ovt

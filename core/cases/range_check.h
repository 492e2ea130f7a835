// One range test of the checks of exported values: an integer or a real
// against its bounds, and on failure the alert that names the variable and
// shows the value and the bounds.
#pragma once

#include <cstdint>
#include <string>

#include "core/export.h"

namespace ovt {

inline constexpr int32_t kIntegerRangeTest = 1;
inline constexpr int32_t kRealRangeTest = 2;
inline constexpr int32_t kFahrenheitDisplay = -16;  // conversion of a temperature shown in imperial units

// The caption of the alerts of the range tests and of the findings of the
// checks.
std::string rangeAlertCaption();

// kind 1 tests ivalue against low..high; any other kind rvalue against
// min..max with a tolerance of 0.1 (0.001 below 100). code is the variable
// number, negative for a rule of the house standard (code -244 of kind 1 is
// a failure of its own). On entry flag is the display conversion (0 none,
// kFahrenheitDisplay, or a conversion pair n > 0), applied to min, max and
// rvalue when the house is not metric; on return flag is 1 when the test
// failed and 0 when it passed.
void TSVRNG(int32_t kind, int32_t code, int32_t low, int32_t high, float& min, float& max, int32_t ivalue,
            float& rvalue, int32_t& flag);

}  // namespace ovt

OVT_API void TSVRNG(int32_t* kind, int32_t* code, int32_t* low, int32_t* high, float* min, float* max,
                    int32_t* ivalue, float* rvalue, int32_t* flag);

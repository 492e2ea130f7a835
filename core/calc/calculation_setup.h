// CALSET: the first step of every calculation of one house. It clears the
// results, settles the surface-absorptance options, derives the
// weather-dependent monthly quantities the later models read (ground and
// mains temperatures, hot-water load, degree-day distribution at the
// main-floor temperature, solar gains through the windows), the foundations'
// monthly periodic losses and a few equipment presets, and checks the
// air-tightness inputs. It works on metric records.
#pragma once

#include <cstdint>

namespace ovt {

inline constexpr int32_t kCalsetComplete = 0;
inline constexpr int32_t kCalsetLeakageOutOfRange = 110;  // alert 110 shown
inline constexpr int32_t kCalsetUnusableWeather = 1234;   // message 1593 shown

// Status: 0, or one of the above; the caller stops on any other than 0.
void CALSET(int32_t& status);

}  // namespace ovt

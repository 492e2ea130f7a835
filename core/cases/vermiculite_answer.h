// The house's answer on vermiculite insulation, GenDes(165): its 0-based
// position among the three answers of list 52, -1 (a new house's value)
// when the question was never answered.
#pragma once

#include <cstdint>

namespace ovt {

inline constexpr int32_t kVermiculiteList = 52;
inline constexpr int32_t kVermiculiteAnswers = 3;

// Whether `answer` is one of the list's answers.
inline bool vermiculiteAnswered(int32_t answer) { return answer >= 0 && answer < kVermiculiteAnswers; }

}  // namespace ovt

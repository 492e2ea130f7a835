// The output log: one growing text for the whole program, to which the
// core's receiver and start-up append. No window shows it.
#pragma once

#include <cstdint>
#include <string>

namespace ovt::shell {

inline constexpr std::size_t kOutputLogLimit = 5000;

std::string& OutputLogText();

// The core's output-log receiver: appends the text as it stands; a log over
// 5000 characters is emptied first. The result, which the core ignores, is 0.
int32_t AppendOutputLog(const char* text);

}  // namespace ovt::shell

// The current year of the local calendar: the latest year a form takes for
// a date that cannot lie in the future.
#pragma once

#include <cstdint>
#include <ctime>

namespace ovt {

inline int32_t currentYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

}  // namespace ovt

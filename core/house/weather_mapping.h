// SetLibWth: after a house file is read, makes the weather library the house
// was saved with the one in use, replaces the two retired libraries
// ("WTH720", "WTH860") by the current "WTH910.Dir", finds the house's
// location again by name and, when a retired library put it into another
// region, tells the user and moves the quick-entry location indexes along.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovt {

// Status of a library that cannot be found or switched to.
inline constexpr int32_t kWeatherLibraryUnavailable = 234;

// `path` is the weather directory file stored in the house file. status is
// left as it was when the library was switched, else set to 234 and
// `unavailable` given the stored path of the library.
void SetLibWth(std::string_view path, int32_t& status, std::string& unavailable);

}  // namespace ovt

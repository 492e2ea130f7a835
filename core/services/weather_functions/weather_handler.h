// The operations of the weather handler WTHAND that have more to them than a
// call: the weather report and the switch of the weather library.
#pragma once

#include <cstdint>

namespace ovt::weather_handler {

// The house's weather location and region as the handler works on them; the
// handler stores them back into the house record at the end of each call.
// The region of a house whose station came from a user weather file.
inline constexpr int32_t kUserFileRegion = -1;

struct HouseLocation {
    int32_t location;
    int32_t region;
};

// The weather report of the house's station (WthRpt).
void writeWeatherReport(HouseLocation& house);

// What becomes of a library that loads: the program's default, kept in the
// configuration file (the host's switch), or the library of this session
// only (the switch a house load asks for: opening a house never changes the
// program's settings).
enum class LibraryUse { Default, SessionOnly };

// The library of the directory file named in HFILE1, or the default library
// when that cannot be loaded: 1 when one was loaded, else 0 (no library).
int32_t switchWeatherLibrary(int32_t dataUnit, HouseLocation& house, LibraryUse use);

}  // namespace ovt::weather_handler

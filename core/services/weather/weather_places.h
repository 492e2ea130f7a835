// A location of the weather library in use (DIRWTH) as the house builder
// offers it: a region, then that region's locations in library order. The
// quick-entry model keeps both forms, the region QemOpt(1) with the position
// QemOpt(26) and the library location QemOpt(36); these turn one into the
// other, for the Main Selectors page, the core's default house and the
// host's quick-entry description alike.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/records/dirwth.h"

namespace ovt {

struct WeatherPlace {
    int32_t region = 0;    // region number of the library
    int32_t position = 0;  // 1-based place among the region's locations
    bool operator==(const WeatherPlace&) const = default;
};

// The locations of the library in use, within the room of its lists.
inline int32_t libraryLocationCount() { return std::clamp<int32_t>(DIRWTH.NUMCTY, 0, int32_t(maxLocations)); }

// The library location at `place`; 0 when its region has no such location.
inline int32_t locationAt(WeatherPlace place) {
    int32_t found = 0;
    for (int32_t k = 1; k <= libraryLocationCount(); ++k)
        if (DIRWTH.LOCREG(std::size_t(k)) == place.region && ++found == place.position) return k;
    return 0;
}

// The place of library location `location`; region and position 0 when the
// library has no such location.
inline WeatherPlace placeOf(int32_t location) {
    if (location < 1 || location > libraryLocationCount()) return {};
    const int32_t region = DIRWTH.LOCREG(std::size_t(location));
    int32_t position = 0;
    for (int32_t k = 1; k <= location; ++k)
        if (DIRWTH.LOCREG(std::size_t(k)) == region) ++position;
    return {region, position};
}

}  // namespace ovt

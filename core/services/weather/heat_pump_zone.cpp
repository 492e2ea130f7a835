// HPZONE: the heat-pump climate class of the house's location. The older
// libraries named here number their locations so that a few of them lie in
// the second class; every location of any other library is in class 1.
#include <algorithm>
#include <array>
#include <string_view>

#include "core/records/filnam.h"
#include "core/records/rawdat.h"
#include "core/services/weather/weather.h"

namespace ovt {

namespace {

constexpr std::array<int32_t, 4> kSecondClassLocations = {78, 80, 85, 90};
// The names are looked for from the path's third character on.
constexpr std::size_t kSearchFrom = 2;
// In the US library, locations up to this number are all in the second
// class; above it the numbering runs on by kUsLibraryOffset.
constexpr int32_t kUsLibraryFirstPart = 200;
constexpr int32_t kUsLibraryOffset = 124;

bool pathNames(std::string_view library) {
    const std::string_view path = FILNAM.WDRPTH.view();
    return path.find(library, kSearchFrom) != std::string_view::npos;
}

bool secondClass(int32_t location) {
    return std::find(kSecondClassLocations.begin(), kSecondClassLocations.end(), location) !=
           kSecondClassLocations.end();
}

}  // namespace

void HPZONE(int32_t& zoneClass) {
    zoneClass = 1;
    const int32_t location = RAWDAT.WTHRF;
    if (location <= 0) return;
    if (pathNames("WTH720") || pathNames("WTH860")) {
        if (secondClass(location)) zoneClass = 2;
    } else if (pathNames("USWTH72")) {
        if (location <= kUsLibraryFirstPart || secondClass(location - kUsLibraryOffset)) {
            zoneClass = 2;
        }
    }
}

}  // namespace ovt

/*
 * Prints the directory records of the loaded weather library, one line per location from 1 up,
 * each name trimmed and converted before it is padded into its column.
 */
#include "host/weather_commands.h"

#include <cstdio>
#include <string_view>

#include "core/include/ovtcore.h"
#include "platform/cp1252.h"

namespace ovt::host {
namespace {

// A blank-padded name of the directory, trimmed and in UTF-8.
std::string shown(const Chars<20>& name) {
    std::string_view text = name.view();
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    return platform::cp1252ToUtf8(text);
}

}  // namespace

std::string listStations() {
    const int32_t count = DIRWTH.NUMCTY;
    if (count < 1) return "no weather library is loaded";
    // The loop also stops at maxLocations, so a larger count cannot carry the index past it.
    for (int32_t location = 1; location <= count && location <= int32_t(maxLocations); ++location) {
        const int32_t region = DIRWTH.LOCREG(location);
        // A region number outside 1..regionSlots leaves the column blank instead of being used as
        // an index.
        const std::string regionName =
            region >= 1 && region <= int32_t(regionSlots) ? shown(DIRWTHC.REGNAM(region)) : "";
        std::printf("%4d  %-20s  %-20s  %s\n", location, regionName.c_str(),
                    shown(DIRWTHC.CTYNAM(location)).c_str(), shown(DIRWTHC.CTYNMF(location)).c_str());
    }
    return {};
}

}  // namespace ovt::host

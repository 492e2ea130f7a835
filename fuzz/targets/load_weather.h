// Reads the weather library of the home, then the stations a house could
// name, as opening a house does.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/fields.h"
#include "core/records/filnam.h"
#include "core/services/files/file_units.h"
#include "core/services/weather/weather.h"
#include "harness/fuzz_home.h"

namespace ovt::fuzz {

inline constexpr int32_t kStationsRead = 12;

inline void loadWeatherLibrary() {
    const int32_t dirUnit = DEVICE.LUNTAB(4), dataUnit = DEVICE.LUNTAB(5);
    // The data unit is not closed on return, so one left from the previous input is closed before
    // the library is opened again.
    closeUnit(dataUnit);
    FILNAM.CURFIL(2).assign("WTH910.DIR");
    Chars<256> folder, fullName;
    folder.assign(homeText() + "Dat/");
    fullName.blank();
    int32_t status = 0;
    WFDIR(dirUnit, dataUnit, std::span<char>(folder.c), std::span<char>(fullName.c), status);
    if (status != 0) return;
    // The count comes from the directory just read, so it is capped: 3 locations give 3 reads, 500
    // give 12, zero or less none. A station's failing status does not end the loop.
    for (int32_t location = 1; location <= std::min(DIRWTH.NUMCTY.get(), kStationsRead); ++location) {
        // A copy keeps the loop counter out of LODSTN's reach.
        int32_t asked = location, region = 0;
        Chars<20> name;
        name.blank();
        LODSTN(dataUnit, dataUnit, asked, name, region, status);
    }
}

}  // namespace ovt::fuzz

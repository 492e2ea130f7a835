// The one weather location of a house is kept in three stores: the house's
// WTHRF (with its region WTHREG), the quick-entry model's weather station and
// the core's current station in DEVICE. These copy it between the model and
// the house.
#pragma once

#include <cstdint>

#include "core/records/device.h"
#include "core/records/qem001.h"
#include "core/records/rawdat.h"

namespace ovt {

// The model's station becomes the house's location (with its region) and the
// current station.
inline void weatherLocationFromModel() {
    const int32_t station = QEM001.weatherStation();
    RAWDAT.WTHRF = static_cast<int16_t>(station);
    DEVICE.weatherStation() = station;
    RAWDAT.WTHREG = static_cast<int16_t>(QEM001.weatherRegion().get());
}

}  // namespace ovt

// The house as a command found it, put back when the command ends, for the
// commands that only report on the house: their routines may reset the
// detailed house (the geometry check), leave it under standard operating
// conditions (the rating and the energy-code run), load other houses in its
// place (the comparison) or mark the core as serving another application
// (the energy-code routines), and a following calc or save must find the
// house the user had. The core's current weather station goes back with it:
// the houses a command generates on the way (those compared, the cases of
// an export) move it, and a new house given no place starts there.
#pragma once

#include <cstdint>

#include "core/include/ovtcore.h"

namespace ovt::host {

class HouseKeptAsFound {
public:
    HouseKeptAsFound()
        : records_(OVTHOST_KEEP_HOUSE()),
          open_(DEVICE.HSEOPN),
          calculated_(DEVICE.CALDON),
          none_(DEVICE.NOHSE),
          applicationType_(DEVICE.IODFLT(23)),
          station_(DEVICE.weatherStation()) {}
    ~HouseKeptAsFound() {
        OVTHOST_PUT_HOUSE_BACK(records_);
        DEVICE.HSEOPN = open_;
        DEVICE.CALDON = calculated_;
        DEVICE.NOHSE = none_;
        DEVICE.IODFLT(23) = applicationType_;
        DEVICE.weatherStation() = station_;
    }
    HouseKeptAsFound(const HouseKeptAsFound&) = delete;
    HouseKeptAsFound& operator=(const HouseKeptAsFound&) = delete;

private:
    OvtKeptHouse* records_;
    int32_t open_, calculated_, none_;
    int32_t applicationType_;  // the type the host was started as
    int32_t station_;
};

}  // namespace ovt::host

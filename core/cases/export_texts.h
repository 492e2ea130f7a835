// The texts and derived values the exports' row builders share: list
// labels, the equipment names by fuel and type, the combination-heater
// test and the file-name part of a stored path.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovt {

// Label `item` of list `list`, without trailing blanks (item 1 for an item
// the list does not hold).
std::string label(int32_t list, int32_t item);

// The name part of a stored path (after its last "\" or "/"), trimmed; a
// single blank for a blank path.
std::string fileNamePart(std::string_view path);

// A hot-water system of fuel f and equipment type t: the fuel taken as 1
// outside 1..6, and whether it is a combination heater (fuel 1, or a type
// outside the fuel's types, and type 5 or above).
struct HotWaterSystem {
    int32_t fuel;
    int32_t type;
    bool combination;
};
HotWaterSystem hotWaterSystem(int32_t fuel, int32_t type);

// The heating equipment name of fuel f and type t, with GenDes(111) and
// GenDes(132) of the house (or of the other case).
std::string heatingEquipmentName(int32_t fuel, int32_t type, int32_t gd111, int32_t gd132);

// The name of a hot-water system that is not a combination heater: the
// house's combination boiler (list 42 item 5) when its heating is one,
// else its equipment label.
std::string separateHotWaterName(const HotWaterSystem& s);

// The label of list `list` item `item`, or of list 50 item `woodItem` when
// the fuel `item` is wood (5).
std::string fuelName(int32_t list, int32_t item, int32_t woodItem);

// True when the house's units letter is "M".
bool metricHouse();

// A tank volume with its unit: litres for a metric house, else the house's
// volume label.
std::string tankVolume(float volume);

}  // namespace ovt

// The steps MEMTRAN dispatches to.
#pragma once

#include <cstdint>

namespace ovt::case_memory {

inline constexpr int32_t kBaseSlot = 1;
inline constexpr int32_t kUpgradeSlot = 2;

// The working case into image `slot` (operations 1 and 2).
void saveCase(int32_t slot);
// Image `slot` into the working case (operations 3 and 4), but for the
// working word of whether measures were chosen (QemOpt(67)), which stays.
void restoreCase(int32_t slot);
// The fields that describe the house itself, from the base image.
void takeHouseFieldsFromBase();

// Operations 5 and 6.
void flagMeasures(bool clearFirst);

// The fields of a system that may burn wood: its fuel (QemOpt), the kind
// of wood and the fuel as the Mechanicals page shows it.
struct WoodFields {
    int32_t fuel, kind, shown;
};
inline constexpr WoodFields kHeatingWood{10, 156, 158}, kHotWaterWood{12, 157, 159};

// Measure `measure` (2..17) from the upgrade image into the working case.
void applyMeasure(int32_t measure);

}  // namespace ovt::case_memory

namespace ovt {

// Compares one value of the two images and sets `flag` to 1 when they
// differ, leaving it as it was otherwise: kind 1 CaseOpt(s, index), kind 2
// CaseRel(s, index) (a difference above 0.01), kind 3 CaseCod(s, index)
// after every "#" of both codes was blanked in the images.
void CASEDIF(int32_t kind, int32_t index, int32_t& flag);

}  // namespace ovt

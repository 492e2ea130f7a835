// What the unit conversion needs to know of the component tables: the code
// slot and section-data row of a component type, and how the eight values of
// a window convert.
#pragma once

#include <array>
#include <utility>

#include "core/services/units/conversion.h"

namespace ovt::units {

inline constexpr int kCeilings = 1;
inline constexpr int kExposedFloors = 4;
inline constexpr int kFirstWindowType = 18;  // window group g is component type 17 + g

// Ceilings and exposed floors keep their framing mode in integer 2 of an
// entry; the conversion sets it to 2, one dimension given.
inline constexpr int kOneDimensionFraming = 2;
inline bool hasFramingMode(int type) { return type == kCeilings || type == kExposedFloors; }

// Types 1..17 and 26 carry a construction code in slot s (s = type, or 18
// for type 26) and may have a row of section data: SectSlot(type), or 11
// for type 26. Zero where there is none.
struct CodeSlot {
    int slot = 0;
    int row = 0;
};
CodeSlot codeSlotOf(int type);

// The window values (value number, rule) that carry units: the width, the
// covering resistance, the height and the overhang depth and offset.
inline constexpr std::array<std::pair<int, Rule>, 5> kWindowValueRules{{
    {3, kLength},
    {4, kResistance},
    {6, kLength},
    {7, kLength},
    {8, kLength},
}};

}  // namespace ovt::units

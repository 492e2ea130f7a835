// Constant tables of the results tables and the comparison that have no
// place of their own in CONDAT: the label lists of the heating and hot-water
// equipment by fuel, the three component groups of the heat-loss summaries,
// and the unit code of each comparison item 48 to 89 (a code c converts with
// CNVFAC(2c); 0 none). Values as the core's constants give them.
#pragma once

#include <array>
#include <cstdint>

namespace ovt {

// List of the heating-equipment labels of heating fuel f = 1..5.
inline constexpr std::array<int32_t, 5> HTLIST{81, 82, 83, 82, 84};
// List of the hot-water equipment labels of hot-water fuel f = 1..6.
inline constexpr std::array<int32_t, 6> DHWLST{507, 508, 509, 508, 510, 511};

// The label list of fuel f in `lists`, 0 for a fuel outside it.
template <std::size_t N>
constexpr int32_t listOfFuel(const std::array<int32_t, N>& lists, int32_t f) {
    return f >= 1 && f <= int32_t(N) ? lists[std::size_t(f - 1)] : 0;
}

// HLGTAB: (1..3) the member counts of the three groups, (4..6) the position
// after which each group's member codes start, then the members: group 1
// ceilings, main walls, doors, exposed floors, the eight window
// orientations (18-25) and kind 8; group 2 kinds 9, 10, the doors, the
// windows and 11-17; group 3 kind 5, the windows, 6 and 7.
inline constexpr std::array<int32_t, 48> HLGTAB{
    13, 18, 11, 6, 19, 37,
    1, 2, 3, 4, 18, 19, 20, 21, 22, 23, 24, 25, 8,
    9, 10, 3, 18, 19, 20, 21, 22, 23, 24, 25, 11, 12, 13, 14, 15, 16, 17,
    5, 18, 19, 20, 21, 22, 23, 24, 25, 6, 7};

// CMPUNT(i): the unit code of comparison item 47 + i: 48 volume (3), 49 area
// (2), 51 leakage area (17), 56-59 energy (6), 60 power (7), 61, 63, 65,
// 67-70 energy, 71 power, 75, 76, 78, 80 energy, 86 natural gas (8), 87, 88
// oil and propane (9), 89 wood (10).
inline constexpr std::array<int32_t, 42> CMPUNT{
    3, 2, 0, 17, 0, 0, 0, 0, 6, 6, 6, 6, 7, 6, 0, 6, 0, 6, 0, 6, 6,
    6, 6, 7, 0, 0, 0, 6, 6, 0, 6, 0, 6, 0, 0, 0, 0, 0, 8, 9, 9, 10};

}  // namespace ovt

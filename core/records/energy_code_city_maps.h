// The two maps of the energy-code mode switch between the locations of the
// main weather library (WTH910) and the code cities of the energy-code
// library (WTHECOD). They follow from data/energy-code/code-cities.csv and
// the station source: a code city goes to its own location; a location goes
// to the code city of its climate zone nearest by great-circle distance, or
// to the nearest code city when its zone has none. The weather generator
// writes the same maps with every distance into its review list
// (WTHECOD-city-maps.txt), and a test recomputes them from the sources.
#pragma once

#include <array>
#include <cstdint>

namespace ovt {

inline constexpr int kMainLibraryLocations = 121;
inline constexpr int kCodeCityLocations = 34;

// Location 1..121 of the main library -> code city.
inline constexpr std::array<int16_t, kMainLibraryLocations> kHouseToCodeCity = {
    1, 3, 1, 9, 6, 4, 3, 4, 4, 3, 5, 3, 3, 6, 4, 5, 1,
    2, 2, 7, 7, 8, 8, 10, 6, 9, 9, 8, 9, 7, 11, 12, 13, 11,
    12, 11, 14, 15, 14, 13, 14, 22, 19, 20, 26, 17, 18, 19, 17, 22, 19,
    19, 21, 19, 18, 18, 19, 17, 19, 17, 19, 20, 21, 17, 17, 18, 30, 17,
    16, 24, 25, 34, 29, 26, 26, 31, 24, 24, 23, 23, 23, 26, 24, 24, 24,
    24, 26, 25, 23, 23, 24, 22, 24, 27, 27, 29, 27, 28, 28, 17, 17, 28,
    29, 28, 17, 29, 31, 30, 24, 31, 24, 29, 33, 32, 33, 33, 33, 34, 33,
    34, 33,
};

// Code city 1..34 -> location of the main library.
inline constexpr std::array<int16_t, kCodeCityLocations> kCodeCityToHouse = {
    17, 18, 7, 8, 11, 5, 21, 22, 27, 24, 34, 35, 33, 41, 38, 69, 65,
    55, 61, 62, 63, 50, 81, 84, 88, 45, 94, 99, 106, 67, 110, 114, 117, 72,
};

}  // namespace ovt

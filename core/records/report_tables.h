// Constant tables of the core that the house report reads and that have no
// byte position in CONDAT: the standard window sizes of the window-code
// size classes, the lists that describe the six positions of a window code,
// and the order of the components in the zone tables of the heat-loss
// summary.
#pragma once

#include <array>
#include <cstdint>

namespace ovt {

// Standard window of size class 0..5 (WINSIZ): first and second value, m.
struct StandardWindow {
    float first;
    float second;
};
inline constexpr std::array<StandardWindow, 6> kStandardWindows{{
    {0.1f, 0.1f}, {1.22f, 1.22f}, {0.6f, 1.22f}, {0.92f, 1.55f}, {0.92f, 1.55f}, {1.83f, 2.085f}}};

// Numbered lists of the labels of window-code positions 1..6 (WCDLST).
inline constexpr std::array<int32_t, 6> kWindowCodeLists{130, 131, 132, 135, 133, 134};

// Component types of zone tables 1 (main floors), 2 (basement) and 3 (crawl
// space), in the order the heat-loss summary prints them (HLGTAB): 3 stands
// for the zone's doors, 18..25 for its windows by orientation.
inline constexpr std::array<int32_t, 13> kMainZoneComponents{1, 2, 3, 4, 18, 19, 20, 21, 22, 23, 24, 25, 8};
inline constexpr std::array<int32_t, 18> kBasementZoneComponents{9,  10, 3,  18, 19, 20, 21, 22, 23,
                                                                  24, 25, 11, 12, 13, 14, 15, 16, 17};
inline constexpr std::array<int32_t, 11> kCrawlSpaceZoneComponents{5, 18, 19, 20, 21, 22, 23, 24, 25, 6, 7};

}  // namespace ovt

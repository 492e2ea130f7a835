// Moving and clearing whole items of the garage record, so that a packed
// list keeps every value of an item together.
#pragma once

#include <cstdint>

namespace ovt::garage {

inline constexpr int32_t kItems = 64;
inline constexpr int32_t kCeilings = 1;
inline constexpr int32_t kMainWalls = 2;
inline constexpr int32_t kDoors = 3;
inline constexpr int32_t kExposedFloors = 4;
inline constexpr int32_t kDoorGroup = 9;

// The component type of attachment group h: windows 17 + h, doors 3.
inline int32_t groupType(int32_t h) { return h == kDoorGroup ? kDoors : 17 + h; }

// Component types t = 1..4: every value of item `from` goes to `to`, and
// `from` is cleared.
void moveComponent(int32_t t, int32_t from, int32_t to);
void clearComponent(int32_t t, int32_t k);

// Windows of orientation o, with their row of the placement table.
void moveWindow(int32_t o, int32_t from, int32_t to);
void clearWindow(int32_t o, int32_t k);

}  // namespace ovt::garage

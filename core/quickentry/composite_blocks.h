// The composite-resistance blocks kept inside QemRel: a component's
// resistance given as up to three sections of different insulation plus the
// rest. Item m of component s is QemRel(125 + 8s + m): m = 1 to 3 the
// coverage of sections 1 to 3 in percent (whole numbers held as reals),
// m = 4 the remaining percentage, m = 5 to 8 the resistances of sections 1
// to 3 and of the rest, in the model's resistance unit.
//
// Components s 5 to 7 have no block: the elements their formula would give
// hold the kept resistances of the other components.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/records/fields.h"

namespace ovt::qem {

inline constexpr int32_t kBlockItems = 8;
inline constexpr int32_t kBlockSections = 3;

struct CompositeComponent {
    int32_t s;
    int32_t userResistance;          // QemRel element the composite value goes to
    int32_t secondUserResistance;    // a second component sharing the block, or 0
    int32_t keptResistance;          // QemRel element kept while the calculator is open
    std::array<int32_t, 2> keptOptions;  // QemOpt elements kept with it (0: none)
    int32_t keptCode;                // QemCod element kept with it, or 0
};

// The components that have a block, in the order of s.
inline constexpr std::array<CompositeComponent, 9> kCompositeComponents{{
    {1, 104, 0, 166, {114, 118}, 19},   // flat ceiling: roof kind, insulation
    {2, 105, 0, 167, {115, 119}, 20},   // sloped ceiling
    {3, 106, 0, 168, {116, 120}, 21},   // main walls: type, insulation
    {4, 73, 0, 169, {147, 0}, 0},       // exposed floor
    {8, 90, 0, 172, {144, 145}, 0},     // pony wall: structure, insulation
    {9, 107, 0, 170, {121, 148}, 0},    // foundation walls (148: crawl-space wall type)
    {10, 89, 88, 171, {141, 146}, 0},   // exterior foundation insulation; floor above a crawl space
    {11, 72, 0, 173, {143, 0}, 0},      // basement floor header
    {12, 71, 0, 174, {142, 0}, 0},      // slab
}};

// The component with block s, if it has one.
std::optional<CompositeComponent> compositeComponent(int32_t s);

// The QemRel element of item m of block s.
constexpr int32_t compositeElement(int32_t s, int32_t m) { return 125 + 8 * s + m; }

// Item m of block s of the model. s must have a block and m lie in 1..8.
R4& compositeItem(int32_t s, int32_t m);

// The share the three sections leave: 100 minus their sum, 0 when they
// exceed 100.
float remainingPercentage(float section1, float section2, float section3);

}  // namespace ovt::qem

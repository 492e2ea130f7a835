// The house-record slots the generator fills, by the names the generator's
// steps use: section areas ARNET(t, m) (m = 2 the section total, 3 + k the
// area of component k), numbered component names, and whole main-wall
// components.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/records/fields.h"

namespace ovt::generator {

// Section types the generator writes.
enum SectionType : int32_t {
    kCeilings = 1,
    kMainWalls = 2,
    kDoors = 3,
    kExposedFloors = 4,
    kGarageWall = 9,
    kFloorHeaders = 14,
    kPonyWalls = 15,
    kFirstWindowSection = 18,  // 17 + orientation 1..8
};

R4& ARNET(int32_t t, int32_t m);

// The stem followed by n in two digits ("MainWall-" and 1: "MainWall-01").
std::string numberedName(std::string_view stem, int32_t n);

// The lintel code of main walls: the first three characters of QemCod(13).
std::string_view mainWallLintel();

// Main wall k: height, perimeter, the three integer descriptors, lintel
// code and name, area into ARNET(2, k + 3) (added to the section total when
// `addToTotal`), the code into SectCod and its label, the name.
struct MainWall {
    float height = 0;
    float perimeter = 0;
    float area = 0;
    int16_t descriptors[3] = {1, 2, 0};
    std::string_view lintelCode;
    std::string_view lintelName;
    std::string_view code;
    std::string name;
};
void writeMainWall(int32_t k, const MainWall& wall, bool addToTotal);

// Exposed floor 1 (section 4) of `area`, named stem + "01": its code
// QemCod(28), RSI QemRel(73), and the side of the equivalent square in the
// section data row CONDAT maps to exposed floors.
void writeExposedFloor(float area, std::string_view stem);

// A value the user entered in QemRel(element) replaces the computed one
// when it is above 0.05 and more than 0.05 away from it; QemRelFlg(element)
// tells which was kept. True when the user's value was taken.
bool honourUserValue(int32_t element, float& value);

// True for the all-zero code that stands for "no code, the user's RSI".
bool isNoCode(std::string_view code);

}  // namespace ovt::generator

// Work state of the detailed house generator: what BuildQ works out in its
// first steps and its later steps (ceilings, windows and doors, foundations,
// walkouts, systems) read or add to. Each run of BuildQ makes its own and
// passes it down.
#pragma once

#include <cstdint>

#include "core/records/fields.h"

namespace ovt::generator {

// rQemRel(1..256): geometry results of the run, always metric. Elements
// 13..256 are zeroed at the start of every run. (1) and (2) carry the width
// and depth of the largest storey to the ceiling step, which writes the half
// storey's volume and floor area into (3) and (4). The summary block
// rQemRel(iOfs + 1 .. iOfs + 39) is copied into QemRel(21..59) at the end.
using WorkResults = Array<float, 256>;
inline constexpr int32_t iOfs = 20;

// Four values by facade: 1 front, 2 right, 3 back, 4 left as seen from the
// front.
using FacadeValues = Array<float, 4>;
// above(i): total height of the storeys above storey i (i = 1..4).
using HeightsAbove = Array<float, 4>;

struct GeneratorState {
    WorkResults rQemRel{};
    bool build = false;        // mode 3, the full build
    int32_t wasMetric = 1;     // 1 when the model was metric on entry
    int32_t notNH = 1;         // 1 unless the house is a new-houses rating file
    int32_t NumFlr = 1;        // main storeys, 1..3
    int32_t Cnr = 4;           // plan corners
    float Shape = 1.0f;        // plan shape factor
    float W = 0, D = 0, A = 0; // equivalent rectangular footprint (outside), m and m2
    FacadeValues F{};          // glazed fraction of the floor area, main storeys
    FacadeValues G{};          // glazed fraction of the floor area, foundation
    Array<int32_t, 3> row{};   // DFLTD01 row describing storey i
    HeightsAbove above{};      // total height of the storeys above storey i, m
    float winH = 0, winW = 0, winA = 0;  // default window height, width, area
    bool garage = false;       // attached garage present
    bool efg = false;          // the floor over the garage is exposed
    float gA = 0;              // garage area, m2 (0 without a garage)
    bool half = false;         // the top storey is a half storey
    float totFlr = 0;          // sum of the main storeys' floor areas, m2
};

}  // namespace ovt::generator

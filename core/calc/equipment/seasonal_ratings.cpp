// Functions 3 to 5: conversions between annual (seasonal) ratings and
// steady-state efficiencies or coefficients of performance. IntVal(4)
// (function 3) or IntVal(1) (functions 4, 5) gives the direction: 1 from the
// annual rating, 2 to it, anything else leaves the value as it is.
#include <algorithm>
#include <cstdint>

#include "core/calc/equipment/equipment_functions.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt::equipment {
namespace {

constexpr int32_t kFromAnnual = 1;
constexpr int32_t kToAnnual = 2;

struct Line {
    float a;
    float b;
};

// Steady-state efficiency = a x AFUE + b, by kind e = 1..2 (furnace,
// boiler), equipment type d = 1..6, and fuel (gas, oil, propane).
constexpr Line kFurnaceLines[2][6][3] = {
    {{{1.0f, 0.0f}, {0.402f, 50.77f}, {1.0f, 0.0f}},
     {{0.548f, 38.31f}, {0.402f, 50.77f}, {0.547f, 38.43f}},
     {{1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}},
     {{0.548f, 38.31f}, {0.402f, 50.77f}, {0.547f, 38.43f}},
     {{0.703f, 29.63f}, {0.402f, 50.77f}, {0.719f, 28.26f}},
     {{1.0f, 0.0f}, {0.402f, 50.77f}, {1.0f, 0.0f}}},
    {{{0.758f, 21.0f}, {0.866f, 12.46f}, {0.732f, 23.16f}},
     {{0.863f, 12.07f}, {1.0f, 0.0f}, {0.87f, 11.51f}},
     {{1.0f, 0.0f}, {0.402f, 50.77f}, {1.0f, 0.0f}},
     {{0.863f, 12.07f}, {0.402f, 50.77f}, {0.87f, 11.51f}},
     {{0.863f, 12.07f}, {0.402f, 50.77f}, {0.87f, 11.51f}},
     {{1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}}},
};

constexpr int32_t kGas = 2;
constexpr int32_t kPropane = 4;

constexpr float kLowestCop = 0.3f;
constexpr float kHighestCop = 20.0f;

// COP = a x seasonal rating + b for the rating that direction 1 converts.
float convertRating(int32_t direction, float x, Line line) {
    x = std::clamp(x, kLowestCop, kHighestCop);
    float y = x;
    if (direction == kFromAnnual) y = line.a * x + line.b;
    if (direction == kToAnnual) y = (x - line.b) / line.a;
    return std::clamp(y, kLowestCop, kHighestCop);
}

}  // namespace

// IntVal(1) the heating fuel (only gas, oil and propane furnaces convert),
// IntVal(2) the equipment type, IntVal(3) the kind (1 furnace, 2 boiler);
// RealVal(1) the efficiency in percent. A converted efficiency never exceeds
// the one it came from on the annual side.
void furnaceEfficiency(const Values& v) {
    const int32_t fuel = v.I(1);
    if (fuel < kGas || fuel > kPropane) return;
    const int32_t d = std::clamp(v.I(2), 1, 6);
    const int32_t e = std::clamp(v.I(3), 1, 2);
    const Line line = kFurnaceLines[e - 1][d - 1][fuel - kGas];
    const float x = std::clamp(v.R(1), 0.0f, 100.0f);
    float y = x;
    if (v.I(4) == kFromAnnual) {
        y = line.a * x + line.b;
        if (x > y) {
            ROUTSTR(composeLine("(a,2f9.2)", {" AFUE  > SS", x, y}));
            y = x;
        } else {
            ROUTSTR(composeLine("(a,2f9.2)", {" AFUE <= SS", x, y}));
        }
    } else if (v.I(4) == kToAnnual) {
        y = (x - line.b) / line.a;
        if (y > x) {
            ROUTSTR(composeLine("(a,2f9.2)", {" SS to AFUE", y, x}));
            y = x;
        }
    }
    v.R(1) = std::clamp(y, 0.0f, 100.0f);
}

// IntVal(2) the heat-pump climate class: 2 has its own line.
void heatPumpRating(const Values& v) {
    const Line line = v.I(2) == 2 ? Line{0.282f, 1.108f} : Line{0.376f, 0.78f};
    v.R(1) = convertRating(v.I(1), v.R(1), line);
}

void airConditionerRating(const Values& v) {
    v.R(1) = convertRating(v.I(1), v.R(1), Line{0.115f, 1.428f});
}

}  // namespace ovt::equipment

// The steps the energy-code check (ECHECK) and the rating check (HERSCHECK)
// share: the fuel, air-tightness and construction-code tests, and the kinds
// and requirement tests of ceilings, main walls and exposed floors, which
// record the kinds in ECRES for the reference houses. A failing step shows
// its alert and returns its status; 0 lets the check go on.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "core/services/format/format.h"

namespace ovt::energy_code {

// Status of a city or tables the check cannot use (a message box, no alert).
inline constexpr int32_t kNoCodeCity = 998;

// Shows alert `status` with the detail line message `detail` writes with
// `items` as its extra text; returns the status.
int32_t fail(int32_t status, int32_t detail, std::initializer_list<format::Value> items);
// Shows alert `status` alone; returns the status.
int32_t failPlain(int32_t status);

// The label of thermal resistance in the current unit system.
std::string rsiUnits();

// 216 when fuel (2..5) is not covered in `city`; fuel 1 always is.
int32_t checkFuel(int32_t fuel, int32_t city);
// The alerts of a house too leaky: the energy code's, whose number is also
// the status of the two checks, and the rating's.
enum LeakageAlert : int32_t { kTooLeakyForTheCode = 211, kTooLeakyToRate = 214 };
// 211 when the leakage area per envelope area exceeds 2.0, shown with
// `alert`.
int32_t checkLeakage(LeakageAlert alert);
// 220 when a ceiling, main wall, exposed floor or floor above a basement
// has no construction code; rows 1..4 of ECRES are set to 1 first.
int32_t checkCodesPresent();
// 220 when one of foundations 1..count lacks a code its type needs.
int32_t checkFoundationCodes(int32_t count);

// The requirements of the envelope tests by component kind: a ceiling's
// before its kind's factor (0.6 for kind 1, 0.75 for kind 2), a main
// wall's and an exposed floor's as compared.
struct EnvelopeRequirements {
    std::function<float(int32_t kind)> ceiling;
    std::function<float()> wall;
    std::function<float(int32_t kind)> floor;
    std::function<void(int32_t kind)> traceWall;  // the diagnostics line of a wall
};

// 221 or 212 (ceilings), 213 (main walls), 222 (exposed floors).
int32_t checkEnvelope(const EnvelopeRequirements& requirements);

// The user-defined code of the house a component code names (its slot), or
// 0 when it names none.
int32_t userCode(std::string_view code);

// A massive (log) wall: a user code of one homogeneous layer of log
// material, with the resistance a log wall is credited with and the
// thickness (mm) above which it counts as insulated like a framed wall.
struct LogWall {
    float credit = 0.0f;
    float thickerThan = 0.0f;
    float thickness = 0.0f;
};
// The log wall a main wall's code names, if any.
std::optional<LogWall> logWall(std::string_view code);

// Kind 7 of an exposed floor or floor above a crawl space whose code has
// "6" in position 2 and not "9" in position 3, else 6.
int32_t exposedFloorKind(std::string_view code);

}  // namespace ovt::energy_code

// DHWCOMPLY: whether a water heater meets the rating rules. Electric tanks
// are judged by their stand-by loss, worked out from the energy factor as a
// tank conductance (less any added insulation) held 37.2 K above its
// surroundings, against an allowance that grows with the volume; gas, oil
// and propane heaters by their energy factor alone.
#include <cmath>
#include <string>

#include "core/calc/equipment/equipment_functions.h"
#include "core/calc/equipment/hot_water_table.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt::equipment {
namespace {

constexpr int32_t kImperial = 2;
constexpr int32_t kUs = 3;
constexpr float kLitresPerImperialGallon = 4.54609f;
constexpr float kImperialPerUsGallon = 1.20095f;
constexpr float kRsiPerRValue = 0.1761101f;
constexpr float kBtuPerHourPerWatt = 3.412141f;

constexpr float kTankHeight = 1.28f;                 // m, of the tank the loss rule assumes
constexpr float kConductancePerLossFactor = 15.2543f; // W/K
constexpr float kStandbyDifference = 37.2f;           // K
constexpr float kAllowedBase = 37.368f;               // W
constexpr float kAllowedPerLitre = 0.157895f;         // W/L

struct Losses {
    bool complies = false;
    float loss = 0.0f;
    float allowed = 0.0f;
};

// Electric tank of V litres with added insulation R (m2K/W). A factor of 0
// or less gives no conductance: such a tank does not comply. Insulation only
// reduces a positive conductance.
Losses electricTank(int32_t equipment, float EF, float V, float R) {
    if (equipment == 4 || equipment == 5) return {true};
    if (V <= 0.1f) return {true};
    Losses out;
    out.allowed = kAllowedBase + kAllowedPerLitre * V;
    if (EF <= 0.0f) return out;
    float UA = (1.0f / EF - 1.0f) * kConductancePerLossFactor;
    ROUTSTR(composeLine("(a, f9.6,6f9.4)", {" UA", EF, UA}));
    if (R > 0.01f && UA > 0.0f) {
        const float d = std::sqrt(V * 0.001f / kTankHeight);
        const float A = CONDAT.PI * d * (2.0f * kTankHeight + d);
        UA = A / (A / UA + R);
        ROUTSTR(composeLine("(a, 9x,3f9.4)", {" UA", A, UA}));
    }
    out.loss = UA * kStandbyDifference;
    out.complies = out.allowed >= out.loss;
    ROUTSTR(composeLine("(a,3f9.4)", {" Stand-by loss", out.loss, out.allowed}));
    return out;
}

bool factorComplies(int32_t fuel, float EF) {
    if (fuel == 2 || fuel == 4) return EF >= 0.58f;
    if (fuel == kOil) return EF >= 0.57f;
    return false;
}

}  // namespace

}  // namespace ovt::equipment

OVT_API int32_t DHWCOMPLY(const int32_t& fuel, const int32_t& equipment, const float& EF,
                          const float& V, const float& R, const int32_t& units, float& loss,
                          float& allowed) {
    using namespace ovt::equipment;
    const bool imperial = units == kImperial || units == kUs;
    float litres = V;
    float rsi = R;
    if (imperial) {
        litres = V * kLitresPerImperialGallon;
        rsi = R * kRsiPerRValue;
        if (units == kUs) litres /= kImperialPerUsGallon;
    }
    // Equipment above 12 or fuel above 6 cannot come from a hot-water page:
    // such a heater does not comply.
    const bool illArguments = fuel > kLastHotWaterFuel || equipment > 12;
    Losses result;
    if (illArguments) {
        result = {};
    } else if (fuel == kElectricity) {
        result = electricTank(equipment, EF, litres, rsi);
    } else {
        result.complies = factorComplies(fuel, EF);
    }
    const float toUnits = imperial ? kBtuPerHourPerWatt : 1.0f;
    loss = result.loss * toUnits;
    allowed = result.allowed * toUnits;

    if (ovt::diagnosticsOn() || illArguments) {
        const std::string line = ovt::composeLine(
            "(a, L4,3i9,f8.4,4f9.1)",
            {illArguments ? " ill Arguments in Call to DHWCOMPLY" : " DHWCOMPLY",
             ovt::format::Value::logical(result.complies), fuel, equipment, units, EF, V, R, loss, allowed});
        ovt::ROUTSTR(line);
        if (illArguments) ovt::COREMB(line);
    }
    return result.complies ? 1 : 0;
}

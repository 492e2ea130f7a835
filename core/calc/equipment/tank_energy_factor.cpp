// Function 6: the energy factor of a tank of a given volume, scaled so that
// the reference tank of its class has the class's reference factor.
// IntVal(2) the fuel, IntVal(3) the tank class 1..5 (others: 1), IntVal(9)
// the volume unit; RealVal(1) the volume, RealVal(2) the factor (out).
#include "core/calc/equipment/equipment_functions.h"
#include "core/calc/equipment/hot_water_table.h"
#include "core/records/device.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"

namespace ovt::equipment {
namespace {

struct TankClass {
    int32_t pair;
    float referenceFactor;
};

constexpr TankClass kClasses[5] = {{7, 0.56f}, {6, 0.6f}, {11, 0.6f}, {13, 0.61f}, {15, 0.82f}};
constexpr int32_t kOilPair = 16;
constexpr float kOilReferenceFactors[5] = {0.55f, 0.57f, 0.59f, 0.6f, 0.72f};

}  // namespace

void tankEnergyFactor(const Values& v) {
    int32_t tankClass = v.I(3);
    if (tankClass < 1 || tankClass > 5) tankClass = 1;
    TankClass c = kClasses[tankClass - 1];
    if (v.I(2) == kOil) c = {kOilPair, kOilReferenceFactors[tankClass - 1]};
    const float referenceEf = pairEnergyFactor(c.pair, kReferenceTankLitres);
    const float litres = v.R(1) * litresPerUnit(v.I(9));
    v.R(2) = c.referenceFactor * (pairEnergyFactor(c.pair, litres) / referenceEf);
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("('SPCE03, Function #6 -->',F8.1,F9.4,9I5)",
                            {v.R(1), v.R(2), v.I(1), v.I(2), v.I(3), v.I(4), v.I(5), v.I(6), v.I(7),
                             v.I(8), v.I(9)}));
    }
}

}  // namespace ovt::equipment

/*
 * Estimates a household's daily base load from the number of occupants, then moves the share of a
 * fuel-fired stove or dryer out of the electricity. computeBaseLoads first settles the dryer vent,
 * then sets the total and its parts, scales them by the operating mode, and takes out the stove
 * before the dryer, whose branches rebuild the total from the parts. BASELOADS exports that
 * calculation, while ARCBAS gives a simpler default total from the same occupant curve.
 */
#include "core/calc/base_loads.h"

#include <cmath>

#include "core/records/device.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt {

namespace {

constexpr int32_t kVentedOutdoors = 1;
constexpr int32_t kVentedIndoors = 3;
constexpr int32_t kNoDryer = 5;

constexpr float kBaseLoad = 11.0f;          // kWh a day of a house of one occupant
constexpr float kPerOccupantPower = 8.5f;   // times (n - 1)^(1/3)
constexpr float kExtraBase = 1.556f;        // extra part without the dryer
constexpr float kStovePerOccupant = 0.4838f;
constexpr float kDryerElectricShare = 0.075f;
constexpr float kDryerFuelShare = 0.925f;

// One occupant or fewer get the base alone, which also keeps pow away from a negative argument.
// Two occupants give 11 + 8.5 = 19.5, four about 23.26.
float occupantLoad(int32_t n) {
    const float more = float(n) - 1.0f;
    return more > 0.1f ? kBaseLoad + kPerOccupantPower * std::pow(more, 0.333333f) : kBaseLoad;
}

// Daily dryer energy of n occupants: five loads a week of one kind and seven
// of another.
float dryerLoad(int32_t n) {
    const float x = float(n);
    return ((0.7442f * x + 1.6892f) * 5.0f + (1.5837f * x + 0.9801f) * 7.0f) * 0.03279f;
}

void reportVent(int32_t vent) {
    COREMB(composeLine("('PROGRAM ERROR: Dryer vent=',I6,'  Legal values are ',' (1,3,5), Value "
                       "is being set to 1 = Vented Outdoors')",
                       {vent}));
}

}  // namespace

bool computeBaseLoads(const int32_t& n, const int32_t& stoveFuel, const int32_t& dryerFuel, int32_t& vent,
                      float& BLDAY, float& part12, float& part13, float& part14, float& BLXTRA, float& stoveEnergy,
                      float& dryerEnergy) {
    bool valid = true;
    const float f = RAWDAT.programMode() == kStandardConditions ? 0.5f : 1.0f;

    float d = 0.0f;
    // Without a dryer d stays 0. An illegal vent is corrected in the caller's variable too, since
    // vent is a reference.
    if (vent != kNoDryer) {
        if (vent != kVentedOutdoors && vent != kVentedIndoors) {
            reportVent(vent);
            vent = kVentedOutdoors;
        }
        d = dryerLoad(n);
    }

    // Four occupants get fixed figures rather than the curve: 3 + 14 + 3 + 4 = 24. The extra part
    // agrees with the formula below, as dryerLoad(4) is about 2.444 and 2.444 + 1.556 = 4.
    if (n == 4) {
        BLDAY = 24.0f;
        part12 = 3.0f;
        part13 = 14.0f;
        part14 = 3.0f;
        BLXTRA = 4.0f;
    } else if (n < 1) {
        // An empty house keeps only the base, all of it in part13. f is applied here because the
        // return skips the scaling below.
        BLDAY = kBaseLoad * f;
        part12 = 0.0f;
        part13 = kBaseLoad * f;
        part14 = 0.0f;
        BLXTRA = 0.0f;
        stoveEnergy = 0.0f;
        dryerEnergy = 0.0f;
        return true;
    } else {
        BLDAY = occupantLoad(n);
        BLXTRA = d + kExtraBase;
        // A twentieth of what remains after the extra part, as 3 + 14 + 3 = 20. For two occupants:
        // (19.5 - 3.029) / 20 = 0.824, giving parts of about 2.47, 11.53 and 2.47.
        const float share = (BLDAY - BLXTRA) * 0.05f;
        part12 = 3.0f * share;
        part13 = 14.0f * share;
        part14 = 3.0f * share;
    }
    BLDAY *= f;
    part12 *= f;
    part13 *= f;
    part14 *= f;
    BLXTRA *= f;

    stoveEnergy = 0.0f;
    if (stoveFuel > 1) {
        float g = float(n) * f * kStovePerOccupant;
        // The stove's share is taken from part13 only if it fits, so part13 cannot go negative;
        // otherwise no stove energy is counted.
        if (part13 < g) g = 0.0f;
        stoveEnergy = g;
        part13 -= g;
        BLDAY -= g;
    }

    // part12 stands for part14 as well, since the two are equal in every case above. part13 has
    // already lost the stove's share, so the rebuilt total leaves it out too.
    const auto recomputeTotal = [&] { BLDAY = 2.0f * part12 + BLXTRA + part13; };
    if (vent == kNoDryer) {
        dryerEnergy = 0.0f;
        if (BLXTRA > 0.0f) BLXTRA = kExtraBase * f;
        recomputeTotal();
    } else if (dryerFuel > 1 && vent == kVentedOutdoors) {
        // The dryer keeps 7.5 % of its energy as electricity and burns the rest. For four
        // occupants with f = 1 and an electric stove, BLXTRA becomes 1.739, dryerEnergy 2.261 and
        // BLDAY 21.739, together 24 again.
        if (BLXTRA > 0.0f) BLXTRA = (kDryerElectricShare * d + kExtraBase) * f;
        dryerEnergy = d * f * kDryerFuelShare;
        recomputeTotal();
    } else if (dryerFuel > 1) {
        COREMB("Program ERROR, NOT ALLOWED TO VENT GAS DRYER Indoors, calculations invalid");
        valid = false;
    } else {
        dryerEnergy = 0.0f;
        if (vent == kVentedIndoors) {
            if (BLXTRA > 0.0f) BLXTRA = kExtraBase * f;
            part13 += d;
            recomputeTotal();
        }
    }

    if (diagnosticsOn()) {
        const std::string line = composeLine(
            "('NewBaseLoads',3I8,9F9.4)",
            {n, stoveFuel, dryerFuel, BLDAY, part12, part13, part14, BLXTRA, stoveEnergy,
             dryerEnergy, stoveEnergy + BLDAY});
        COREMB(line);
        ROUTSTR(line);
    }
    return valid;
}

}  // namespace ovt

OVT_API void BASELOADS(const int32_t& n, const int32_t& stoveFuel, const int32_t& dryerFuel,
                       int32_t& vent, float& BLDAY, float& part12, float& part13, float& part14,
                       float& BLXTRA, float& stoveEnergy, float& dryerEnergy) {
    ovt::computeBaseLoads(n, stoveFuel, dryerFuel, vent, BLDAY, part12, part13, part14, BLXTRA, stoveEnergy,
                          dryerEnergy);
}

// Here an option of 1 means fuel, while computeBaseLoads takes values above 1. Four occupants
// follow the curve, not the fixed 24, and get 23.3 when nothing burns fuel.
OVT_API float ARCBAS(const int32_t& n, const int32_t& stoveOption, const int32_t& dryerOption) {
    using namespace ovt;
    float v = occupantLoad(n);
    if (stoveOption == 1) v -= float(n) * kStovePerOccupant;
    // The bracket is dryerLoad multiplied out: (0.7442 * 5 + 1.5837 * 7) * 0.03279 = 0.485518 per
    // occupant. A change to dryerLoad must be repeated here.
    if (dryerOption == 1) v -= (0.485518f * float(n) + 0.501907f) * kDryerFuelShare;
    return float(std::lround(10.0f * v + 0.05f)) * 0.1f;
}

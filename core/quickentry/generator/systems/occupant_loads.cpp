// Occupants and base loads of a generated house: the daily base load
// (entered, or the default for the occupants), its split into the parts the
// calculation uses, the fuel-fired stove and dryer, and the hot-water draw.
#include <cmath>

#include "core/calc/base_loads.h"
#include "core/quickentry/generator/systems/systems_steps.h"
#include "core/records/hrvdat.h"
#include "core/records/rawdat.h"

namespace ovt::generator::systems {
namespace {

constexpr int32_t kElectricAppliance = 2;  // ARCBAS option: the stove or dryer burns no fuel
constexpr float kLoadPerOccupant = 8.5f;  // kWh a day
constexpr float kLoadWithoutOccupants = 11.0f;
constexpr int32_t kFuelFiredAppliance = 1;

int32_t adultsOf(int32_t n) {
    if (n < 3) return n;
    if (n <= 5) return 2;
    if (n <= 7) return 3;
    return (2 * n) / 5;  // the integer part of 0.4 n
}

// The occupant equivalent of an entered base load: occupants whose default
// load it would be.
float occupantEquivalent(float baseLoad) {
    if (baseLoad <= kLoadWithoutOccupants) return 0.0f;
    return std::pow((baseLoad - kLoadWithoutOccupants) / kLoadPerOccupant, 3.0f) + 1.0f;
}

}  // namespace

void writeOccupantsAndBaseLoads() {
    RawdatRecord& r = RAWDAT;
    const int32_t n = opt(24);
    r.GenDes(32) = int16_t(n);
    const bool defaultLoad = opt(25) == 1;
    float q = 0.0f;
    if (defaultLoad) {
        rel(3) = ARCBAS(n, kElectricAppliance, kElectricAppliance);
        q = float(n);
    } else {
        q = occupantEquivalent(rel(3));
    }

    const int32_t adults = adultsOf(n);
    const int32_t children = n - adults;
    r.GenDes(257) = int16_t(adults);
    r.GenDes(258) = int16_t(children);
    r.BLFAC = float(adults) * r.OCCPCT(1) * 0.016f + float(children) * r.OCCPCT(2) * 0.008f;

    r.BLDAY = rel(3);
    const float nf = float(n);
    const float x = ((1.5837f * nf + 0.9801f) * 7.0f + (0.7442f * nf + 1.6892f) * 5.0f) * 0.03279f;
    r.BLXTRA = x + 1.556f;
    float y = (rel(3) - (x + 1.556f)) * 0.05f;
    if (y < 0.0f) {
        r.BLXTRA = 0.0f;
        y = 0.05f * rel(3);
    }
    r.GenDat(12) = 3.0f * y;
    r.GenDat(13) = 14.0f * y;
    r.APLFUL(1) = 1;
    r.APLFUL(2) = 1;
    const int16_t applianceFuel = opt(55) == 2 ? int16_t{4} : int16_t{2};

    if (opt(46) == kFuelFiredAppliance) {  // stove
        float w = 0.4838f * q;
        if (w > 14.0f * y) w = 0.0f;
        r.GenDat(13) = 14.0f * y - w;
        r.BLDAY = rel(3) - w;
        if (defaultLoad) rel(3) = r.BLDAY;
        r.applianceSettings(2, 1) = 1;
        r.APLMJD(1) = 3.6f * w;
        r.APLFUL(1) = applianceFuel;
    }
    if (opt(47) == kFuelFiredAppliance) {  // clothes dryer
        if (r.BLXTRA > 0.0f) r.BLXTRA = 0.075f * x + 1.556f;
        r.applianceSettings(2, 2) = 7;
        r.APLMJD(2) = 3.6f * 0.925f * x;
        r.BLDAY = 2.0f * r.GenDat(12) + r.GenDat(13) + r.BLXTRA;
        if (defaultLoad) rel(3) = r.BLDAY;
        r.APLFUL(2) = applianceFuel;
    }

    r.GenDes(43) = 1;
    r.GenDes(27) = 1;
    HRVDAT.HRVFTB(1, 1) = 1.2f;
    r.GenDes(17) = 1;
    r.GenDes(113) = opt(78) == 1 ? int16_t{1} : int16_t{2};
    r.GenDes(114) = 2;
    r.DHWUSE = 35.0f * nf + 85.0f;
    r.DHWOCC() = nf;
}

}  // namespace ovt::generator::systems

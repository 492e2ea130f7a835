// House input steps over the single values of the house: volumes, air
// leakage, temperatures, hot water, flues, supplementary heaters, heating and
// cooling equipment, ventilation, window sums, radiant panels and the
// photovoltaic array.
#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/summr1.h"
#include "core/services/units/house_conversion.h"

namespace ovt::units {
namespace {

constexpr int kHeatRecoveryVentilator = 2;  // VNTTYP
constexpr int kScheduleByTemperature = 3;   // GenDes(42), GenDes(43)
constexpr int kRadiantFloorHeating = 2;     // GenDes(62)

// Only the first character of HTPUMP counts, and it must be a capital Y.
bool hasHeatPump() { return RAWCHR.HTPUMP(1) == 'Y'; }
bool hasHeatRecoveryVentilator() { return RAWDAT.VNTTYP == kHeatRecoveryVentilator; }

// Both ends are included: 1 to 3 converts three values.
void convertGenDat(const Converter& to, int first, int last, Rule rule) {
    for (int k = first; k <= last; ++k) to.convert(RAWDAT.GenDat(k), rule);
}

}  // namespace

void convertVolumesAndLeakage(const Converter& to) {
    constexpr float kUnsetArea = 1e9f;  // an envelope area above it was never set
    convertGenDat(to, 136, 142, kArea);
    to.convert({{RAWDAT.HSEVOL, kVolume}, {CALDAT.VolHse, kVolume}});
    convertGenDat(to, 1, 3, kVolume);
    to.convert({{RAWDAT.LEAKAR, kSmallArea}, {CALDAT.ELACAL, kSmallArea}});
    // Cleared before the conversion, so that an unset area becomes 0 instead of a scaled huge
    // number.
    if (CALDAT.Sarea > kUnsetArea) CALDAT.Sarea = 0.0f;
    to.convert(CALDAT.Sarea, kArea);
}

void convertTemperatures(const Converter& to) {
    to.convert({{RAWDAT.TMAIN, temperature}, {RAWDAT.TBSMNT, temperature}, {RAWDAT.RAWV04(), difference}});
    // A crawl-space temperature of 0 means none was entered; it stays 0.
    const float crawlSpaceSet = to.toMetric() ? 32.0f : 0.1f;
    // The limit is in the units being left. 50 F passes 32 and becomes 10 C, which passes 0.1 on
    // the way back. Without the test, 0 would turn into about -17.8 C, or into 32 F.
    if (RAWDAT.TCRAWL > crawlSpaceSet) to.convert(RAWDAT.TCRAWL, temperature);
    // Converted only with a heat pump; without one convertCapacities sets it to 0.
    if (hasHeatPump()) to.convert(HEATPM.TCUTOF, temperature);
    to.convert(COOLCM.COOLTS, temperature);
    if (hasHeatRecoveryVentilator()) to.convert({{HRVDAT.HRVT1, temperature}, {HRVDAT.HRVT2, temperature}});
    to.convert(RAWDAT.DHWTMP(), temperature);
    to.convert({{RAWDAT.GenDat(10), temperature}, {RAWDAT.GenDat(11), temperature}, {RAWDAT.GenDat(21), temperature}});
    convertGenDat(to, 26, 37, temperature);
    // GenDes(42) governs values 44 and 45, GenDes(43) values 46 and 47. In any other mode the pair
    // keeps its numbers, since they are then not converted as temperatures.
    if (RAWDAT.GenDes(42) == kScheduleByTemperature) convertGenDat(to, 44, 45, temperature);
    if (RAWDAT.GenDes(43) == kScheduleByTemperature) convertGenDat(to, 46, 47, temperature);
    // The coefficient is per degree, so it scales the opposite way to a temperature difference:
    // 0.5 per F degree becomes 0.9 per C degree.
    if (RETSCR.PVCNT >= 1) to.convert({{RETSCR.PV_NOCT, temperature}, {RETSCR.PV_TempCoef, perDegree}});
}

// DHWUSE is taken to be in imperial gallons on the imperial side; CVUNIT rescales US gallons
// before a conversion to metric and after one from it.
void convertGeneralValues(const Converter& to) {
    to.convert({{RAWDAT.GenDat(15), kLength},
                {RAWDAT.GenDat(23), kThickness},
                {RAWDAT.GenDat(25), kArea},
                {RAWDAT.GenDat(38), kArea},
                {RAWDAT.GenDat(41), kArea},
                {RAWDAT.DHWUSE, kLiquidVolume}});
}

void convertFluesAndHeaters(const Converter& to) {
    // Both passes treat a pair of like items; b = 1 takes FF and GenDat(8), b = 2 takes FP1 and
    // GenDat(9).
    for (int b = 1; b <= 2; ++b) {
        R4& flue = b == 1 ? RAWDAT.FF() : RAWDAT.FP1();
        to.convert({{flue, kThickness},
                    {RAWDAT.DHWFLU(b), kThickness},
                    {RAWDAT.DHWVOL(b), kLiquidVolume},
                    {RAWDAT.GenDat(7 + b), kResistance},
                    {RAWDAT.DHWPIL(b), kPilot},
                    {RAWDAT.SUPARE(b), kArea},
                    {RAWDAT.SUPPIL(b), kPilot},
                    {RAWDAT.SUPFLU(b), kThickness}});
        // The duct values and the ventilation energy are left alone for other ventilation types,
        // as are HRVT1 and HRVT2 in convertTemperatures.
        if (hasHeatRecoveryVentilator()) {
            to.convert({{HRVDAT.DCTLEN(b), kLength},
                        {HRVDAT.DCTDIA(b), kThickness},
                        {HRVDAT.DCTRSI(b), kResistance},
                        {HRVDAT.annualVentilationEnergy(b), kEnergy}});
        }
    }
}

// The capacities use the BTU/h to kW factor, while the auxiliary power uses the daily-energy
// factor of the pilot lights.
void convertCapacities(const Converter& to) {
    to.convert({{RAWDAT.HTGCAP, kCapacity},
                {RAWDAT.GenDat(55), kCapacity},
                {RAWDAT.GenDat(56), kCapacity},
                {HEATPM.auxHeatingPower, kPilot}});
    if (hasHeatPump()) {
        to.convert({{HEATPM.HPcap, kCapacity}, {HEATPM.GACAP, kCapacity}});
    } else {
        // Without a heat pump the cut-off is a plain 0 in both systems, not a converted
        // temperature.
        HEATPM.TCUTOF = 0.0f;
    }
}

void convertFlows(const Converter& to) {
    to.convert({{COOLCM.COOLCAP, kPower},
                {COOLCM.ACTOTL, kPower},
                {COOLCM.ACFLOW, kAirFlow},
                {COOLCM.CLVFLO, kAirFlow}});
    // All twelve fan table entries convert, whatever the ventilation type; an entry of 0 scales to
    // 0.
    for (int a = 1; a <= 2; ++a) {
        for (int u = 1; u <= 6; ++u) to.convert(HRVDAT.fanTable(a, u), kAirFlow);
    }
    to.convert({{HRVDAT.HRVSUP2, kAirFlow},
                {RAWDAT.GenDat(63), kAirFlow},
                {RAWDAT.VNTFLO, kAirFlow},
                {HRVDAT.HRVSUP, kAirFlow},
                {HRVDAT.HRVEXH, kAirFlow}});
}

void convertWindowSums(const Converter& to) {
    constexpr float kNoArea = 0.01f;
    for (int i = 1; i <= 3; ++i) {
        for (int u = 1; u <= 9; ++u) {
            // The area decides for the whole row and is tested before it changes. At 0.01 or less,
            // in either system, the area and its resistance both stay as they are.
            if (SUMMR1.WSUM(i, u, 1) > kNoArea) {
                to.convert({{SUMMR1.WSUM(i, u, 1), kArea}, {SUMMR1.WSUM(i, u, 2), kResistance}});
            }
        }
    }
}

void convertRadiantPanels(const Converter& to) {
    constexpr float kUnusedPanel = 0.001f;
    if (RAWDAT.GenDes(62) != kRadiantFloorHeating) return;
    for (int u = 1; u <= 6; ++u) {
        // The share guards the temperature: an unused panel holding 0 would otherwise become 32 on
        // the way to imperial.
        if (RAWDAT.radiantPanelShare(u) > kUnusedPanel) to.convert(RAWDAT.radiantPanelTemperature(u), temperature);
    }
}

// Unlike the temperatures of the array, the areas need no check of PVCNT, since an area of 0
// scales to 0.
void convertPhotovoltaicArea(const Converter& to) {
    to.convert({{RAWDAT.GenDat(116), kArea}, {RETSCR.PV_Area(), kArea}});
}

}  // namespace ovt::units

// The working values of one run of the monthly balance. Everything the
// balance derives during a run lives here, so nothing carries from one run
// into the next.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "core/calc/air/aim2.h"
#include "core/calc/air/ventilation.h"
#include "core/calc/cooling/cooling_run.h"
#include "core/calc/foundation/basement_balance.h"
#include "core/calc/foundation/crawl_space.h"
#include "core/calc/heating/heating_bins.h"
#include "core/calc/heating/hot_water.h"
#include "core/calc/temperature_bins.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/format/format.h"

namespace ovt::balance {

// Volumetric heat capacity of air, W h per m3 K (1005.0 x 1.177 / 3600).
inline constexpr float kAirCapacity = 0.3285875f;
// W for one MJ a day.
inline constexpr float kWattsPerMJday = 11.5741f;
inline constexpr int kMaxBins = 31;

struct RadiantPanel {
    bool active = false;
    float share = 0.0f;        // s
    float temperature = 0.0f;  // P
};

struct AtticTerms {
    bool present = false;  // attic area above 0.001
    float ceilings = 0.0f, roof = 0.0f, gables = 0.0f, ventilation = 0.0f, sum = 0.0f;  // a, b, c, d
    float roofSolAir = 0.0f;                                                            // f
};

// Annual accumulators of the month loop.
struct YearSums {
    float hours = 0.0f;
    float achHours = 0.0f, ach2Hours = 0.0f;
    float delivered = 0.0f;        // heat delivered by the heating equipment
    float heatingFans = 0.0f;      // heating-fan energy of the months
    float equipmentFans = 0.0f;    // FANEM of the months
    float heatPump = 0.0f;         // heat-pump electricity
    float mainHeating = 0.0f;      // BKENRG
    float auxiliary = 0.0f;        // HTAUXM
    float coolingEnergy = 0.0f, coolingLoad = 0.0f, coolingTotal = 0.0f, coolingFans = 0.0f;
    float crankcase = 0.0f;
    float ventilatorEnergy = 0.0f, ventilationHours = 0.0f;
    float efficiencyWeight = 0.0f, binWeight = 0.0f, supplyDuct = 0.0f, exhaustDuct = 0.0f;
    float infiltrationLoss = 0.0f, ventilationLoss = 0.0f, coldBinVentilator = 0.0f, ventilationPowerHours = 0.0f;
};

struct BalanceRun {
    // The building heat balance: each month also clears the heating
    // models' bin tables, and a used gain whose step does not run in a pass
    // keeps the value of the month's earlier pass.
    bool building = false;
    bool quiet = false;            // IODFLT(10) is not 1
    bool basementFactor = false;   // GenDes(1) is neither 6 nor 8
    bool heatPump = false;         // HTPUMP is "Y"
    bool basement = false;         // CALDAT.BSMTFL not 0
    bool crawlSpace = false;       // crawl-space letter not blank
    bool airConditioner = false;   // AIRCON is "Y"
    float designDifference = 0.0f; // GenDat(10) less the design outdoor temperature

    float mainAppliances = 0.0f, basementAppliances = 0.0f;  // W
    std::array<int, 2> ductZone{1, 1};
    AtticTerms attic;
    RadiantPanel panel1, panel2;
    float Uw = 0.0f, Uo = 0.0f;     // wall and other above-grade conductances, W/K
    float coolingSetPoint = 99.0f;  // Ts
    float furnaceFan = 0.0f;        // Pf, W
    float foundationFan = 0.0f;     // the fan term handed to the basement model, W
    float internalGains = 0.0f;     // W, before fan and tank gains
    float mainMass = 0.0f, basementMass = 0.0f;

    // Exchange with the infiltration, room and basement models.
    Aim2Record aim{};
    BsmBalRecord basementZone{};
    std::array<float, kRealXfrWords> realXfr{};
    std::array<float, 16> airXfr{};
    int32_t basementInit = 1;

    // The runs of the sub-models the months call, each set up in this run.
    BinTemplate bins;
    HotWaterRun hotWater;
    HeatingEquipmentRun heating;
    CoolingRun cooling;
    VentilationRun ventilation;
    Aim2Record monthlyAim{};  // the infiltration model's set-up of the months
    CrawlSpaceZone crawl;

    // The month being worked.
    int coolingBin = 1;
    float ventilationPower = 0.0f;
    float mainTankGain = 0.0f, basementTankGain = 0.0f, crawlTankGain = 0.0f;
    float foundationExtra = 0.0f;  // a1 + a2 + a3
    float ventilationLoss = 0.0f;  // Qv
    float basementLoss = 0.0f;     // Qb
    float basementLossAbove = 0.0f;  // Qb2
    float Kag = 0.0f;
    std::array<int, 12> passes{};

    YearSums year;
};

// The steps of the balance, in the order MONBAL runs them.
void applianceGains(BalanceRun& run);
void ventilatorDuctZones(BalanceRun& run);
void atticCoefficients(BalanceRun& run);
void radiantPanels(BalanceRun& run);
void aboveGradeLosses(BalanceRun& run);
// The month's loss of the ceilings of conductance U for the indoor-outdoor
// difference dT; it may leave further attic values of the month behind.
using CeilingLoss = std::function<float(float U, int m, float dT)>;
// Conductances and monthly and annual losses of the above-grade components
// 1..4 (walls, ceilings, doors, exposed floors); element k of the answer is
// the conductance of component k, 0 when it has no area.
std::array<float, 5> aboveGradeComponents(BalanceRun& run, const CeilingLoss& ceiling);
struct FoundationEdge {
    float weighted = 0.0f;  // conductance of the basement walls above grade, W/K
    float plain = 0.0f;     // sum of the plain edge conductances of the basements
};
FoundationEdge foundationEdge(const BalanceRun& run);
// The attic ceilings' loss of month m as a constant part and a part per
// degree of outdoor temperature: at the month's mean temperature they give
// the loss of the attic ceilings in CMPMON(m, 1).
float atticCeilingConstant(const BalanceRun& run, int m);
float atticCeilingPerDegree(const BalanceRun& run);
void basementWallsAboveGrade(const BalanceRun& run);
void windowLosses();
void coolingConductances(BalanceRun& run);
void heatingFan(BalanceRun& run);
void internalGains(BalanceRun& run);
void effectiveMass(BalanceRun& run);
void ventilatorSupplyTemperatures(const BalanceRun& run);
bool roomLoads(BalanceRun& run);
void designCapacity(BalanceRun& run);
// The design heat loss of the room loads and the capacity sized from it, the
// next multiple of 500 W above the loss times the sizing factor: DSGNHL and
// GenDat(56) in kW are set, the capacity in W answered.
float sizeDesignCapacity();
// The heating fans for a plant of the sized capacity: the fan power per kW,
// the low-speed power GenDat(97) of a two-speed fan, and the furnace fan or,
// when the heat pump's own fan is weaker and heatPumpFan is set, both fans.
void sizeFans(BalanceRun& run, float capacityKW, bool heatPumpFan);

// Indoor temperatures of the month's bins and the month's first cooling bin.
void indoorBins(BalanceRun& run);

// One month: false when a model failed and the balance must end.
bool monthBalance(BalanceRun& run, int m);
void monthTotals(BalanceRun& run, int m);
// The month's cooling with an air conditioner: false when the cooling model
// failed, which voids the year's loss and ends the balance.
bool monthCooling(BalanceRun& run, int m);
void monthEnergies(BalanceRun& run, int m);

void annualResults(BalanceRun& run);

// The twelve months one after another, then the year's results; a model
// that fails in a month ends the balance there, without results.
void balanceYear(BalanceRun& run);

}  // namespace ovt::balance

// The set-up of the building heat balance: start, component conductances and
// losses, the design cooling month, fans, gains and masses, the room loads
// and the heating plant sized from them.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/calc/air/aim2.h"
#include "core/calc/air/ventilation.h"
#include "core/calc/balance/attic_heat_loss.h"
#include "core/calc/balance/building_balance.h"
#include "core/calc/balance/room_scratch.h"
#include "core/calc/calculation_setup.h"
#include "core/calc/foundation/slab_on_grade.h"
#include "core/calc/temperature_bins.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/pagbrk.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt::balance {

namespace {

constexpr float kLeastVentilation = 0.0001f;  // ACH
constexpr float kCountedBin = 0.001f;         // share of the month's hours
constexpr float kSizedShare = 0.9f;           // an entered capacity below this share of the sized one is replaced
constexpr int kZoneOffset = 24;               // location code + 24 is the ZONET entry

// The ROOMDAT word at byte `at`, for the scratch words the room, bin and
// basement models share without a layout of their own.
R4& roomWord(std::size_t at) { return *reinterpret_cast<R4*>(reinterpret_cast<unsigned char*>(&ROOMDAT) + at); }

}  // namespace

bool buildingStart(BuildingBalance& b) {
    BalanceRun& run = b.run;
    RAWDAT.resultsFlag() = 0;
    run.quiet = DEVICE.IODFLT(10) != 1;
    run.basementInit = 1;
    const int kind = RAWDAT.GenDes(1);
    run.basementFactor = kind != 6 && kind != 8;
    b.airCapacity = CALDAT.VolHse * kAirCapacity;
    HRVDAT.HRVVLC = b.airCapacity * RAWDAT.VNTACH;
    clearRoomScratch();
    BINSET(run.bins, -1, 0.0f);
    run.crawlSpace = RAWCHR.CRWLTR() != ' ';
    int32_t status = 0;
    CALSET(status);
    return status == 0;
}

void buildingComponentLosses(BuildingBalance& b) {
    BalanceRun& run = b.run;
    run.heatPump = RAWCHR.HTPUMP(1) == 'Y';
    for (int k : {21, 22, 39, 42}) RAWDAT.GenDat(k) = 0.0f;
    run.basement = CALDAT.BSMTFL != 0;
    // The attic node and radiant panels as the attic model sees them, for
    // the balance terms of the months.
    run.attic.present = RAWDAT.GenDat(4) > 0.001f;
    radiantPanels(run);
    applianceGains(run);
    for (int t = 1; t <= 2; ++t) b.tankZone[t - 1] = RAWDAT.DHWLOC(t) + kZoneOffset;
    clearRoomWords(2171864 + 4 * 30, 25);

    const std::array<float, 5> U = aboveGradeComponents(run, [](float, int m, float) {
        const int32_t month = m;
        ATTICHL(month);
        return CALDAT.CMPMON(m, 1).get();
    });
    for (int n = 1; n <= 4; ++n) {
        if (CALDAT.ARNET(n) > 0.00001f) ROOMDAT.componentConductance(n) = U[n];
    }
    if (RAWCHR.foundationLetters(2) != ' ') SLABHL();

    const FoundationEdge edge = foundationEdge(run);
    ROOMDAT.foundationConductance() = edge.weighted;
    ROUTSTR(composeLine("(a,2f10.2,i5)", {" U10z", edge.weighted, edge.plain, RAWDAT.GenDes(78)}));
    windowLosses();
}

// The design cooling month, run when an air conditioner or the room model's
// cooling asks for it: its bins, ventilation and infiltration, and the last
// of its bins warmer than the cooling set point.
bool buildingCoolingDesign(BuildingBalance& b) {
    BalanceRun& run = b.run;
    run.airConditioner = RAWCHR.AIRCON(1) == 'Y';
    run.coolingSetPoint = 99.0f;
    b.coolingFan = false;
    if (!run.airConditioner && ROOMDAT.NROOM <= 0) return true;
    run.coolingSetPoint = COOLCM.COOLTS;
    b.coolingFan = COOLCM.ACFANL == 2;
    for (int m = 1; m <= 12; ++m) COOLCM.CLUAM(m) = CALDAT.UAWIN(m) + run.Uw + run.Uo;
    clearRoomWords(1958160, 32);
    const int m0 = RAWDAT.GenDes(12);
    if (m0 < 1 || m0 > 12) return true;
    const float spread = CONDAT.SIGMON(m0);
    BINSET(run.bins, m0, spread);
    indoorBins(run);
    if (RAWDAT.VNTACH > kLeastVentilation) {
        float power = 0.0f;
        if (RAWDAT.VNTTYP == 2) {
            for (int d = 1; d <= 2; ++d) {
                if (HRVDAT.DCTLOC(d) == 1) ROOMDAT.TDUCTM(m0, d) = run.coolingSetPoint;
            }
            HRVMOD(run.ventilation, -m0, spread, power);
        } else {
            VNTBIN(run.ventilation, -m0, spread, power);
        }
    }
    int32_t month = -m0, status = 0;
    float rate = 0.0f;
    Aim2MN(run.monthlyAim, month, spread, rate, status);
    if (status > 0) return false;
    run.coolingBin = 1;
    const int bins = std::clamp<int>(PAGBRK.NBIN, 0, kMaxBins);
    for (int k = 1; k <= bins; ++k) {
        if (PAGBRK.FBIN(k) > kCountedBin && ROOMDAT.TBIN(k) > run.coolingSetPoint) run.coolingBin = k;
    }
    // The design month's mechanical flows, kept beside its bin air changes.
    roomWord(1961392) = roomWord(1957296);
    roomWord(1961396) = roomWord(1957300);
    trace("(a,3i4,3f9.4)",
          {" ICoolB", RAWDAT.GenDes(12), m0, m0, roomWord(1961388), roomWord(1961392), roomWord(1961396)});
    return true;
}

bool buildingGainsAndMass(BuildingBalance& b) {
    BalanceRun& run = b.run;
    heatingFan(run);
    internalGains(run);
    effectiveMass(run);
    for (int d = 1; d <= 2; ++d) run.ductZone[d - 1] = HRVDAT.DCTLOC(d);
    ventilatorSupplyTemperatures(run);
    run.realXfr.fill(0.0f);
    return roomLoads(run);
}

// The heating plant: the sized capacity, and the entered one unless it falls
// short of 90 % of it or the house asks for a sized plant.
void buildingPlant(BuildingBalance& b) {
    BalanceRun& run = b.run;
    ROOMDAT.sizedCapacityW() = sizeDesignCapacity();
    if (RAWDAT.GenDes(71) == 2) RAWDAT.SHCAP() = 0.0f;
    if (RAWDAT.SHCAP() <= kSizedShare * RAWDAT.GenDat(56)) {
        sizeFans(run, RAWDAT.GenDat(56), run.heatPump);
        if (HEATPM.FURFANY == 2) run.foundationFan = HEATPM.QFFAN;
        HEATPM.FURCAP = RAWDAT.GenDat(56);
    } else {
        HEATPM.FURCAP = RAWDAT.SHCAP();
    }
    RAWDAT.SHCAP() = HEATPM.FURCAP;
    trace("(a,4f9.4,2f9.1)", {"xGenDat(56),SHCAP,FURNP,HSFan", RAWDAT.GenDat(56), RAWDAT.SHCAP(), HEATPM.FURCAP,
                              RAWDAT.GenDat(117), run.furnaceFan, CALDAT.DSGNHL()});
}

bool buildingBalanceSetUp(BuildingBalance& b) {
    if (!buildingStart(b)) return false;
    buildingComponentLosses(b);
    if (!buildingCoolingDesign(b)) return false;
    if (!buildingGainsAndMass(b)) return false;
    buildingPlant(b);
    return true;
}

}  // namespace ovt::balance

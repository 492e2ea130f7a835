// The house check's equipment steps: where the supplementary heaters stand
// and the share of the floor they heat, the hot-water systems' fuels,
// equipment and locations, the heating words of the summary, combination
// systems, a heat pump that also cools, and the supplementary systems'
// monthly shares.
#include <algorithm>
#include <array>
#include <string>

#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/heatpm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/runs/house_check/house_check_steps.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt::house_check {
namespace {

// Supplementary heaters.
constexpr int32_t kHeaterWithoutBasement = 595;
constexpr int32_t kHeaterAreaTooLarge = 596;
constexpr int32_t kHeaterLine = 1500;
constexpr int32_t kHeaterLocations = 305;
constexpr int32_t kMainFloors = 1;
constexpr int32_t kBasement = 2;
constexpr float kWattsPerBtuPerHour = 0.2930711f;  // a capacity in Btu/h times this gives W
constexpr float kWattsPerKilowatt = 1000.0f;
constexpr float kStoreyHeight = 2.5f;               // main floors' area from their volume, m
constexpr float kAreaTolerance = 2.0f;              // m2 a heater may serve beyond its space

// Hot water.
constexpr int32_t kTankWithoutSpace = 197;
constexpr int32_t kTankLine = 1106;
constexpr int32_t kFirstSystemLine = 10078;
constexpr int32_t kTankLocations = 100;
constexpr int16_t kNoHotWaterFuel = 7;
constexpr int32_t kSolarFuel = 6;
// Highest equipment type of each fuel 1..6.
constexpr std::array<int32_t, 6> kEquipmentTypes{6, 11, 3, 11, 6, 2};

// Share of a supplementary system by its type 1..6, percent.
constexpr std::array<float, 6> kSupplementaryShares{0.0f, 10.0f, 25.0f, 50.0f, 75.0f, 100.0f};

float heaterCapacity(int32_t s) {
    return RAWDAT.SUPCAP(s) * (RAWDAT.SUPUNT(s) == 2 ? kWattsPerBtuPerHour : kWattsPerKilowatt);
}

// The floor area of the heater's space; 0 when the house lacks the space.
float heaterSpaceArea(int32_t location, const Spaces& spaces, float houseVolume, float zoneVolumes) {
    if (location == kBasement) {
        if (!spaces.basement) return 0.0f;
        return CALDAT.ARGROS(12) + CALDAT.ARGROS(13) + CALDAT.ARGROS(16) + CALDAT.ARGROS(17);
    }
    return (houseVolume - zoneVolumes) / kStoreyHeight;
}

void reportHeater(int32_t code, int32_t s, float area) {
    const std::string line =
        code == kHeaterWithoutBasement
            ? composeLine(messageText(kHeaterLine), {s})
            : composeLine(messageText(kHeaterLine),
                          {s, listItemText(kHeaterLocations, RAWDAT.SUPLOC(s)), area, RAWDAT.SUPARE(s).get()});
    alertWith(code, line);
}

// The fuel and equipment of hot-water system s; the fault line, empty when
// both are in range.
std::string hotWaterFault(int32_t s) {
    const int32_t fuel = RAWDAT.DHWFUL(s);
    const int32_t equipment = RAWDAT.DHWEQP(s);
    const char* which = s == 1 ? "DHW primary " : "DHW secondary ";
    if (fuel < 1 || fuel > kNoHotWaterFuel) {
        return composeLine("(a,a,i6)", {which, "fuel out of range 1..7 BooBoo =", fuel});
    }
    if (fuel == kNoHotWaterFuel) return {};
    const int32_t highest = kEquipmentTypes[static_cast<std::size_t>(fuel - 1)];
    if (equipment >= 1 && equipment <= highest) return {};
    if (s == 1) return composeLine("(a,i3,a,i6)", {"DHW primary equipment out of range 1..", highest, " BooBoo =", equipment});
    return composeLine("(a,i6)", {"DHW secondary equipment out of range 1.. BooBoo =", equipment});
}

void resetHotWater(int32_t s) {
    RAWDAT.DHWFUL(s) = kNoHotWaterFuel;
    RAWDAT.DHWEQP(s) = 1;
}

void checkHotWaterEquipment() {
    if (const std::string fault = hotWaterFault(1); !fault.empty()) {
        if (DEVICE.IODFLT(23) != kInteractiveProgram || diagnosticsOn()) COREMB(fault);
        resetHotWater(1);
        resetHotWater(2);
        RAWDAT.NDHW() = 0;
    }
    if (const std::string fault = hotWaterFault(2); !fault.empty()) {
        boxAndTrace(fault);
        resetHotWater(2);
        RAWDAT.NDHW() = std::min<int16_t>(RAWDAT.NDHW(), 1);
    }
}

bool tankSpaceMissing(int32_t system, const Spaces& spaces) {
    switch (RAWDAT.DHWLOC(system)) {
    case 2: return !spaces.basement;
    case 3: return !spaces.attic;
    case 4: return !spaces.crawlSpace;
    default: return false;
    }
}

// The systems examined: 1 and 2, or the order the house gives; an order
// outside 1..2 is taken as the plain one.
int32_t examinedSystem(int32_t k) {
    const int32_t ordered = RAWDAT.DHWIDX(k);
    if (RAWDAT.DHWIDX(1) > 0 && ordered >= 1 && ordered <= 2) return ordered;
    return k;
}

}  // namespace

int32_t placeSupplementaryHeaters(const Spaces& spaces, float houseVolume, float zoneVolumes) {
    for (int32_t k = 1; k <= 8; ++k) ROOMDAT.SupCal(k, 1) = ROOMDAT.SupCal(k, 2) = 0.0f;
    int32_t status = 0;
    for (int32_t s = 1; s <= 2; ++s) {
        if (RAWDAT.GenDes(23 + s) != 1 || RAWDAT.SUPTYP(s) <= 1) continue;
        const int32_t location = RAWDAT.SUPLOC(s);
        if (location != kMainFloors && location != kBasement) {
            ROUTSTR(composeLine("(a,i2,a,i6)", {" Supplementary heater", s, " has no location:", location}));
            continue;
        }
        if (location == kBasement && !spaces.basement) {
            reportHeater(kHeaterWithoutBasement, s, 0.0f);
            status += kHeaterWithoutBasement;
            continue;
        }
        const float area = heaterSpaceArea(location, spaces, houseVolume, zoneVolumes);
        const float served = RAWDAT.SUPARE(s);
        if (served - area > kAreaTolerance) {
            reportHeater(kHeaterAreaTooLarge, s, area);
            status += kHeaterAreaTooLarge;
            continue;
        }
        // A space of no area is served whole.
        const float share = area > 0.0f ? std::min(served / area, 1.0f) : 1.0f;
        ROOMDAT.SupCal(location, s) = share * heaterCapacity(s);
    }
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,4f10.1)", {" SupCal HSECHK", ROOMDAT.SupCal(1, 1).get(), ROOMDAT.SupCal(2, 1).get(),
                                          ROOMDAT.SupCal(1, 2).get(), ROOMDAT.SupCal(2, 2).get()}));
    }
    return status;
}

int32_t checkHotWater(const Spaces& spaces) {
    checkHotWaterEquipment();
    if (RAWDAT.NDHW() < 1) return 0;
    int32_t failing = 0;
    for (int32_t k = 1; k <= 2; ++k) {
        const int32_t system = examinedSystem(k);
        const bool examined = k == 1 ? RAWDAT.DHWFUL(system) != kSolarFuel : RAWDAT.NDHW() > 1;
        if (examined && tankSpaceMissing(system, spaces)) failing = k;
    }
    if (failing == 0) return 0;
    const int32_t system = examinedSystem(failing);
    alertWith(kTankWithoutSpace, composeLine(messageText(kTankLine),
                                             {messageText(kFirstSystemLine + failing - 1),
                                              listItemText(kTankLocations, RAWDAT.DHWLOC(system))}));
    return kTankWithoutSpace;
}

// Fan words 4 and 2 of the summary: a furnace fan of kind 2 runs with its
// burner (1 and 1).
void setHeatingWords() {
    const bool withBurner = HEATPM.FURFANY == 2;
    SUMMR1.FANWD1() = withBurner ? 1 : 4;
    SUMMR1.FANWD2() = withBurner ? 1 : 2;
    if (RAWDAT.HTGTYP() < 1 || RAWDAT.HTGTYP() > 5) RAWDAT.HTGTYP() = 1;
    RAWDAT.GenDat(55) = RAWDAT.GenDes(71) == 1 ? RAWDAT.HTGCAP.get() : 0.0f;
}

// A combination system heats the water with the space-heating appliance:
// the water heater becomes equipment 2 of its fuel; a system of kind 2 has a
// fixed water-side efficiency by its condensing switch.
void setCombinationSystem() {
    const int32_t kind = RAWDAT.GenDes(132);
    if (kind != 1 && kind != 2) {
        RAWDAT.GenDat(121) = 0.0f;
        return;
    }
    RAWDAT.GenDes(113) = 1;
    RAWDAT.DHWEQP(1) = 2;
    if (kind == 2) RAWDAT.GenDat(121) = RAWDAT.GenDes(133) == 2 ? 57.0f : 92.0f;
}

void coolWithHeatPump() {
    if (RAWDAT.programMode() >= kNewHouseRating || RAWDAT.GenDes(101) != 1 || RAWCHR.HTPUMP.view() != "Y") return;
    RAWCHR.AIRCON.assign("Y");
    if (COOLCM.COP < 1.0f) COOLCM.COP = HEATPM.Cop.get();
    COOLCM.ACFANM = 1;
    COOLCM.ACSTBY = HEATPM.HPSTBY.get();
    COOLCM.DesACa = 3;
}

void checkBasementCooling(const Spaces& spaces) {
    if (RAWDAT.GenDes(18) == 1 || RAWDAT.GenDes(19) != 1 || !spaces.basement) return;
    COREMB("WARNING: Basement is NOT heated, but flag is set to indicate that the basement IS cooled.  This "
           "combination is not allowed.  It will be assumed that the basement is NOT cooled");
    RAWDAT.GenDes(19) = 2;
}

void setSupplementaryShares() {
    for (int32_t s = 1; s <= 2; ++s) {
        const int32_t type = RAWDAT.SUPTYP(s);
        if (type < 1 || type > 6) continue;
        for (int32_t m = 1; m <= 12; ++m) RAWDAT.SUPPCT(s + 3, m) = kSupplementaryShares[static_cast<std::size_t>(type - 1)];
    }
}

}  // namespace ovt::house_check

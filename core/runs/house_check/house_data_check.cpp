#include "core/runs/house_check/house_data_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/calc/air/aim2.h"
#include "core/calc/air/air_common.h"
#include "core/calc/air/calchk.h"
#include "core/calc/equipment/equipment_functions.h"
#include "core/calc/foundation/crawl_space.h"
#include "core/codes/above_grade_check.h"
#include "core/codes/section_data.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/as_operated_flues.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/summr1.h"
#include "core/runs/foundation/foundation_check.h"
#include "core/runs/house_check/house_check_steps.h"
#include "core/runs/house_check/opening_sums.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/units.h"
#include "core/services/weather/weather.h"
#include "core/services/units/length_constants.h"

namespace ovt {
namespace house_check {

void boxAndTrace(const std::string& line) {
    COREMB(line);
    ROUTSTR(line);
}

// An OK alert with `text` below its own lines.
void alertWith(int32_t number, const std::string& text) {
    REPTCHC.MSGTXT.assign(text);
    int32_t answer = 0;
    ALERT(number, -kAlertOk, answer);
}

float rsiFloor() { return std::max(ECODEA.RSIMIN.get(), 1e-6f); }

}  // namespace house_check

namespace {

using namespace house_check;

constexpr int32_t kCeilings = 1;
constexpr int32_t kFloorsAbove = 26;
constexpr int32_t kFloorsAboveSlot = 18;
constexpr int32_t kDoorRow = 9;
constexpr int32_t kEntries = 64;

// Whether a value lies outside low..high. A NaN lies outside every range, so
// the corrections replace it as they replace any value out of their range.
bool outside(float value, float low, float high) { return !(value >= low && value <= high); }

// Statuses and the alerts that give them.
constexpr int32_t kNoWeather = 30;
constexpr int32_t kNoVentilationFlow = 165;
constexpr int32_t kUnbalancedFlows = 166;
constexpr int32_t kBadInputs = 4;
constexpr int32_t kVolumeBelowZones = 198;
constexpr int32_t kBelowAbsoluteZero = 199;
constexpr int32_t kBadMassFraction = 20000617;

// Messages and lists.
constexpr int32_t kMassFractionLine = 1069;
constexpr int32_t kVolumeLine = 1107;

constexpr int32_t kTemperatureLine = 10246;
constexpr int32_t kZoneNames = 10246;

// No space of a house is colder than this, °C.
constexpr float kAbsoluteZero = -273.15f;

// A house volume may fall this far below the zone volumes (rounding).
constexpr float kVolumeTolerance = -0.3f;

void alertOk(int32_t number) {
    int32_t answer = 0;
    ALERT(number, kAlertOk, answer);
}

// Tracing asked for by the sixth project line raises the message level for
// the call; the old level comes back on every return.
int32_t enterCheck() {
    METSET(1, "M");
    const int32_t level = DEVICE.IODFLT(7);
    if (diagnosticsOn() && QEM005.QemInfo6.view().starts_with("HSECHK")) DEVICE.IODFLT(7) = 7;
    return level;
}

int32_t checkWeatherChoice(int32_t mode) {
    if (mode != 1 || RAWDAT.WTHRF != 0) return 0;
    alertOk(kNoWeather);
    return 1;
}

// House types 1..8 pass; the run-time types of the code runs fold onto
// theirs; anything else is a program error and becomes 1.
void correctHouseType() {
    I2& type = RAWDAT.GenDes(1);
    if (type >= 1 && type <= 8) return;
    const int32_t old = type;
    if (RAWDAT.GenDes(155) == 1 && old >= 9 && old <= 13) {
        type = static_cast<int16_t>(old == 13 ? 5 : (old == 9 || old == 11) ? 3 : 4);
        return;
    }
    type = 1;
    COREMB(composeLine("(' PROGRAM ERROR: House Type variable GenDes[1-1] =',I5,"
                       "' is out of range (1..7). It has been re-set to',I3,'.')",
                       {old, 1}));
}

void resetPlacement() {
    for (int32_t i = 1; i <= kDoorRow; ++i) {
        for (int32_t j = 1; j <= kEntries; ++j) {
            SUMMR1.WHSTYP(i, j) = 0;
            SUMMR1.WHSENT(i, j) = 0;
            SUMMR1.WGROUP(i, j) = 0;
        }
    }
    clearOpeningSums();
}

int32_t runComponentChecks(int32_t units) {
    int32_t status = 0;
    int32_t op = 1;
    AssemblyArguments arguments;
    tracePonyWalls("before the foundation check");
    BsmChk(op, units, status, arguments);
    tracePonyWalls("after the foundation check");
    if (status != 0) return status;
    int32_t messages = DEVICE.IODFLT(7) != 0 ? 1 : 0;
    ABVCHK(messages, status, arguments);
    tracePonyWalls("after the above-grade check");
    if (status != 0) return status;
    op = 2;
    BsmChk(op, units, status, arguments);
    tracePonyWalls("after the foundation resistances");
    return status;
}

// The basement areas (walls above and below grade, floors) of the basements
// and walkouts; the crawl-space areas come from the crawl-space set-up.
void sumFoundationAreas() {
    for (int k = 136; k <= 142; ++k) RAWDAT.GenDat(k) = 0.0f;
    for (std::size_t i = 1; i <= maxFoundations; ++i) {
        const int32_t type = BSMT96.iFndatn(i, 1);
        if (type != 2 && type != 7) continue;
        RAWDAT.GenDat(136) += BSMT96.rFndatn(i, 54).get();
        RAWDAT.GenDat(138) += BSMT96.rFndatn(i, 56).get();
        RAWDAT.GenDat(140) += BSMT96.rFndatn(i, 36) + BSMT96.rFndatn(i, 37) + BSMT96.rFndatn(i, 55);
    }
    RAWDAT.GenDat(137) = RAWDAT.GenDat(136) - (CALDAT.ARGROS(10) - CALDAT.ARNET(10));
    RAWDAT.GenDat(139) = RAWDAT.GenDat(138) - (CALDAT.ARGROS(15) - CALDAT.ARNET(15));
    // The set-up alone, for the areas it adds; the calculation sets the
    // zone up again in its own run.
    CrawlSpaceZone zone;
    crawlSpaceMonth(zone, -1, 0.0f);
    if (diagnosticsOn()) {
        std::string line = "HSECHK GD 136-142  =";
        for (int k = 136; k <= 142; ++k) line += composeLine("(f10.2)", {RAWDAT.GenDat(k).get()});
        ROUTSTR(line);
    }
}

void sumSurface() {
    float area = RAWDAT.GenDat(136) + RAWDAT.GenDat(138) + RAWDAT.GenDat(140) + RAWDAT.GenDat(141);
    for (const int t : {14, 1, 2, 4, 8, 9}) area += CALDAT.ARGROS(t);
    CALDAT.Sarea = area;
    if (diagnosticsOn()) ROUTSTR(composeLine("(a,f10.2)", {"HSECHK Sarea correction", area}));
}

int32_t checkVentilationFlows() {
    if (RAWDAT.GenDes(91) != 2) {
        HRVDAT.HRVSUP2 = 0.0f;
        HRVDAT.HRVSUPP = 0.0f;
        RAWDAT.GenDat(63) = 0.0f;
    }
    if (RAWDAT.VNTTYP <= 1) {
        RAWDAT.VNTFLO = 0.0f;
        return 0;
    }
    const float flow = std::max(HRVDAT.HRVSUP.get(), HRVDAT.HRVEXH.get());
    if (flow < 0.0001f) {
        alertOk(kNoVentilationFlow);
        return kNoVentilationFlow;
    }
    if (RAWDAT.VNTTYP == 2 && std::fabs(HRVDAT.HRVSUP - HRVDAT.HRVEXH) > 0.1f) {
        alertOk(kUnbalancedFlows);
        HRVDAT.HRVSUP = flow;
        HRVDAT.HRVEXH = flow;
    }
    RAWDAT.VNTFLO = flow;
    return 0;
}

int32_t prepareCalculationInputs() {
    constexpr std::array<int32_t, 7> ops{1, 7, 2, 3, 4, 5, 6};
    const std::size_t count = RAWDAT.VNTTYP == 2 ? ops.size() : 5;
    for (std::size_t k = 0; k < count; ++k) {
        int32_t ok = 1;
        int32_t error = 0;
        CALCHK(ops[k], ok, error);
        if (ok == 0) return kBadInputs;
    }
    return 0;
}

// A basement house without floors above gets one of the ceilings' area.
void defaultFloorsAbove() {
    if (CALDAT.BSMTFL == 0) {
        RAWDAT.BSMFRC = 0.0f;
        return;
    }
    if (outside(RAWDAT.BSMFRC, 0.001f, 1.0f)) RAWDAT.BSMFRC = 0.15f;
    if (CALDAT.ARGROS(kFloorsAbove) < 0.1f) {
        COREMB(" Floors Above defaulted (Hmm, seems odd!)");
        const float area = CALDAT.ARGROS(kCeilings);
        CALDAT.ARENT(kFloorsAbove, 1) = area;
        setSectionDatum(kFloorsAbove, 1, std::sqrt(std::max(area, 0.0f)));
        CALDAT.ELANET(kFloorsAbove, 1) = 0.5f;
        RAWCHR.CmpCod(kFloorsAboveSlot, 1).assign("0000000000");
        RAWDAT.WCFint()(kFloorsAboveSlot, 2, 1) = 2;
        RAWDAT.NTRIES()(kFloorsAbove) = 1;
        CALDAT.ARGROS(kFloorsAbove) = area;
        CALDAT.ARNET(kFloorsAbove) = area;
        CALDAT.RSITYP(kFloorsAbove) = 0.5f;
    }
    float area = 0.0f;
    float conductance = 0.0f;
    for (int32_t j = 1; j <= std::min<int32_t>(RAWDAT.NTRIES()(kFloorsAbove), kEntries); ++j) {
        area += CALDAT.ARENT(kFloorsAbove, j);
        conductance += CALDAT.ARENT(kFloorsAbove, j) / std::max(CALDAT.ELANET(kFloorsAbove, j).get(), rsiFloor());
    }
    CALDAT.RSITYP(kFloorsAbove) = area / (conductance + 1e-6f);
}

// A zone temperature below absolute zero is no temperature a house can have:
// the calculation would give energies beyond any house. The check runs in
// metric units, so the temperatures are °C.
int32_t checkTemperatures() {
    const struct {
        float temperature;
        bool present;
    } zones[] = {{RAWDAT.TMAIN, true},
                 {RAWDAT.TBSMNT, CALDAT.BSMTFL != 0},
                 {RAWDAT.TCRAWL, RAWCHR.CRWLTR() != ' '}};
    for (int32_t k = 1; k <= 3; ++k) {
        const float t = zones[k - 1].temperature;
        if (!zones[k - 1].present || t >= kAbsoluteZero) continue;
        alertWith(kBelowAbsoluteZero, composeLine(messageText(kTemperatureLine), {listItemText(kZoneNames, k), t}));
        return kBadInputs;
    }
    return 0;
}

int32_t checkVolume(int32_t units) {
    const float house = CALDAT.VolHse;
    const float zones = RAWDAT.GenDat(2) + RAWDAT.GenDat(3);
    if (house - zones >= kVolumeTolerance) return 0;
    const float scale = units == 1 ? 1.0f : kCubicFeetPerCubicMetre;
    const std::string label = units == 1 ? "m3" : "ft3";
    alertWith(kVolumeBelowZones, composeLine(messageText(kVolumeLine), {label, house * scale, zones * scale}));
    return kBadInputs;
}

void correctHotWaterTemperature() {
    if (outside(RAWDAT.DHWTMP(), 30.0f, 90.0f)) RAWDAT.DHWTMP() = 55.0f;
}

// The daily draw follows the occupants when asked to (35 L each and 85 L for
// the house); otherwise the occupants follow the draw.
void matchHotWaterOccupants() {
    if (RAWDAT.GenDes(17) == 1) {
        const int32_t n = RAWDAT.GenDes(257) + RAWDAT.GenDes(258) + RAWDAT.GenDes(259);
        RAWDAT.DHWUSE = 35.0f * static_cast<float>(n) + 85.0f;
        RAWDAT.DHWOCC() = static_cast<float>(n);
    } else {
        RAWDAT.DHWOCC() = std::max((RAWDAT.DHWUSE - 85.0f) / 35.0f, 0.0f);
    }
}

// A rated value (AFUE, seasonal rating) converts to the steady-state one when
// its switch says so; otherwise it is the steady-state value itself. Without
// a rated value the steady-state one is kept and copied back.
void rateFurnace() {
    R4& rated = RAWDAT.GenDat(67);
    if (rated >= 0.01f) {
        if (RAWDAT.GenDes(85) == 2) {
            std::array<int32_t, 9> ints{RAWDAT.HTGTYP(), RAWDAT.GenDes(323), RAWDAT.GenDes(111), 1};
            std::array<float, 4> reals{rated};
            SPCE03(3, ints.data(), reals.data());
            RAWDAT.FUREFF() = reals[0];
            if (diagnosticsOn()) ROUTSTR(composeLine("(a,2f9.2)", {" HSECHK EFF/AFUE", RAWDAT.FUREFF().get(), rated.get()}));
        } else {
            RAWDAT.GenDes(85) = 1;
            RAWDAT.FUREFF() = rated.get();
        }
    } else {
        RAWDAT.GenDes(85) = 1;
        rated = RAWDAT.FUREFF().get();
    }
    if (outside(RAWDAT.FUREFF(), 1.0f, 100.0f)) RAWDAT.FUREFF() = 50.0f;
}

// The fan powers: none, or the entered furnace fan, when asked for or when
// the furnace has no fan; else in proportion to the heating capacity, by the
// sizing rule GenDes(122) names.
void setFanPowers() {
    HeatpmRecord& h = HEATPM;
    if (RAWDAT.GenDes(104) == 1 || h.FURFANY < 1) {
        if (h.FURFANY < 1) {
            RAWDAT.GenDat(97) = 0.0f;
            h.QHPFAN = 0.0f;
            h.QFFAN = 0.0f;
        } else {
            h.QHPFAN = h.QFFAN.get();
        }
        return;
    }
    const bool second = RAWDAT.GenDes(122) == 2;
    const float power = RAWDAT.HTGCAP * (second ? 11.968f : 19.4f);
    RAWDAT.GenDat(97) = h.FURFANY == 3 ? power * (second ? 0.510625f : 0.8f) : 0.0f;
    h.QFFAN = power;
    if (RAWCHR.HTPUMP.view() == "Y") h.QHPFAN = std::max(h.HPcap * (second ? 28.809568f : 46.7f), power);
}

// Heat pump (function 4, by climate class) and air conditioner (function 5).
void rateCooling(int32_t function, std::size_t ratedWord, std::size_t switchWord, R4& cop, int32_t second) {
    R4& rated = RAWDAT.GenDat(ratedWord);
    if (rated >= 0.01f) {
        if (RAWDAT.GenDes(switchWord) == 2) {
            std::array<int32_t, 9> ints{1, second};
            std::array<float, 4> reals{rated};
            SPCE03(function, ints.data(), reals.data());
            cop = reals[0];
        } else {
            RAWDAT.GenDes(switchWord) = 1;
            cop = rated.get();
        }
    } else {
        RAWDAT.GenDes(switchWord) = 1;
        rated = cop.get();
    }
}

void rateHeatPumpAndAirConditioner() {
    int32_t zoneClass = 0;
    HPZONE(zoneClass);
    rateCooling(4, 80, 92, HEATPM.Cop, zoneClass);
    if (outside(HEATPM.Cop, 0.1f, 100.0f)) HEATPM.Cop = 2.0f;
    rateCooling(5, 81, 93, COOLCM.COP, 0);
}

// An air conditioner with a COP below 0.5 cannot be real: it is removed.
void checkCooling(const Spaces& spaces) {
    const bool airConditioner = RAWCHR.AIRCON.view() == "Y";
    if (!airConditioner) {
        COOLCM.COOLTS = 24.0f;
        COOLCM.COP = 3.0f;
        COOLCM.ACSHRU = 0.76f;
        if (RAWDAT.GenDes(12) < 1 || RAWDAT.GenDes(12) > 12) RAWDAT.GenDes(12) = 7;
        return;
    }
    if (COOLCM.ACSHRU < 0.1f) COOLCM.ACSHRU = 0.76f;
    if (COOLCM.COP < 0.5f) {
        COREMB(composeLine("(a,1x,a,f8.3)", {" HseChk A/C COP is Bad=", std::string(RAWCHR.AIRCON.view()),
                                            COOLCM.COP.get()}));
        RAWCHR.AIRCON.assign("N");
    }
    if (COOLCM.COOLTS < RAWDAT.TMAIN) COOLCM.COOLTS = RAWDAT.TMAIN + 3.0f;
    checkBasementCooling(spaces);
}

int32_t checkMassFraction(int32_t status) {
    if (!(CALDAT.EffMF > 0.0f && CALDAT.EffMF <= 1.0f)) {
        COREMB(composeLine(messageText(kMassFractionLine), {CALDAT.EffMF.get()}));
        status = kBadMassFraction;
    }
    if (outside(RAWDAT.GenDat(117), 0.9f, 1.4f)) RAWDAT.GenDat(117) = 1.1f;
    if (outside(RAWDAT.GenDat(118), 0.9f, 1.4f)) RAWDAT.GenDat(118) = 1.0f;
    return status;
}

// A quick blower-door house (no standard air-tightness type) is calculated
// with its flue openings as operated, narrowed from the ones entered until
// its leakage set-up passes; any other house with its flues as entered. A
// failure is the check's last problem; a pass keeps the problems found
// before.
int32_t adjustAsOperated(int32_t status) {
    if (air::houseTypeRow() != 0 || RAWDAT.GenDes(103) != 1) {
        forgetAsOperatedFlues();
        return status;
    }
    int32_t adjusted = 0;
    Adjust_As_OP_BlowerDoor(adjusted);
    return adjusted != 0 ? adjusted : status;
}

int32_t runChecks(int32_t mode, int32_t units) {
    if (const int32_t s = applyProjectLineSwitches(); s != 0) return s;
    traceHouse();
    int32_t status = checkWeatherChoice(mode);
    correctHouseType();
    if (const int32_t s = checkTemperatures(); s != 0) return s;
    if (!sizesPossible() || !valuesPossible()) return kBadInputs;
    resetPlacement();
    if (const int32_t s = runComponentChecks(units); s != 0) return s;
    sumDoors();
    sumFoundationAreas();
    sumWindows();
    int32_t ok = 1;
    int32_t error = 0;
    CALCHK(8, ok, error);  // the attic defaults; its verdict is taken later
    Spaces spaces;
    spaces.attic = sumCeilings();
    spaces.basement = CALDAT.BSMTFL != 0;
    spaces.crawlSpace = RAWCHR.CRWLTR() != ' ';
    sumSurface();
    if (const int32_t s = checkVentilationFlows(); s != 0) return s;
    if (const int32_t s = prepareCalculationInputs(); s != 0) return s;
    checkDucts(spaces);
    defaultFloorsAbove();
    if (const int32_t s = checkVolume(units); s != 0) return s;
    status += placeSupplementaryHeaters(spaces, CALDAT.VolHse, RAWDAT.GenDat(2) + RAWDAT.GenDat(3));
    correctHotWaterTemperature();
    matchHotWaterOccupants();
    if (const int32_t s = checkHotWater(spaces); s != 0) status = s;
    setHeatingWords();
    rateFurnace();
    rateHeatPumpAndAirConditioner();
    setFanPowers();
    setCombinationSystem();
    coolWithHeatPump();
    checkCooling(spaces);
    setSupplementaryShares();
    status = checkMassFraction(status);
    reportSpecialRooms();
    return adjustAsOperated(status);
}

}  // namespace
}  // namespace ovt

void HSECHK(int32_t& mode, int32_t& units_status) {
    using namespace ovt;
    using house_check::boxAndTrace;
    const int32_t units = std::clamp(units_status, 1, 3);
    const int32_t level = enterCheck();
    units_status = runChecks(mode, units);
    if (diagnosticsOn()) {
        if (units_status == 0) {
            boxAndTrace(composeLine("(a,3f10.2)", {"HseChk HseVol,VolHse,EffMF", RAWDAT.HSEVOL.get(),
                                                   CALDAT.VolHse.get(), CALDAT.EffMF.get()}));
        } else {
            const char letter = "MIU"[units - 1];
            boxAndTrace(composeLine("(a,i10,f9.4,a,a1)", {"HseChk ERROR Warning #", units_status,
                                                           CALDAT.EffMF.get(), " IUnits = ", std::string(1, letter)}));
        }
    }
    DEVICE.IODFLT(7) = level;
}

void OVTHOST_HSECHK(int32_t& mode, int32_t& units_status) { HSECHK(mode, units_status); }

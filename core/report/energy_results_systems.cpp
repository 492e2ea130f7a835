/*
 * Writes the descriptions of the air conditioner, the hot-water systems and the photovoltaic
 * array. Each writer first tests whether its equipment or report flag is present, then turns
 * stored codes into list texts and fills numbered lines. shownHotWaterSystems gives the order of
 * the two hot-water systems, and the helpers use those system numbers to find each one's values at
 * fixed offsets in the records. hotWaterFuel and fillCoolingLabels also serve the annual lines;
 * the latter passes its results through the shared LBLTAB.
 */
#include "core/report/energy_results_systems.h"

#include <array>
#include <string>
#include <vector>

#include "core/calc/heating/hot_water.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/report/hot_water_order.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/flue_used.h"

namespace ovt::energy_results {
namespace {

enum Text : int32_t {
    kAirConditioner = 1349,
    kAirConditionerRated = 1356,
    kAirConditionerModes = 1350,
    kAirConditionerNote = 1328,
    kHotWaterHeading = 1293,
    kHotWaterSystem = 1294,
    kEnergyFactor = 2032,
    kEnergyFactorCounted = 2031,
    kMakerAndModel = 1313,
    kTank = 1295,
    kPilotAndFlue = 1304,
    kSolarRating = 1296,
    kNoEquipment = 10150,
    kArray = 1620,
    kArrayLosses = 1621,
};
enum List : int32_t {
    kCoolingTypes = 77,
    kFanModes = 78,
    kCoolingSetUps = 79,
    kMonths = 38,
    kHotWaterFuels = 171,
    kWoodKinds = 50,
    kLocations = 100,
    kModuleTypes = 53,
};
enum Flag : int32_t { kCoolingFlag = 12, kHotWaterFlag = 13 };
enum Label : int32_t { kArea = 2, kFlue = 4, kResistance = 5, kTemperature = 11, kPilot = 23 };

// Lies past the last real fuel, so the tests for wood, solar and the pilot range all fail for a
// house without a hot-water system.
constexpr int32_t kNoFuel = 7;
constexpr int32_t kWood = 5;
constexpr int32_t kSolar = 6;
constexpr int32_t kRatedEfficiency = 2;  // GenDes(93): the efficiency entered as rated
constexpr std::size_t kFuelLabelLength = 11;
// Equipment lists of hot-water fuels 1..6.
constexpr std::array<int32_t, 6> kEquipmentLists{507, 508, 509, 508, 510, 511};

bool flag(int32_t k) { return DEVICE.RptFlag(k) == 1; }
std::string trimmedText(std::string_view text) { return std::string(trimmed(text)); }

// The fuel name of system i (cut to 11 characters); wood adds its kind.
std::string fuelText(int32_t i, int32_t woodKind) {
    if (RAWDAT.NDHWS() < 1) return " ";
    const int32_t fuel = hotWaterFuel(i);
    std::string label = listItemText(kHotWaterFuels, fuel);
    // The cut comes before the wood kind is added, so the limit never shortens the kind.
    if (label.size() > kFuelLabelLength) label.resize(kFuelLabelLength);
    if (fuel != kWood) return label;
    return trimmedText(trimmedText(label) + "  (" + listItemText(kWoodKinds, woodKind) + ")");
}

std::string equipmentText(int32_t i) {
    const int32_t fuel = hotWaterFuel(i);
    // Keeps the index fuel - 1 inside the six equipment lists. The 7 that hotWaterFuel returns for
    // no system ends here and gets the no-equipment text.
    if (fuel < 1 || fuel > kSolar) return trimmedText(messageText(kNoEquipment));
    return listItemText(kEquipmentLists[std::size_t(fuel - 1)], RAWDAT.DHWTYP(std::size_t(i)));
}

void writeSystemLine(const std::string& name, int32_t i, int32_t woodKind) {
    report::writeNumbered(kHotWaterSystem, {" ", name, fuelText(i, woodKind), equipmentText(i)});
}

// The energy factor entered, and beside one above 1 the factor the
// hot-water model counts.
void writeEnergyFactor(float entered) {
    const float counted = countedEnergyFactor(entered);
    if (entered > 1.0f) {
        report::writeNumbered(kEnergyFactorCounted, {entered, counted});
    } else {
        report::writeNumbered(kEnergyFactor, {entered});
    }
}

// The energy factor, maker and model, tank and pilot lines of system i; a
// solar system shown first has its rating in place of the factor and tank.
void writeSystemValues(const EnergySection& s, int32_t i, bool solarRating) {
    RawdatRecord& r = RAWDAT;
    const int32_t fuel = hotWaterFuel(i);
    const bool solar = solarRating && fuel == kSolar;
    if (!solar) writeEnergyFactor(r.DHWEF(std::size_t(i)));
    // The names lie in pairs: system 1 has HseId0(3) and (4), system 2 has (5) and (6). The
    // offsets in this function hold only for i of 1 or 2.
    report::writeNumbered(kMakerAndModel, {RAWCHR.HseId0(std::size_t(2 * i + 1)), RAWCHR.HseId0(std::size_t(2 * i + 2))});
    if (solar) {
        report::writeNumbered(kSolarRating, {r.DHWVA3()});
        return;
    }
    // The two systems' values sit side by side: volume in DHWVAL(9) or (10), resistance in
    // GenDat(8) or (9), location in RAWV03(3) or (4). A volume of 0.1 or less counts as no tank
    // and drops the line.
    const float volume = r.DHWVAL(std::size_t(8 + i));
    if (volume > 0.1f) {
        report::writeNumbered(kTank, {volume, s.lblVol, r.GenDat(std::size_t(7 + i)), s.label(kResistance, 3),
                                      listItemText(kLocations, r.RAWV03(std::size_t(2 + i)))});
    }
    if (fuel >= 2 && fuel <= 4) {
        // The flue opening must match the system whose pilot value is read, DHWVAL(5) for system 1
        // and DHWVAL(6) for system 2.
        const FlueOpening flue = i == 1 ? FlueOpening::HotWater1 : FlueOpening::HotWater2;
        report::writeNumbered(kPilotAndFlue, {r.DHWVAL(std::size_t(4 + i)), s.label(kPilot),
                                              flueUsed(flue, s.metric), s.label(kFlue, 2)});
    }
}

}  // namespace

// The count is tested first, so DHWFUL is not read for a house without systems.
int32_t hotWaterFuel(int32_t i) { return RAWDAT.NDHWS() < 1 ? kNoFuel : int32_t(RAWDAT.DHWFUL(std::size_t(i))); }

// Writes the chosen list items into LBLTAB, where callers read them back. Slot 1 takes the fan
// mode and slot 2 the set-up; later slots take month names, so slots 3 to 5 use the month numbers
// in GenDes(10) to GenDes(12).
void fillCoolingLabels(int32_t first, int32_t last) {
    for (int32_t k = first; k <= last; ++k) {
        int32_t list = kMonths;
        int32_t item = 0;
        if (k == 1) {
            list = kFanModes;
            item = COOLCM.ACSEL1();
        } else if (k == 2) {
            list = kCoolingSetUps;
            item = COOLCM.ACSEL2();
        } else {
            item = RAWDAT.GenDes(std::size_t(7 + k));
        }
        GETTGL(list, item, FILNAM.LBLTAB(std::size_t(k)));
    }
}

void writeAirConditioner(const EnergySection& s) {
    if (RAWCHR.AIRCON.view() != "Y" || !flag(kCoolingFlag)) return;
    CoolcmRecord& c = COOLCM;
    report::writeFormat("(/)", {});
    // The texts outlive the line's items, which refer to them.
    const std::string type = listItemText(kCoolingTypes, c.ACTYPE);
    const std::string maker = trimmedText(RAWCHR.HseId0(13).view());
    const std::string model = trimmedText(RAWCHR.HseId0(14).view());
    std::vector<format::Value> items{s.secMark, type, maker, model, c.CLMV01(), s.lblPwr};
    const bool rated = RAWDAT.GenDes(93) == kRatedEfficiency;
    // The rated text takes one item more than the plain one, placed right after the power label.
    // The items added below keep the same order for both texts, so this step cannot move.
    if (rated) items.emplace_back(RAWDAT.GenDat(81));
    for (const format::Value& v : std::initializer_list<format::Value>{
             c.COP, c.CLMV02(), c.CLMV03(), s.lblFlow, c.CLMV08(), c.CLMV05(), s.lblFlow, c.CLMV07(), c.CLMV06()}) {
        items.push_back(v);
    }
    report::writeNumbered(rated ? kAirConditionerRated : kAirConditioner, items);
    // Fills the month labels too, although the line below reads only the first two slots.
    fillCoolingLabels(1, 5);
    report::writeNumbered(kAirConditionerModes,
                          {trimmedText(FILNAM.LBLTAB(1).view()), trimmedText(FILNAM.LBLTAB(2).view())});
    if (c.ACNOTE() == 1) report::writeNumbered(kAirConditionerNote, {});
}

void writeHotWaterSystems(const EnergySection& s) {
    if (!flag(kHotWaterFlag)) return;
    const report::ShownSystems o = report::shownHotWaterSystems();
    // With GenDes(132) at 1 or more the heading and the first system are left out, yet a second
    // system is still written below.
    if (RAWDAT.GenDes(132) < 1) {
        report::writeNumbered(kHotWaterHeading, {s.secMark});
        writeSystemLine(s.t10078, o.first, RAWDAT.GenDes(158));
        // The system line above appears even without a system, with a blank fuel and the
        // no-equipment text; the values need a system to read from.
        if (RAWDAT.NDHWS() >= 1) writeSystemValues(s, o.first, true);
    }
    if (RAWDAT.NDHWS() < 2) return;
    writeSystemLine(s.t10079, o.second, RAWDAT.GenDes(159));
    // With false, a solar system in second place gets the energy factor and tank lines like any
    // other fuel, not the solar rating.
    writeSystemValues(s, o.second, false);
}

void writePhotovoltaicArray(const EnergySection& s) {
    RetscrRecord& pv = RETSCR;
    // PVNUM serves twice: below 1 there is no array to describe, and from 1 up it is the item
    // number in the module type list.
    if (pv.PVNUM() < 1) return;
    // Takes the sixth character of the temperature label to print after PVPAR(9) and PVPAR(10).
    // substr throws if the label has fewer than five characters, so the label must keep its full
    // length.
    const std::string degrees = s.label(kTemperature).substr(5, 1);
    report::writeNumbered(kArray, {s.secMark, trimmedText(pv.PVTXT2().view()), trimmedText(pv.PVTXT1().view()),
                                   pv.PVPAR(3), s.label(kArea, 3), pv.PVPAR(1), pv.PVPAR(2),
                                   listItemText(kModuleTypes, pv.PVNUM()), pv.PVPAR(8), pv.PVPAR(9), degrees,
                                   pv.PVPAR(10), degrees});
    report::writeNumbered(kArrayLosses, {pv.PVPAR(4), pv.PVPAR(5), pv.PVPAR(6), pv.PVPAR(7)});
}

}  // namespace ovt::energy_results

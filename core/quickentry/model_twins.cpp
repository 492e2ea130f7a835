#include "core/quickentry/model_twins.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/house/provinces.h"
#include "core/quickentry/crawl_space_floor.h"
#include "core/quickentry/described_mechanicals.h"
#include "core/quickentry/equipment_reactions.h"
#include "core/quickentry/fuel_choices.h"
#include "core/quickentry/fuel_equipment.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/model_holds.h"
#include "core/quickentry/quick_entry_operations.h"
#include "core/quickentry/storey_choices.h"
#include "core/records/dirwth.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawchr.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"
#include "core/services/weather/weather_places.h"

namespace ovt::qem {
namespace {

constexpr int32_t kRegion = 1, kPosition = 26, kLocation = 36;
constexpr int32_t kStoreys = 3, kFloors = 135, kHalfStorey = 136, kCeilingType = 27;
constexpr int32_t kClientProvince = 149, kMailingProvince = 150;
constexpr int32_t kPlanShape = 5, kRectangle = 2;
constexpr int32_t kFoundation = 7, kCrawlFloorChoice = 71, kCrawlFloorCode = 8, kCrawlFloorValue = 88;

I4& opt(int32_t n) { return QEM001.QemOpt(n); }

// The line of the description that gives QemOpt(element); 0 when none does.
std::size_t lineOf(const DescribedLines& description, int32_t element) {
    return std::size_t(description.options[element - 1]);
}

std::string shown(int32_t n) { return "QemOpt(" + std::to_string(n) + ") = " + std::to_string(opt(n).get()); }

bool isRegion(int32_t region) { return region >= 1 && region <= std::min<int32_t>(DIRWTH.NUMREG, int32_t(regionSlots)); }

std::string regionNamed(int32_t region) {
    return isRegion(region) ? " (" + std::string(trimmed(DIRWTHC.REGNAM(std::size_t(region)).view())) + ")" : std::string();
}

std::string locationNamed(int32_t location) {
    return " (" + std::string(trimmed(DIRWTHC.CTYNAM(std::size_t(location)).view())) + ")";
}

int32_t locationsOf(int32_t region) {
    int32_t count = 0;
    for (int32_t k = 1; k <= libraryLocationCount(); ++k)
        if (DIRWTH.LOCREG(std::size_t(k)) == region) ++count;
    return count;
}

// The weather location from the region and position, or those from the
// location; a region given alone takes its first location, as the page
// lists it when the region is chosen.
std::string matchPlace(const DescribedLines& description) {
    const std::size_t location = lineOf(description, kLocation), region = lineOf(description, kRegion),
                      position = lineOf(description, kPosition);
    if (location != 0) {
        const WeatherPlace place = placeOf(opt(kLocation));
        if (place.region == 0) {
            return linesNamed({location}) + ": the weather location " + shown(kLocation) +
                   " is not a location of the weather library, 1 to " + std::to_string(libraryLocationCount());
        }
        const std::string named = "the weather location " + shown(kLocation) + locationNamed(opt(kLocation));
        if (region != 0 && opt(kRegion) != place.region) {
            return linesNamed({location, region}) + ": " + named + " is in the region " +
                   std::to_string(place.region) + regionNamed(place.region) + ", not in " + shown(kRegion) +
                   regionNamed(opt(kRegion));
        }
        if (position != 0 && opt(kPosition) != place.position) {
            return linesNamed({location, position}) + ": " + named + " is location " + std::to_string(place.position) +
                   " of its region" + regionNamed(place.region) + ", not " + shown(kPosition);
        }
        opt(kRegion) = place.region;
        opt(kPosition) = place.position;
        return {};
    }
    if (region == 0 && position == 0) return {};
    if (position == 0) opt(kPosition) = 1;
    const int32_t found = locationAt({opt(kRegion), opt(kPosition)});
    if (found == 0) {
        return linesNamed({region, position}) + ": the region " + shown(kRegion) + regionNamed(opt(kRegion)) +
               " has " + std::to_string(locationsOf(opt(kRegion))) + " weather locations, none at " +
               shown(kPosition);
    }
    opt(kLocation) = found;
    return {};
}

// The storey model and its half storey from the floors choice, or the
// floors choice from them; a storey model of a half storey given alone
// takes its half storey without kneewalls.
std::string matchStoreys(const DescribedLines& description) {
    const std::size_t floors = lineOf(description, kFloors), storeys = lineOf(description, kStoreys),
                      half = lineOf(description, kHalfStorey);
    if (const std::optional<StoreyModel> model = storeyModelOf(opt(kFloors)); floors != 0 && model) {
        if (storeys != 0 && opt(kStoreys) != model->storeys) {
            return linesNamed({floors, storeys}) + ": the floors choice " + shown(kFloors) +
                   " builds the storey model " + std::to_string(model->storeys) + ", not " + shown(kStoreys);
        }
        if (half != 0 && opt(kHalfStorey) != model->halfStorey) {
            return linesNamed({floors, half}) + ": the floors choice " + shown(kFloors) + " sets the half storey " +
                   std::to_string(model->halfStorey) + ", not " + shown(kHalfStorey);
        }
        opt(kStoreys) = model->storeys;
        opt(kHalfStorey) = model->halfStorey;
        return {};
    }
    if (floors == 0 && storeys == 0 && half == 0) return {};
    const int32_t choice = half != 0 ? floorsChoiceOf({opt(kStoreys), opt(kHalfStorey)})
                                     : firstFloorsChoiceOf(opt(kStoreys));
    if (choice == 0) {
        return linesNamed({storeys, half}) + ": no floors choice of the house builder builds the storey model " +
               shown(kStoreys) + (half != 0 ? " with the half storey " + shown(kHalfStorey) : std::string());
    }
    opt(kFloors) = choice;
    opt(kHalfStorey) = storeyModelOf(choice)->halfStorey;
    return {};
}

// The ceilings of a house with a half storey are all sloped.
std::string matchCeilingType(const DescribedLines& description) {
    if (!isHalfStoreyChoice(opt(kFloors))) return {};
    const std::size_t ceiling = lineOf(description, kCeilingType);
    if (ceiling != 0 && opt(kCeilingType) != kHalfStoreyCeilings) {
        return linesNamed({lineOf(description, kFloors), lineOf(description, kStoreys),
                           lineOf(description, kHalfStorey), ceiling}) +
               ": the floors choice " + shown(kFloors) + " has a half storey, whose ceilings are all sloped (ceiling type " +
               std::to_string(kHalfStoreyCeilings) + "), not " + shown(kCeilingType);
    }
    opt(kCeilingType) = kHalfStoreyCeilings;
    return {};
}

// A province of the Project ID page: the one the description gives, its
// name into the house. None given (or 0) is not picked, as on a house made
// on the pages: it follows the house's region, whose name the house holds,
// when the house is moved.
std::string matchProvince(const DescribedLines& description, int32_t element, Chars<20>& name) {
    const std::size_t line = lineOf(description, element);
    if (line == 0) opt(element) = kProvinceNotPicked;
    const bool picked = opt(element) != kProvinceNotPicked;
    const int32_t region = picked ? opt(element) : opt(kRegion);
    if (isRegion(region)) {
        name = DIRWTHC.REGNAM(std::size_t(region));
        return {};
    }
    if (!picked) return {};
    return linesNamed({line}) + ": the province " + shown(element) + " is not a region of the weather library, 1 to " +
           std::to_string(DIRWTH.NUMREG);
}

// A fuel of the Mechanicals page: the position its list shows from the fuel
// and its wood kind, or those from the position.
std::string matchFuel(const DescribedLines& description, const char* named, const MechanicalSystem& system) {
    const std::size_t position = lineOf(description, system.fuelShown), fuel = lineOf(description, system.fuel),
                      kind = lineOf(description, system.woodKind);
    const FuelChoice model{opt(system.fuel), opt(system.woodKind)};
    if (position != 0) {
        const FuelChoice shownFuel = fuelOfPosition(opt(system.fuelShown), model);
        const std::string shows = "the " + std::string(named) + " fuel shown " + shown(system.fuelShown) +
                                  " is the fuel " + std::to_string(shownFuel.fuel) + " with the wood kind " +
                                  std::to_string(shownFuel.woodKind) + ", not ";
        if (fuel != 0 && model.fuel != shownFuel.fuel)
            return linesNamed({position, fuel}) + ": " + shows + shown(system.fuel);
        if (kind != 0 && model.woodKind != shownFuel.woodKind)
            return linesNamed({position, kind}) + ": " + shows + shown(system.woodKind);
        opt(system.fuel) = shownFuel.fuel;
        opt(system.woodKind) = shownFuel.woodKind;
        return {};
    }
    const int32_t shownPosition = positionOfFuel(model);
    if (shownPosition < 0) return {};
    const FuelChoice shownFuel = fuelOfPosition(shownPosition, model);
    if (kind != 0 && shownFuel.woodKind != model.woodKind) {
        return linesNamed({fuel, kind}) + ": no " + std::string(named) + " fuel of the Mechanicals page is " +
               shown(system.fuel) + " with the wood kind " + shown(system.woodKind);
    }
    opt(system.fuelShown) = shownPosition;
    opt(system.woodKind) = shownFuel.woodKind;
    return {};
}

// The lines of a description that give a system of the Mechanicals page.
struct SystemLines {
    std::size_t shown, fuel, kind, type;
    bool fuelGiven() const { return shown != 0 || fuel != 0 || kind != 0; }
};

SystemLines systemLines(const DescribedLines& description, const MechanicalSystem& system) {
    return {lineOf(description, system.fuelShown), lineOf(description, system.fuel),
            lineOf(description, system.woodKind), lineOf(description, system.equipment)};
}

std::size_t realLineOf(const DescribedLines& description, int32_t element) {
    return std::size_t(description.reals[element - 1]);
}

// The description gives the system a fuel other than the one the model
// `held` before its lines: the page would react to that choice.
bool choosesOtherFuel(const DescribedLines& description, const MechanicalSystem& system, const HeldSystem& held) {
    return systemLines(description, system).fuelGiven() && fuelPositionShown(system) != held.fuel;
}

std::string shownReal(int32_t n) { return "QemRel(" + std::to_string(n) + ") = " + shownNumber(QEM001.QemRel(n)); }

// "heating fuel QemOpt(10) = 1 (Electricity)", by the element the
// description gives it with.
std::string fuelNamed(const char* named, const MechanicalSystem& system, const SystemLines& lines) {
    return std::string(named) + " fuel " +
           shown(lines.shown != 0 && lines.fuel == 0 ? system.fuelShown : system.fuel) + " (" + fuelShownAs(system) +
           ")";
}

std::string typeNamed(const char* named, const MechanicalSystem& system, const EquipmentList& list) {
    return std::string(named) + " type " + shown(system.equipment) + " (" + equipmentShownAs(system, list) + ")";
}

// The equipment of a system of the Mechanicals page is an entry of the list
// beside its fuel. One the description gives outside that list is refused,
// naming the lines of both. One it leaves takes the entry the page picks
// when the user chooses that fuel: always where the description chooses
// another fuel than the model `held`, else where the one left is outside
// the list (none chosen counting as outside where the description gives
// the fuel). Said in `taken`. `chosen` tells whether the equipment changed
// from the one held, as a choice on the page changes it.
std::string matchEquipment(const DescribedLines& description, const char* named, const MechanicalSystem& system,
                           const HeldSystem& held, const char* heldBy, bool& chosen, std::string& taken) {
    chosen = false;
    const std::optional<EquipmentList> list = equipmentListShown(system);
    if (!list) return {};
    const SystemLines lines = systemLines(description, system);
    const bool otherFuel = choosesOtherFuel(description, system, held);
    if (lines.type != 0) {
        if (!equipmentOutsideItsList(system, true)) {
            chosen = otherFuel || opt(system.equipment) != held.type;
            return {};
        }
        return linesNamed({lines.shown, lines.fuel, lines.kind, lines.type}) + ": the " + std::string(named) +
               " type " + shown(system.equipment) + " is not in the list beside the " +
               fuelNamed(named, system, lines) + ", 1 to " + std::to_string(list->entries);
    }
    if (otherFuel) {
        const std::string heldFuel =
            held.fuel >= 0 && held.fuel < system.fuelsShown ? listItemText(system.fuelList, held.fuel + 1) : "none";
        opt(system.equipment) = list->picked;
        taken += "The " + fuelNamed(named, system, lines) + " is not " + heldBy + " (" + heldFuel + "): the " +
                 std::string(named) + " type takes the entry the Mechanicals page picks for that fuel, " +
                 shown(system.equipment) + " (" + equipmentShownAs(system, *list) + ")\n";
        chosen = true;
        return {};
    }
    if (!equipmentOutsideItsList(system, lines.fuelGiven())) return {};
    taken += "The " + std::string(named) + " type " + shown(system.equipment) +
             ", which the description leaves, is not in the list beside the " + fuelNamed(named, system, lines) +
             ", 1 to " + std::to_string(list->entries) +
             "; it takes the entry the Mechanicals page picks for that fuel, ";
    opt(system.equipment) = list->picked;
    taken += shown(system.equipment) + " (" + equipmentShownAs(system, *list) + ")\n";
    chosen = true;
    return {};
}

constexpr int32_t kEfficiency = 11, kEfficiencyKind = 44, kEnergyFactor = 12;

// A heating type chosen sets the efficiency and its kind as the page's
// reactions do, the fuel's (to the entry the page picks for it) first
// where the description chooses another fuel, then the type's; an
// efficiency or kind the description gives stays.
void takeHeatingEfficiency(const DescribedLines& description, bool otherFuel, std::string& taken) {
    const int32_t position = fuelPositionShown(kHeatingSystem), type = opt(kHeatingSystem.equipment);
    std::optional<float> efficiency;
    if (otherFuel) efficiency = heatingTypeReaction(position, heatingEquipmentOf(position).picked).efficiency;
    const HeatingTypeReaction reaction = heatingTypeReaction(position, type);
    if (reaction.efficiency) efficiency = reaction.efficiency;
    const std::string typeShown = typeNamed("heating", kHeatingSystem, heatingEquipmentOf(position));
    if (efficiency && realLineOf(description, kEfficiency) == 0) {
        QEM001.QemRel(kEfficiency) = *efficiency;
        taken += "The " + typeShown + " takes the efficiency the Mechanicals page shows with it, " +
                 shownReal(kEfficiency) + "\n";
    }
    if (lineOf(description, kEfficiencyKind) == 0 && opt(kEfficiencyKind) != kFirstEfficiencyKind) {
        opt(kEfficiencyKind) = kFirstEfficiencyKind;
        taken += "The " + typeShown + " takes the first kind of efficiency the Mechanicals page offers for it, " +
                 shown(kEfficiencyKind) + " (" + listItemText(reaction.efficiencyKinds, kFirstEfficiencyKind) +
                 ")\n";
    }
}

// A heating type chosen that the house is built with as another entry of
// its list (a gas fireplace built as the gas boiler) says so, with the
// efficiency that entry is built at when the one shown gives none.
void sayHeatingBuiltAs(std::string& taken) {
    const int32_t position = fuelPositionShown(kHeatingSystem), type = opt(kHeatingSystem.equipment);
    const int32_t built = heatingEntryBuilt(position, type);
    if (built == type) return;
    const EquipmentList list = heatingEquipmentOf(position);
    taken += "The " + typeNamed("heating", kHeatingSystem, list) + " is built and calculated as the entry " +
             std::to_string(built) + " of that list (" + listItemText(list.list, built) + ")";
    const float efficiency = QEM001.QemRel(kEfficiency);
    if (efficiency < 1.0f || efficiency > 100.0f) {
        taken += ", at its default efficiency of " + shownNumber(heatingEfficiencyOf(position, built)) +
                 " % for the efficiency " + shownReal(kEfficiency);
    }
    taken += "\n";
}

// A water heater chosen sets its energy factor as the page's reaction
// does, unless the description gives it.
void takeEnergyFactor(const DescribedLines& description, std::string& taken) {
    const int32_t position = fuelPositionShown(kHotWaterSystem);
    const std::optional<float> factor = energyFactorOnChoice(position, opt(kHotWaterSystem.equipment));
    if (!factor || realLineOf(description, kEnergyFactor) != 0) return;
    QEM001.QemRel(kEnergyFactor) = *factor;
    taken += "The " + typeNamed("hot-water", kHotWaterSystem, hotWaterEquipmentOf(position)) +
             " takes the energy factor the Mechanicals page sets for it, " + shownReal(kEnergyFactor) + "\n";
}

// No water heater beside a combination heating entry is the combination
// system's tankless coil, whose energy factor the page shows in place of
// one of its own: the model takes that factor, and a description that
// gives another is refused.
std::string takeCombinationCoil(const DescribedLines& description, std::string& taken) {
    const std::optional<CombinationCoil> coil =
        combinationCoil(opt(kHeatingSystem.fuel), opt(kHeatingSystem.equipment), opt(kHotWaterSystem.equipment));
    if (!coil) return {};
    const std::string water =
        "the " + typeNamed("hot-water", kHotWaterSystem, hotWaterEquipmentOf(fuelPositionShown(kHotWaterSystem))) +
        " beside the " + typeNamed("heating", kHeatingSystem, heatingEquipmentOf(fuelPositionShown(kHeatingSystem))) +
        " is the combination system's tankless coil, the water heater " + std::to_string(coil->waterHeater) + " (" +
        listItemText(hotWaterEquipmentOf(coil->fuel - 1).list, coil->waterHeater) + ") of the fuel " +
        std::to_string(coil->fuel) + " (" + listItemText(kHotWaterSystem.fuelList, coil->fuel) + "), at the energy " +
        "factor the Mechanicals page shows for it";
    const std::size_t given = realLineOf(description, kEnergyFactor);
    if (given != 0 && QEM001.QemRel(kEnergyFactor) != coil->energyFactor) {
        const SystemLines heating = systemLines(description, kHeatingSystem),
                          hotWater = systemLines(description, kHotWaterSystem);
        return linesNamed({heating.type, hotWater.shown, hotWater.fuel, hotWater.type, given}) + ": " + water + ", " +
               shownNumber(coil->energyFactor) + ", not " + shownReal(kEnergyFactor);
    }
    QEM001.QemRel(kEnergyFactor) = coil->energyFactor;
    taken += "T" + water.substr(1) + ", " + shownReal(kEnergyFactor) + "\n";
    return {};
}

// The floor above a crawl space: the crawl-space page shows its insulation
// choice and makes the floor's code and resistance of it; a code given
// alone is the user's code, a resistance alone or with no code one entered.
std::string matchCrawlSpaceFloor(const DescribedLines& description) {
    if (!isCrawlSpace(opt(kFoundation))) return {};
    const std::size_t choice = lineOf(description, kCrawlFloorChoice),
                      code = std::size_t(description.codes[kCrawlFloorCode - 1]),
                      value = std::size_t(description.reals[kCrawlFloorValue - 1]);
    if (choice == 0 && code == 0 && value == 0) return {};
    Chars<10>& floorCode = QEM002.QemCod(kCrawlFloorCode);
    R4& floorValue = QEM001.QemRel(kCrawlFloorValue);
    if (choice == 0) {
        const bool codeGiven = code != 0 && floorCode.view() != kNoCode;
        opt(kCrawlFloorChoice) = codeGiven ? kUserFloorCode : kEnteredFloorResistance;
    }
    const std::string floor = "the floor above the crawl space of " + shown(kCrawlFloorChoice);
    if (value != 0 && opt(kCrawlFloorChoice) != kEnteredFloorResistance) {
        return linesNamed({choice, code, value}) + ": " + floor +
               " takes its resistance from its code, not an entered QemRel(" + std::to_string(kCrawlFloorValue) + ")";
    }
    Chars<10> madeCode = floorCode;
    float madeValue = floorValue;
    crawlSpaceFloorOfChoice(opt(kCrawlFloorChoice), madeCode, madeValue, [](int32_t op) {
        int32_t status = op;
        operation(op, status);
        return status == 0;
    });
    if (code != 0 && madeCode.view() != floorCode.view()) {
        return linesNamed({choice, code}) + ": " + floor + " has the code \"" + std::string(madeCode.view()) +
               "\", not QemCod(" + std::to_string(kCrawlFloorCode) + ") = \"" + std::string(floorCode.view()) + "\"";
    }
    floorCode = madeCode;
    floorValue = madeValue;
    return {};
}

}  // namespace

std::string linesNamed(std::vector<std::size_t> lines) {
    std::erase(lines, std::size_t{0});
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    std::string text = lines.size() == 1 ? "line " : "lines ";
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) text += k + 1 == lines.size() ? " and " : ", ";
        text += std::to_string(lines[k]);
    }
    return text;
}

std::string matchSelectorTwins(const DescribedLines& description) {
    if (std::string why = matchPlace(description); !why.empty()) return why;
    if (std::string why = matchStoreys(description); !why.empty()) return why;
    if (std::string why = matchCeilingType(description); !why.empty()) return why;
    if (std::string why = matchProvince(description, kClientProvince, RAWCHR.CLTPRV); !why.empty()) return why;
    if (std::string why = matchProvince(description, kMailingProvince, RAWCHR.MALPRV); !why.empty()) return why;
    // The page shows a plan shape below its list's first rectangle as that rectangle.
    if (opt(kPlanShape) < kRectangle) opt(kPlanShape) = kRectangle;
    return {};
}

std::string matchPageTwins(const DescribedLines& description) {
    if (std::string why = matchFuel(description, "heating", kHeatingSystem); !why.empty()) return why;
    if (std::string why = matchFuel(description, "hot-water", kHotWaterSystem); !why.empty()) return why;
    if (std::string why = matchHeatingCapacity(description); !why.empty()) return why;
    return matchCrawlSpaceFloor(description);
}

HeldEquipment heldEquipment() {
    return {{fuelPositionShown(kHeatingSystem), opt(kHeatingSystem.equipment)},
            {fuelPositionShown(kHotWaterSystem), opt(kHotWaterSystem.equipment)}};
}

std::string matchEquipmentLists(const DescribedLines& description, const HeldEquipment& held, bool library,
                                std::string& taken) {
    const char* heldBy = library ? "the library record's" : "the default house's";
    bool chosen = false;
    if (std::string why = matchEquipment(description, "heating", kHeatingSystem, held.heating, heldBy, chosen, taken);
        !why.empty())
        return why;
    if (chosen) {
        takeHeatingEfficiency(description, choosesOtherFuel(description, kHeatingSystem, held.heating), taken);
        sayHeatingBuiltAs(taken);
    }
    if (std::string why =
            matchEquipment(description, "hot-water", kHotWaterSystem, held.hotWater, heldBy, chosen, taken);
        !why.empty())
        return why;
    // The page sets a water heater's energy factor each time the user
    // chooses one, the one shown too; a heating type's efficiency only when
    // the type changes.
    if (chosen || systemLines(description, kHotWaterSystem).type != 0) takeEnergyFactor(description, taken);
    takeVentilationFlows(description, taken);
    return takeCombinationCoil(description, taken);
}

}  // namespace ovt::qem

int32_t OvtQuickMatchTwins(const int32_t& stage, const int32_t* optionLines, const int32_t* codeLines,
                           const int32_t* realLines, char* text) {
    using namespace ovt::qem;
    const DescribedLines lines{optionLines, codeLines, realLines};
    std::string reason = matchSelectorTwins(lines);
    if (reason.empty() && stage == kAllTwins) reason = matchPageTwins(lines);
    const bool refused = !reason.empty();
    reason.resize(kTwinsRefusalSize, ' ');
    std::copy(reason.begin(), reason.end(), text);
    return refused ? 1 : 0;
}

void OvtQuickHeldEquipment(int32_t* held) {
    const ovt::qem::HeldEquipment equipment = ovt::qem::heldEquipment();
    const std::array<int32_t, kHeldEquipmentSize> values{equipment.heating.fuel, equipment.heating.type,
                                                         equipment.hotWater.fuel, equipment.hotWater.type};
    std::copy(values.begin(), values.end(), held);
}

int32_t OvtQuickMatchEquipment(const int32_t* held, const int32_t& library, const int32_t* optionLines,
                               const int32_t* realLines, char* text) {
    using namespace ovt::qem;
    const HeldEquipment equipment{{held[0], held[1]}, {held[2], held[3]}};
    std::string taken;
    std::string reason = matchEquipmentLists({optionLines, nullptr, realLines}, equipment, library != 0, taken);
    const bool refused = !reason.empty();
    if (!refused) reason = taken;
    reason.resize(kEquipmentTextSize, ' ');
    std::copy(reason.begin(), reason.end(), text);
    return refused ? 1 : 0;
}

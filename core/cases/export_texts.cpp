/*
 * Turns the stored fuel and equipment numbers of a house into label texts for an export row. The
 * name functions settle the list first, by fuel and by house flags, and then read the item through
 * label. Nothing is kept between calls: separateHotWaterName, metricHouse and tankVolume read the
 * house records anew, so they answer for the house in memory at that moment.
 */
#include "core/cases/export_texts.h"

#include "core/cases/constant_tables.h"
#include "core/records/condat.h"
#include "core/records/heating_entries.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kCombinedHeatingLists[] = {42, 43};  // gas and propane, oil: combined heating and hot water
constexpr int32_t kGasFurnaceTypes = 394;
constexpr int32_t kOilFurnaceTypes = 395;
constexpr int32_t kWoodEquipment = 50;
constexpr int32_t kCombinationBoilerItem = 5;
constexpr int32_t kWood = 5;

}  // namespace

std::string label(int32_t list, int32_t item) { return listItemText(list, item); }

std::string fileNamePart(std::string_view path) {
    const std::size_t end = path.find_last_not_of(' ');
    if (end == std::string_view::npos) return " ";
    path = path.substr(0, end + 1);
    const std::size_t slash = path.find_last_of("\\/");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

HotWaterSystem hotWaterSystem(int32_t fuel, int32_t type) {
    const int32_t f = fuel < 1 || fuel > 6 ? 1 : fuel;
    const bool known = type >= 1 && type <= CONDAT.DHWNTY(std::size_t(f));
    // An unknown type is judged as if the fuel were 1, while the returned fuel stays f: fuel 2
    // with a type 12 beyond its CONDAT count comes back as fuel 2 and a combination heater.
    return HotWaterSystem{f, type, (known ? f : 1) == 1 && type >= 5};
}

std::string heatingEquipmentName(int32_t fuel, int32_t type, int32_t gd111, int32_t gd132) {
    const int32_t f = fuel < 2 ? 1 : fuel;
    if (!hasPairedHeatingEntries(f)) return label(listOfFuel(HTLIST, f), type);
    const bool oil = f == kOilFuel;
    // A nonzero gd132 decides before the furnace lists are tried. Its list is indexed by the type
    // itself, the furnace lists by the entry found from gd111.
    if (gd132 != 0) return label(kCombinedHeatingLists[oil ? 1 : 0], type);
    return label(oil ? kOilFurnaceTypes : kGasFurnaceTypes, heatingEntryOfType(f, type, gd111));
}

std::string separateHotWaterName(const HotWaterSystem& s) {
    if (RAWDAT.GenDes(132) != 0 && RAWDAT.HTGSUB == 5) return label(kCombinedHeatingLists[0], kCombinationBoilerItem);
    return label(listOfFuel(DHWLST, s.fuel), s.type);
}

std::string fuelName(int32_t list, int32_t item, int32_t woodItem) {
    return item == kWood ? label(kWoodEquipment, woodItem) : label(list, item);
}

bool metricHouse() { return RAWCHR.IUNITS.view() == "M"; }

std::string tankVolume(float volume) {
    if (metricHouse()) return composeLine("(f7.1,a)", {volume, " L"});
    return composeLine("(f7.1,1x,a)", {volume, REPTCHC.UNTLBL(2, 12).view()});
}

}  // namespace ovt

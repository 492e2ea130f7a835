#include "app/lumiva/fuel_library/new_house_rates.h"

#include <QString>
#include <QStringList>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "app/fuel_cost_library/region_rates.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/fuel_library/fuel_cost_windows.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/region_names.h"
#include "app/lumiva/result_dialogs.h"
#include "app/shell/core_lists.h"
#include "app/shell/language_switch.h"
#include "core/include/ovtcore.h"
#include "core/include/rate_picks_in_use.h"
#include "platform/cp1252.h"
#include "platform/paths.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

using RegionIds = std::array<std::string, fuelcost::kFuels>;

bool holdsPicks(const fuelcost::RatePicks& picks) { return houseRatePicks() == picks; }

std::filesystem::path shippedFuelCosts() { return COVTWINApp::instance().values().DataFolder / kShippedFuelCosts; }

bool usesShippedFuelCosts() {
    const std::optional<std::filesystem::path> inUse = platform::resolveExisting(fieldText(FILNAM.FCPTH.view()));
    std::error_code error;
    return inUse && std::filesystem::equivalent(*inUse, shippedFuelCosts(), error);
}

// The ids of the blocks the shipped file gives the region.
RegionIds shippedRegionIds(int32_t region) {
    return fuelcost::regionRateIds(platform::utf8ToCp1252(shippedFuelCosts().string()).bytes, region);
}

// The picks the region's rates are in the loaded table: the region's set of
// the shipped file, else the blocks of the library bearing that set's ids.
fuelcost::RatePicks regionPicks(int32_t region, bool shipped) {
    return shipped ? fuelcost::regionRatePicks(region) : fuelcost::picksOfIds(shippedRegionIds(region));
}

// No picks in a new house; or, in a house Build House moved from
// `leftRegion`, the picks of that region's rates in the library the house
// uses (the one loaded), when that library holds rates of its new region.
bool ratesToGive(const COVTWINDoc& house, int32_t leftRegion, bool shipped) {
    if (holdsPicks({})) return house.HasFile == 0;
    const int32_t region = RAWDAT.WTHREG;
    return leftRegion != 0 && leftRegion != region && holdsPicks(regionPicks(leftRegion, shipped)) &&
           regionPicks(region, shipped) != fuelcost::RatePicks{};
}

// A fuel's name as the fuel-cost library window shows it, in the program's language.
QString fuelName(std::size_t k) {
    std::string name;
    shell::GetCoreListItem(kFuelNames, int(k) + 1, name);
    return QString::fromStdString(name);
}

// The id of the block `pick` of fuel k ("no rate" for none).
QString blockName(std::size_t k, int32_t pick) {
    const std::string id = fuelcost::rateIdOfPick(k, pick);
    return id.empty() ? ui::loadText(kNoRateString) : QString::fromStdString(platform::cp1252ToUtf8(id));
}

// A fuel and, in brackets, the block that prices it.
QString fuelPricedAt(std::size_t k, int32_t pick) {
    return fuelName(k) + QStringLiteral(" (") + blockName(k, pick) + QLatin1Char(')');
}

// The box naming the library, the fuels of the region it gave no block and
// the block that prices each of them, one fuel to a line: a line that short
// is never wrapped, so a block id (BC-OI23) never breaks at its hyphen.
void tellRatesMissing(const RegionIds& ids) {
    const fuelcost::RatePicks picks = houseRatePicks(), inUse = ratePicksInUse(picks);
    QStringList fuels;
    for (std::size_t k = 0; k < ids.size(); ++k)
        if (!ids[k].empty() && picks[k] < 1)
            fuels << fuelPricedAt(k, inUse[k]);
    if (fuels.isEmpty()) return;
    QString text = ui::loadText(kNoRegionRatesString);
    text.replace(QStringLiteral("%1"), QString::fromStdString(spelledPath(FILNAM.FCPTH.view())));
    text.replace(QStringLiteral("%2"), fuels.join(QLatin1Char('\n')));
    ui::showFrameworkMessage(text, platform::kButtonsOk | ui::kIconExclamation);
}

// The box telling the user of a saved house moved from `leftRegion` with
// the picks `left` which block prices each fuel before and after, one fuel
// to a line.
void tellRatesMoved(int32_t leftRegion, const fuelcost::RatePicks& left) {
    const fuelcost::RatePicks was = ratePicksInUse(left), now = ratePicksInUse(houseRatePicks());
    QStringList fuels;
    for (std::size_t k = 0; k < was.size(); ++k)
        fuels << ui::loadText(kRateMovedLineString).arg(fuelName(k), blockName(k, was[k]), blockName(k, now[k]));
    const bool french = shell::AppLanguage() == shell::kFrench;
    const QString text = ui::loadText(kRatesMovedString)
                             .arg(regionName(leftRegion, french), regionName(RAWDAT.WTHREG, french),
                                  fuels.join(QLatin1Char('\n')));
    ui::showFrameworkMessage(text, platform::kButtonsOk | ui::kIconInformation);
}

}  // namespace

fuelcost::RatePicks RegionRatePicksOfHouse() { return regionPicks(RAWDAT.WTHREG, usesShippedFuelCosts()); }

void PriceBuiltHouse(COVTWINDoc& house, int32_t leftRegion) {
    const bool shipped = usesShippedFuelCosts();
    if (!ratesToGive(house, leftRegion, shipped)) return;
    const fuelcost::RatePicks left = houseRatePicks();
    const int32_t region = RAWDAT.WTHREG;
    const std::string costs(FILNAM.FCPTH.view());  // the field is written again
    const bool priced = fuelcost::priceWithRates(costs, [region, shipped] { return regionPicks(region, shipped); });
    if (house.HasFile == 0) {
        if (!shipped) tellRatesMissing(shippedRegionIds(region));
    } else if (priced) {
        tellRatesMoved(leftRegion, left);
    }
}

}  // namespace ovt::lumiva

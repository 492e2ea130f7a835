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
#include "app/lumiva/result_dialogs.h"
#include "app/shell/core_lists.h"
#include "core/include/ovtcore.h"
#include "core/include/rate_picks_in_use.h"
#include "platform/cp1252.h"
#include "platform/paths.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

using RegionIds = std::array<std::string, fuelcost::kFuels>;

constexpr std::size_t kFirstPick = 103;  // QemOpt(103 + k): the house's rate of fuel k

bool holdsPicks(const fuelcost::RatePicks& picks) {
    for (std::size_t k = 0; k < picks.size(); ++k)
        if (QEM001.QemOpt(kFirstPick + k) != picks[k]) return false;
    return true;
}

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

// No picks, or those given for a region the house no longer is in (the
// library they were given from is the one loaded, since the house uses it).
bool ratesToGive(int32_t givenRegion, bool shipped) {
    if (holdsPicks({})) return true;
    return givenRegion != 0 && givenRegion != RAWDAT.WTHREG && holdsPicks(regionPicks(givenRegion, shipped));
}

// A fuel's name as the fuel-cost library window shows it, in the program's language.
QString fuelName(std::size_t k) {
    std::string name;
    shell::GetCoreListItem(kFuelNames, int(k) + 1, name);
    return QString::fromStdString(name);
}

// A fuel and, in brackets, the block that prices it ("no rate" for none).
QString fuelPricedAt(std::size_t k, int32_t pick) {
    const std::string id = fuelcost::rateIdOfPick(k, pick);
    const QString block = id.empty() ? ui::loadText(kNoRateString) : QString::fromStdString(platform::cp1252ToUtf8(id));
    return fuelName(k) + QStringLiteral(" (") + block + QLatin1Char(')');
}

// The box naming the library, the fuels of the region it gave no block and
// the block that prices each of them, one fuel to a line: a line that short
// is never wrapped, so a block id (BC-OI23) never breaks at its hyphen.
void tellRatesMissing(const RegionIds& ids) {
    const fuelcost::RatePicks inUse = ratePicksInUse(houseRatePicks());
    QStringList fuels;
    for (std::size_t k = 0; k < ids.size(); ++k)
        if (!ids[k].empty() && QEM001.QemOpt(kFirstPick + k) < 1)
            fuels << fuelPricedAt(k, inUse[k]);
    if (fuels.isEmpty()) return;
    QString text = ui::loadText(kNoRegionRatesString);
    text.replace(QStringLiteral("%1"), QString::fromStdString(spelledPath(FILNAM.FCPTH.view())));
    text.replace(QStringLiteral("%2"), fuels.join(QLatin1Char('\n')));
    ui::showFrameworkMessage(text, platform::kButtonsOk | ui::kIconExclamation);
}

}  // namespace

fuelcost::RatePicks RegionRatePicksOfHouse() { return regionPicks(RAWDAT.WTHREG, usesShippedFuelCosts()); }

void PriceNewHouse(COVTWINDoc& house) {
    if (house.HasFile != 0) return;
    const bool shipped = usesShippedFuelCosts();
    if (!ratesToGive(house.RatesRegion, shipped)) return;
    const int32_t region = RAWDAT.WTHREG;
    const std::string costs(FILNAM.FCPTH.view());  // the field is written again
    if (shipped) {
        house.RatesRegion = fuelcost::priceWithRegionRates(costs) ? region : 0;
        return;
    }
    const RegionIds ids = shippedRegionIds(region);
    house.RatesRegion = fuelcost::priceWithRates(costs, [&ids] { return fuelcost::picksOfIds(ids); }) ? region : 0;
    tellRatesMissing(ids);
}

}  // namespace ovt::lumiva

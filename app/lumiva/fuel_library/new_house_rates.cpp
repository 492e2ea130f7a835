#include "app/lumiva/fuel_library/new_house_rates.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "app/fuel_cost_library/region_rates.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/lumiva_app.h"
#include "core/include/ovtcore.h"
#include "platform/paths.h"

namespace ovt::lumiva {
namespace {

constexpr std::size_t kFirstPick = 103;  // QemOpt(103 + k): the house's rate of fuel k

bool holdsPicks(const std::array<int32_t, fuelcost::kFuels>& picks) {
    for (std::size_t k = 0; k < picks.size(); ++k)
        if (QEM001.QemOpt(kFirstPick + k) != picks[k]) return false;
    return true;
}

// No picks, or those given for a region the house no longer is in (the
// shipped table is the one loaded, since the house uses it).
bool ratesToGive(int32_t givenRegion) {
    if (holdsPicks({})) return true;
    return givenRegion != 0 && givenRegion != RAWDAT.WTHREG && holdsPicks(fuelcost::regionRatePicks(givenRegion));
}

bool usesShippedFuelCosts() {
    const std::optional<std::filesystem::path> inUse = platform::resolveExisting(fieldText(FILNAM.FCPTH.view()));
    std::error_code error;
    return inUse && std::filesystem::equivalent(*inUse, COVTWINApp::instance().values().DataFolder / kShippedFuelCosts,
                                                error);
}

}  // namespace

void PriceNewHouse(COVTWINDoc& house) {
    if (house.HasFile != 0 || !usesShippedFuelCosts() || !ratesToGive(house.RatesRegion)) return;
    const std::string costs(FILNAM.FCPTH.view());  // the field is written again
    house.RatesRegion = fuelcost::priceWithRegionRates(costs) ? int32_t(RAWDAT.WTHREG) : 0;
}

}  // namespace ovt::lumiva

#include "app/lumiva/fuel_library/new_house_rates.h"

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

bool holdsRatePicks() {
    for (std::size_t k = 0; k < std::size_t(fuelcost::kFuels); ++k)
        if (QEM001.QemOpt(kFirstPick + k) != 0) return true;
    return false;
}

bool usesShippedFuelCosts() {
    const std::optional<std::filesystem::path> inUse = platform::resolveExisting(fieldText(FILNAM.FCPTH.view()));
    std::error_code error;
    return inUse && std::filesystem::equivalent(*inUse, COVTWINApp::instance().values().DataFolder / kShippedFuelCosts,
                                                error);
}

}  // namespace

void PriceNewHouse(const COVTWINDoc& house) {
    if (house.HasFile != 0 || holdsRatePicks() || !usesShippedFuelCosts()) return;
    const std::string costs(FILNAM.FCPTH.view());  // the field is written again
    fuelcost::priceWithRegionRates(costs);
}

}  // namespace ovt::lumiva

#include "core/runs/calculation/usable_results.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/calzer.h"
#include "core/records/caldat.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kUnusableResultMessage = 1436;  // the value's name and the value as text
constexpr int32_t kResultNames = 1436;            // list of the names below
constexpr int kEndUses = 22;
constexpr int kBaseLoadsLessPv = 1;  // the end use of the base loads, less the photovoltaic energy used
constexpr int kFuels = 5;
constexpr int kFuelCategories = 4;
constexpr int kMonths = 12;
constexpr int kBalanceSums = 5;
constexpr int32_t kSpaceHeatingCategory = 1;

// Items of list 1436.
enum Name : int32_t {
    kMonthHeatingLoad = 1,
    kSpaceHeatingEnergy,
    kSpaceHeatingEndUse,
    kEndUse,
    kFuelConsumption,
    kHouseEnergy,
    kDesignEnergy,
    kTarget,
    kRatingTerms,
    kFuelCost,
    kDesignHeatLoss,
    kDesignCapacity,
    kBalanceSum,
    kExteriorUse,
};

struct Result {
    Name name;
    R4* value;
    bool notNegative;  // a load or an energy no model gives below zero
};

// The results of the run that the house's figures, reports, ratings and
// design values are made of. Each end use is the energy its fuel supplies, so none is below
// zero but the base loads', which a photovoltaic credit may take there. The
// fuel tables take the positive end uses only and so are never below zero.
std::vector<Result> checkedResults() {
    std::vector<Result> results;
    for (int m = 1; m <= kMonths; ++m) results.push_back({kMonthHeatingLoad, &HEATPM.HTLODM(m), true});
    results.push_back({kSpaceHeatingEnergy, &SUMMR1.SPCON, true});
    for (int k = 1; k <= kEndUses; ++k) {
        const bool heating = SUMMR1.ENDCAT(k) == kSpaceHeatingCategory;
        results.push_back({heating ? kSpaceHeatingEndUse : kEndUse, &SUMMR1.ENDUSE(k), k != kBaseLoadsLessPv});
    }
    for (int f = 1; f <= kFuels; ++f) {
        for (int c = 1; c <= kFuelCategories; ++c) results.push_back({kFuelConsumption, &SUMMR1.FULCON(f, c), false});
        results.push_back({kFuelConsumption, &SUMMR1.FULANN(f), false});
    }
    results.push_back({kDesignEnergy, &SUMMR1.ASDHEC, false});
    results.push_back({kTarget, &SUMMR1.Z7KTAR, false});
    results.push_back({kRatingTerms, &RAWDAT.GenDat(69), false});
    results.push_back({kRatingTerms, &RAWDAT.GenDat(70), false});
    for (int f = 1; f <= kFuels + 1; ++f) results.push_back({kFuelCost, &FUELC01.FCTOT(f), false});
    results.push_back({kDesignHeatLoss, &CALDAT.DSGNHL(), false});
    results.push_back({kDesignCapacity, &RAWDAT.GenDat(56), false});
    for (int k = 1; k <= kBalanceSums; ++k) results.push_back({kBalanceSum, &CALDAT.ANNBAL(k), false});
    return results;
}

bool usable(const Result& result) {
    const float value = *result.value;
    return std::isfinite(value) && !(result.notNegative && value < 0.0f);
}

// The year's total the run reports, the sum of the end uses: finite end uses
// may still add up beyond the largest real.
float houseEnergy() {
    float total = 0.0f;
    for (int k = 1; k <= kEndUses; ++k) total += SUMMR1.ENDUSE(k);
    return total;
}

// The exterior electrical use of the year, as the report and the results
// table give it: a daily use no model bounds, so it may pass the largest
// real, or lie below zero, where no house's use can be.
constexpr float kDaysPerYear = 365.0f;
float exteriorUse() { return RAWDAT.EXTUSE() * kDaysPerYear; }

struct Unusable {
    Name name;
    float value;
};

std::optional<Unusable> firstUnusable(const std::vector<Result>& results) {
    for (const Result& result : results) {
        if (!usable(result)) return Unusable{result.name, *result.value};
    }
    if (const float total = houseEnergy(); !std::isfinite(total)) return Unusable{kHouseEnergy, total};
    if (const float use = exteriorUse(); !(std::isfinite(use) && use >= 0.0f)) return Unusable{kExteriorUse, use};
    return std::nullopt;
}

}  // namespace

// 100 for a house that uses no energy, less 20 for each time over the house
// standard's target (taken as at least 100 MJ) that it uses.
float energyRating() {
    return 100.0f - 20.0f * RAWDAT.GenDat(69) / std::max(RAWDAT.GenDat(70).get(), 100.0f);
}

bool resultsUsable() {
    const std::vector<Result> results = checkedResults();
    const std::optional<Unusable> unusable = firstUnusable(results);
    if (!unusable) return true;
    std::string value = composeLine("(1PE11.3)", {unusable->value});
    value.erase(0, value.find_first_not_of(' '));
    const std::string line =
        composeLine(messageText(kUnusableResultMessage), {listItemText(kResultNames, unusable->name), value});
    COREMB(line);
    ROUTSTR(line);
    CALZER();  // clears the run's results and leaves the results flag at 0
    for (const Result& result : results) *result.value = 0.0f;
    return false;
}

}  // namespace ovt

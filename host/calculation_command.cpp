#include "host/calculation_command.h"

#include <array>
#include <cstdio>
#include <string>

#include "core/include/ovtcore.h"
#include "host/console_text.h"

namespace ovt::host {
namespace {

constexpr int kFirstFuelLabel = 13;  // kWh, m3, L, L, tonne in the unit-label table
constexpr int kCapacityRaised = -522;

bool afterRatingRuns() {
    const int mode = RAWDAT.programMode();
    return mode == ovt::kNewHouseRating || mode == ovt::kExistingHouseRating || mode == ovt::kExistingHouseStandardInputs ||
           mode == ovt::kCustomisedRating;
}

// A fuel's consumption and cost, "no rate" for a cost without one.
void printFuelLine(const std::string& name, float quantity, const std::string& unit, float cost) {
    const std::string shownName = paddedTo(name, 11), shownUnit = paddedTo(unit, 6);
    if (costWithoutRate(FUELC01.FCDone() != 0, quantity))
        std::printf("%s %12.2f %s %10s\n", shownName.c_str(), quantity, shownUnit.c_str(), "no rate");
    else
        std::printf("%s %12.2f %s %10.2f\n", shownName.c_str(), quantity, shownUnit.c_str(), cost);
}

void printSummary() {
    const bool metric = RAWCHR.IUNITS(1) == 'M';
    const int system = ECODEA.UNTSYS == 2 ? 2 : 1;
    if (metric) {
        std::printf("Annual space heat + DHW energy consumption = %.1f MJ, Z-7700 target = %.1f MJ, %.1f\n",
                    SUMMR1.ASDHEC.get(), SUMMR1.Z7KTAR.get(), SUMMR1.FULCON(1, 2).get());
    } else {
        const float f = CONDAT.CNVFAC(ovt::kJoulesToBtu);
        std::printf("Annual space heat + DHW energy consumption = %.3f MBtu, Z-7700 target = %.3f MBtu\n",
                    SUMMR1.ASDHEC * f, SUMMR1.Z7KTAR * f);
    }
    std::array<float, 5> costs{};
    for (int k = 1; k <= 5; ++k) {
        const std::string label = consoleText(REPTCHC.UNTLBL(system, kFirstFuelLabel + k - 1).view());
        costs[std::size_t(k - 1)] = FUELC01.FCTOT(k);
        printFuelLine(consoleText(REPTCHC.RESC11(k).view()), RAWDAT.GenDat(71 + k), label, costs[std::size_t(k - 1)]);
    }
    printFuelLine("Total", RAWDAT.GenDat(77), metric ? "GJ" : "MBtu", shownCostTotal(costs));
    std::printf("Rating %.1f\n", afterRatingRuns() ? RAWDAT.GenDat(78).get() : RAWDAT.GenDat(71).get());
}

}  // namespace

std::string calculateHouse() {
    // In Lumiva the user calculates again and gets the house in the general
    // mode; with no one here to do so, the core does it once itself.
    OVTHOST_CALCULATE_AGAIN_AFTER_MODE_REFUSAL(
        [](void*) {
            int32_t op = 3;
            CALRPT(op);
        },
        nullptr);
    const int status = RAWDAT.resultsFlag();
    if (status == kCapacityRaised) {
        return "the heating capacity entered is too small: the calculation used the design capacity";
    }
    if (status <= 0) return "the calculation produced no results (see the core's messages above)";
    // As in the interactive program's document: the house has valid results
    // that are not saved.
    DEVICE.CALDON = 1;
    return {};
}

std::string calculate() {
    std::string failure = calculateHouse();
    // A run that had to raise the heating capacity has figures all the same.
    if (failure.empty() || RAWDAT.resultsFlag() == kCapacityRaised) printSummary();
    return failure;
}

}  // namespace ovt::host

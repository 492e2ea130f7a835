/*
 * Formats the annual consumption and cost of the five fuels, and their total, as fixed-width text
 * lines from the values the last calculation left in the shared records.
 */
#include "core/runs/calculation/result_summary.h"

#include <array>

#include "core/include/shown_cost_total.h"
#include "core/records/energy_code.h"
#include "core/records/fuelc.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"

namespace ovt {

namespace {

// Unit labels of the fuels follow one another in the label table: kWh, m3,
// L, L and tonne in metric.
constexpr int kFirstFuelLabel = 13;

// Any value other than 2 selects the first set of labels.
int unitSystem() { return ECODEA.UNTSYS == 2 ? 2 : 1; }

}  // namespace

std::string fuelUnitLabel(int k) {
    return std::string(trimmed(REPTCHC.UNTLBL(unitSystem(), kFirstFuelLabel + k - 1).view()));
}

std::vector<std::string> fuelSummaryLines(std::string_view totalLabel) {
    std::vector<std::string> lines;
    std::array<float, 5> costs{};
    for (int k = 1; k <= 5; ++k) {
        costs[std::size_t(k - 1)] = FUELC01.FCTOT(k);
        lines.push_back(composeLine("(A11,F12.2,1X,A8,F12.2)", {std::string(trimmed(REPTCHC.RESC11(k).view())),
                                                                 RAWDAT.GenDat(71 + k), fuelUnitLabel(k),
                                                                 FUELC01.FCTOT(k)}));
    }
    // The energy unit follows the house's unit letter, while the fuel labels follow UNTSYS, so the
    // two settings must agree for the lines to match. The total cost is built from the five costs
    // collected above.
    const std::string energy = RAWCHR.IUNITS(1) == 'M' ? "GJ" : "MBtu";
    lines.push_back(composeLine("(A11,F12.2,1X,A8,F12.2)", {totalLabel, RAWDAT.GenDat(77), energy, shownCostTotal(costs)}));
    return lines;
}

}  // namespace ovt

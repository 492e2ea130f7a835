#include "core/quickentry/walkout_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "core/quickentry/footprint_dimensions.h"
#include "core/quickentry/foundation_kinds.h"
#include "core/quickentry/model_holds.h"
#include "core/quickentry/quick_entry_numbers.h"
#include "core/quickentry/quick_entry_operations.h"
#include "core/records/qem001.h"

namespace ovt::qem {
namespace {

constexpr int32_t kFoundation = 7, kFootprintByArea = 80, kMeasured = 84;
constexpr int32_t kFootprintWidth = 1, kFootprintDepth = 2;
constexpr int32_t kL1 = 230, kL2 = 231, kFirstDimension = 230, kLastDimension = 239;
constexpr int32_t kArea = 92, kPerimeter = 93;
// The walkout dialog's measured box as the model holds it.
constexpr int32_t kMeasuredChecked = 1, kMeasuredUnchecked = 2;
// The walkout's choices the dimensions' defaults set: its slab side, its
// pony walls and an ordinary basement's pony walls.
constexpr std::array<int32_t, 3> kDefaultedChoices = {81, 82, 83};
// DIMENSIONSF on a walkout, without a message box: L1 and L2 to area and
// perimeter, and back (the OK's functions 5 and 6, silent).
constexpr int32_t kAreaFromSides = 7, kSidesFromArea = 8;
// The dialog shows L1 and L2 to two decimals.
constexpr float kShownHalfStep = 0.005f;
// Main Selectors gives a walkout the default dimensions while those it
// holds add up to less than this.
constexpr float kNoDimensions = 1.0f;

I4& opt(int32_t n) { return QEM001.QemOpt(n); }
R4& rel(int32_t n) { return QEM001.QemRel(n); }

std::size_t optionLine(const DescribedLines& d, int32_t n) { return std::size_t(d.options[n - 1]); }
std::size_t realLine(const DescribedLines& d, int32_t n) { return std::size_t(d.reals[n - 1]); }

std::string shownOption(int32_t n) { return "QemOpt(" + std::to_string(n) + ") = " + std::to_string(opt(n).get()); }
std::string shownReal(int32_t n) { return "QemRel(" + std::to_string(n) + ") = " + shownNumber(rel(n)); }
std::string shownValue(float v) { return shownNumber(std::round(double(v) * 100.0) / 100.0); }

// "QemRel(230) = 12 and QemRel(231) = 9": those of `elements` the
// description gives.
std::string givenOf(const DescribedLines& d, std::initializer_list<int32_t> elements) {
    std::string text;
    for (const int32_t n : elements) {
        if (realLine(d, n) == 0) continue;
        text += (text.empty() ? "" : " and ") + shownReal(n);
    }
    return text;
}

bool anyGiven(const std::vector<std::size_t>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](std::size_t line) { return line != 0; });
}

bool differs(float made, float given) { return std::fabs(made - given) > kShownHalfStep; }

// A new walkout, as Main Selectors makes it when the walkout kind is
// chosen: the defaults of QEMFUN 98 for a walkout holding no dimensions
// but those the description gives, which stay, as do its choices given.
void defaultsUnlessHeld(const DescribedLines& d) {
    float held = 0.0f;
    for (int32_t n = kFirstDimension; n <= kLastDimension; ++n)
        if (realLine(d, n) == 0) held += rel(n);
    if (held >= kNoDimensions) return;
    std::array<float, kLastDimension - kFirstDimension + 1> dimensions{};
    for (int32_t n = kFirstDimension; n <= kLastDimension; ++n) dimensions[std::size_t(n - kFirstDimension)] = rel(n);
    std::array<int32_t, kDefaultedChoices.size()> choices{};
    for (std::size_t k = 0; k < choices.size(); ++k) choices[k] = opt(kDefaultedChoices[k]);
    int32_t status = 0;
    operation(QEM_OUTDIM, status);
    for (int32_t n = kFirstDimension; n <= kLastDimension; ++n)
        if (realLine(d, n) != 0) rel(n) = dimensions[std::size_t(n - kFirstDimension)];
    for (std::size_t k = 0; k < choices.size(); ++k)
        if (optionLine(d, kDefaultedChoices[k]) != 0) opt(kDefaultedChoices[k]) = choices[k];
}

const char* const kPlanForms =
    "L1 and L2 (QemRel(230), QemRel(231)) or the measured perimeter and area (QemOpt(84) = 1, QemRel(93), "
    "QemRel(92))";

// L1 and L2 of the measured perimeter and area, as the dialog's OK makes
// them; given too, they must be those.
std::string sidesOfMeasuredPlan(const DescribedLines& d) {
    const std::vector<std::size_t> measured = {optionLine(d, kMeasured), realLine(d, kPerimeter), realLine(d, kArea)};
    float L1 = rel(kL1), L2 = rel(kL2), area = rel(kArea), perimeter = rel(kPerimeter);
    int32_t status = 0;
    DIMENSIONSF(kSidesFromArea, L1, L2, area, perimeter, status);
    if (status != 0) {
        return linesNamed(measured) + ": the walkout's measured perimeter " + shownReal(kPerimeter) + " and area " +
               shownReal(kArea) + " make no rectangle whose sides are at least 1 m (3.28 ft)";
    }
    const std::size_t l1 = realLine(d, kL1), l2 = realLine(d, kL2);
    if ((l1 != 0 && differs(L1, rel(kL1))) || (l2 != 0 && differs(L2, rel(kL2)))) {
        std::vector<std::size_t> named = measured;
        named.insert(named.end(), {l1, l2});
        return linesNamed(named) + ": the walkout's measured perimeter " + shownReal(kPerimeter) + " and area " +
               shownReal(kArea) + " (" + shownOption(kMeasured) + ") make L1 " + shownValue(L1) + " and L2 " +
               shownValue(L2) + ", not " + givenOf(d, {kL1, kL2});
    }
    rel(kL1) = L1;
    rel(kL2) = L2;
    return {};
}

// The area and perimeter of L1 and L2, as the dialog's OK makes them;
// given too, they must be those.
std::string measuresOfSides(const DescribedLines& d) {
    const std::vector<std::size_t> sides = {realLine(d, kL1), realLine(d, kL2)};
    float L1 = rel(kL1), L2 = rel(kL2), area = rel(kArea), perimeter = rel(kPerimeter);
    int32_t status = 0;
    DIMENSIONSF(kAreaFromSides, L1, L2, area, perimeter, status);
    if (status != 0) {
        return linesNamed(sides) + ": the walkout's " + shownReal(kL1) + " and " + shownReal(kL2) +
               " are not both at least 1 m (3.28 ft)";
    }
    const std::size_t a = realLine(d, kArea), p = realLine(d, kPerimeter);
    if ((a != 0 && differs(area, rel(kArea))) || (p != 0 && differs(perimeter, rel(kPerimeter)))) {
        std::vector<std::size_t> named = sides;
        named.insert(named.end(), {optionLine(d, kMeasured), p, a});
        return linesNamed(named) + ": the walkout's " + shownReal(kL1) + " and " + shownReal(kL2) +
               " make the perimeter " + shownValue(perimeter) + " and the area " + shownValue(area) + ", not " +
               givenOf(d, {kPerimeter, kArea}) + " (a measured plan takes QemOpt(84) = 1)";
    }
    rel(kArea) = area;
    rel(kPerimeter) = perimeter;
    return {};
}

}  // namespace

std::string matchWalkoutPlan(const DescribedLines& d) {
    if (foundationKind(opt(kFoundation)) < kFirstWalkoutKind) return {};
    if (opt(kFootprintByArea) == 1) {
        const std::vector<std::size_t> lines = {optionLine(d, kFootprintByArea), realLine(d, kPerimeter),
                                                realLine(d, kArea), realLine(d, kL1), realLine(d, kL2)};
        return (anyGiven(lines) ? linesNamed(lines) + ": " : std::string()) + shownOption(kFootprintByArea) +
               ", the footprint's area and perimeter, would build the walkout of QemRel(92) and QemRel(93) turned "
               "round (L1 the longer side); a walkout's plan is its " +
               kPlanForms;
    }
    const bool measured = opt(kMeasured) == kMeasuredChecked;
    std::vector<std::size_t> given;
    for (int32_t n = kFirstDimension; n <= kLastDimension; ++n) given.push_back(realLine(d, n));
    given.insert(given.end(), {realLine(d, kPerimeter), realLine(d, kArea)});
    if (measured) given.push_back(optionLine(d, kMeasured));
    const bool planGiven = measured ? realLine(d, kPerimeter) != 0 && realLine(d, kArea) != 0
                                    : realLine(d, kL1) != 0 && realLine(d, kL2) != 0;
    // The footprint's sides are not a walkout's plan: the walkout dialog
    // asks for its own, and its heights and grade line beside it.
    const std::vector<std::size_t> footprint = {realLine(d, kFootprintWidth), realLine(d, kFootprintDepth)};
    if ((anyGiven(given) || anyGiven(footprint)) && !planGiven) {
        given.insert(given.end(), footprint.begin(), footprint.end());
        return linesNamed(given) + ": a walkout given its dimensions needs its plan, " + kPlanForms +
               (anyGiven(footprint) ? ", not the footprint's " + givenOf(d, {kFootprintWidth, kFootprintDepth})
                                    : std::string()) +
               (measured ? "; " + shownOption(kMeasured) + " takes the measured pair" : std::string());
    }
    defaultsUnlessHeld(d);
    if (std::string why = measured ? sidesOfMeasuredPlan(d) : measuresOfSides(d); !why.empty()) return why;
    opt(kMeasured) = measured ? kMeasuredChecked : kMeasuredUnchecked;
    return {};
}

}  // namespace ovt::qem

int32_t OvtQuickMatchWalkout(const int32_t* optionLines, const int32_t* realLines, char* text) {
    std::string reason = ovt::qem::matchWalkoutPlan({optionLines, nullptr, realLines});
    const bool refused = !reason.empty();
    reason.resize(kWalkoutRefusalSize, ' ');
    std::copy(reason.begin(), reason.end(), text);
    return refused ? 1 : 0;
}

// The coverages the basement page offers a basement's walls and slab. The
// model's ranges hold QemOpt(21) to the crawl space's longer list of wall
// types, so a basement's coverage beyond its own list is refused here. Wood
// walls have no foundation configuration insulated inside above grade only,
// nor outside below grade only over a concrete floor. Concrete walls and
// their slab are held to the page's slab coverage rule as the page runs it
// when it opens on the house: a pair of wall coverages the rule moves, or a
// slab coverage missing from the list it shows, would not stay as described.
#include "core/quickentry/forms/basement_coverages.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/quickentry/forms/basement_rules.h"
#include "core/quickentry/model_holds.h"
#include "core/quickentry/model_twins.h"
#include "core/quickentry/option_ranges.h"
#include "core/records/fields.h"
#include "core/records/qem001.h"
#include "core/services/texts/text_store.h"

namespace ovt::qem {
namespace {

constexpr int32_t kFoundation = 7, kInteriorCoverage = 21, kInteriorInsulation = 22, kSlabCoverage = 52,
                  kFloorMaterial = 69, kWallMaterial = 72, kExteriorCoverage = 73, kExteriorInsulation = 74;
constexpr int32_t kExteriorValue = 89;  // its flag is set while the exterior composite is in force
constexpr int32_t kPermanentWood = 1, kWoodFloor = 1;
constexpr int32_t kUninsulatedSlab = 1;   // QemOpt(52)
constexpr int32_t kLastBasement = 6;       // QemOpt(7): 1 to 6 are basements and walkouts
constexpr int32_t kFourthCoverage = 4;     // the last of each list that wood walls are not offered
constexpr int32_t kInteriorCoverages = 4;  // none, full height, part height, above grade only
// The page's lists of concrete walls' coverages, inside and outside, and
// the last index of the outside's (below grade only).
constexpr int32_t kInteriorCoverageNames = 651, kExteriorCoverageNames = 656;
constexpr int kLastExteriorIndex = 3;
// The placement of the walls' insulation: inside, outside, both (the sum).
constexpr int kInside = 1, kOutside = 2, kBothSides = kInside + kOutside;

// A combination the page does not offer: why, the coverages it judges, and
// the choices that made the combination (the walls' material and floor, the
// sides' insulations), whose lines are named when the description gives
// none of those coverages.
struct Refusal {
    std::string why;
    std::vector<int32_t> judged, makers;
};

I4& opt(int32_t n) { return QEM001.QemOpt(n); }

// The page's combo index of the choice QemOpt(n).
int indexOf(int32_t n) { return opt(n) - 1; }

std::string shownChoice(int32_t n, int32_t value) {
    return "(QemOpt(" + std::to_string(n) + ") = " + std::to_string(value) + ")";
}

// The item at combo index `index` of `list`, quoted as the page shows it,
// with the choice QemOpt(element) it stores: "\"1 - Full height\" (QemOpt(73) = 2)".
std::string shownItem(int32_t list, int32_t element, int index) {
    const std::string item = listItemText(list, index + 1);
    return "\"" + item + "\" " + shownChoice(element, index + 1);
}

// "a", "a or b", "a, b or c".
std::string eitherOf(const std::vector<std::string>& offered) {
    std::string text;
    for (std::size_t k = 0; k < offered.size(); ++k) {
        if (k > 0) text += k + 1 == offered.size() ? " or " : ", ";
        text += offered[k];
    }
    return text;
}

// A basement's interior coverage beyond the page's list of its walls'.
std::optional<Refusal> beyondTheList() {
    if (opt(kInteriorCoverage) <= kInteriorCoverages) return std::nullopt;
    const bool wood = opt(kWallMaterial) == kPermanentWood;
    return Refusal{namedChoice(kInteriorCoverage, opt(kInteriorCoverage)) +
                       " is not an entry of the basement page's list of " + (wood ? "wood" : "concrete") +
                       " walls' interior coverages, 1 to " +
                       std::to_string(wood ? kInteriorCoverages - 1 : kInteriorCoverages),
                   {kInteriorCoverage},
                   {kWallMaterial}};
}

std::vector<Refusal> woodWallRefusals() {
    std::vector<Refusal> refusals;
    const std::string offered = " is not offered with " + heldChoiceNamed(kWallMaterial);
    if (opt(kInteriorCoverage) == kFourthCoverage) {
        refusals.push_back({namedChoice(kInteriorCoverage, opt(kInteriorCoverage)) + offered +
                                ", wood walls: no configuration of wood walls is insulated inside above grade only",
                            {kInteriorCoverage},
                            {kWallMaterial}});
    }
    if (opt(kFloorMaterial) != kWoodFloor && opt(kExteriorCoverage) == kFourthCoverage) {
        refusals.push_back({heldChoiceNamed(kExteriorCoverage) + offered + " and " + heldChoiceNamed(kFloorMaterial) +
                                ", wood walls on a concrete floor: no configuration of them is insulated outside "
                                "below grade only",
                            {kExteriorCoverage},
                            {kWallMaterial, kFloorMaterial}});
    }
    return refusals;
}

// The page's slab coverage rule over the model's concrete walls, as the
// page runs it when it opens.
struct RuleOverModel {
    basement::SlabRuleState state;
    basement::SlabRuleResult shown;
};
RuleOverModel concreteRuleOverModel(int interior, int exterior) {
    RuleOverModel r;
    r.state.placement = basement::insulationPlacement(interior, indexOf(kInteriorInsulation), exterior,
                                                      indexOf(kExteriorInsulation));
    r.state.interior = interior;
    r.state.exterior = exterior;
    r.state.exteriorComposite = QEM001.QemRelFlg(kExteriorValue) != 0;
    r.shown = basement::applySlabRule(basement::BasementForm::Page, r.state);
    return r;
}

// The exterior coverages the rule keeps beside the interior coverage
// `interior`, both sides insulated.
std::vector<std::string> exteriorsOfferedBeside(int interior) {
    std::vector<std::string> offered;
    for (int exterior = 1; exterior <= kLastExteriorIndex; ++exterior) {
        basement::SlabRuleState s;
        s.placement = kBothSides;
        s.interior = interior;
        s.exterior = exterior;
        basement::applySlabRule(basement::BasementForm::Page, s);
        if (s.exterior == exterior) offered.push_back(shownItem(kExteriorCoverageNames, kExteriorCoverage, exterior));
    }
    return offered;
}

// The slab coverages (QemOpt(52), the item's leading digit + 1) of the list
// `list`, each as its item and code.
std::vector<std::pair<int32_t, std::string>> slabCoveragesOf(int32_t list) {
    int32_t count = 0;
    Chars<64> label;
    GETTGL(-list, count, label);
    std::vector<std::pair<int32_t, std::string>> coverages;
    for (int32_t item = 1; item <= count; ++item) {
        const std::string text = listItemText(list, item);
        if (text.empty() || text[0] < '0' || text[0] > '9') continue;
        coverages.push_back({text[0] - '0' + 1, text});
    }
    return coverages;
}

std::vector<Refusal> concreteWallRefusals() {
    const std::vector<int32_t> makers = {kInteriorInsulation, kExteriorInsulation, kWallMaterial};
    const int interior = indexOf(kInteriorCoverage), exterior = indexOf(kExteriorCoverage);
    const RuleOverModel rule = concreteRuleOverModel(interior, exterior);
    if (rule.state.interior != interior || rule.state.exterior != exterior) {
        return {{namedChoice(kInteriorCoverage, opt(kInteriorCoverage)) + " with " +
                     heldChoiceNamed(kExteriorCoverage) +
                     " is not offered by the basement page to concrete walls insulated on both sides: inside \"" +
                     listItemText(kInteriorCoverageNames, interior + 1) + "\" takes outside " +
                     eitherOf(exteriorsOfferedBeside(interior)),
                 {kInteriorCoverage, kExteriorCoverage},
                 makers}};
    }
    // An uninsulated slab is in every list; none chosen yet (0 or -1, as
    // the default house holds) passes, as it passes the forms' holds.
    if (rule.shown.list == 0 || opt(kSlabCoverage) <= kUninsulatedSlab) return {};
    std::vector<std::string> offered;
    for (const auto& [code, item] : slabCoveragesOf(rule.shown.list)) {
        if (code == opt(kSlabCoverage)) return {};
        offered.push_back("\"" + item + "\" " + shownChoice(kSlabCoverage, code));
    }
    const bool inside = (rule.state.placement & kInside) != 0, outside = (rule.state.placement & kOutside) != 0;
    std::vector<int32_t> judged = {kSlabCoverage};
    std::string walls;
    if (inside) {
        walls = "inside " + shownItem(kInteriorCoverageNames, kInteriorCoverage, interior);
        judged.push_back(kInteriorCoverage);
    }
    if (outside) {
        walls += std::string(inside ? " and " : "") + "outside " +
                 shownItem(kExteriorCoverageNames, kExteriorCoverage, exterior);
        judged.push_back(kExteriorCoverage);
    }
    if (!(inside && outside)) walls += " only";
    return {{heldChoiceNamed(kSlabCoverage) + " is not offered by the basement page over concrete walls insulated " +
                 walls + ": it offers " + eitherOf(offered),
             judged,
             makers}};
}

// The refusal headed by the lines the description gives of the coverages
// it judges, else of the choices that made the combination (each named in
// the reason); none when the description gives none of them.
std::optional<std::string> namingItsLines(const Refusal& r, const int32_t* optionLines) {
    const auto given = [&](const std::vector<int32_t>& elements) {
        std::vector<std::size_t> lines;
        for (const int32_t n : elements)
            if (optionLines[n - 1] != 0) lines.push_back(std::size_t(optionLines[n - 1]));
        return lines;
    };
    std::vector<std::size_t> lines = given(r.judged);
    std::string why = r.why;
    if (lines.empty()) {
        lines = given(r.makers);
        if (lines.empty()) return std::nullopt;
        std::string made;
        for (const int32_t n : r.makers) {
            if (optionLines[n - 1] == 0 || why.find("(QemOpt(" + std::to_string(n) + "))") != std::string::npos)
                continue;
            made += (made.empty() ? "" : " and ") + heldChoiceNamed(n);
        }
        if (!made.empty()) why = "with " + made + ", " + why;
    }
    return linesNamed(lines) + ": " + why;
}

}  // namespace

std::optional<std::string> basementCoverageRefusal(const int32_t* optionLines) {
    if (opt(kFoundation) < 1 || opt(kFoundation) > kLastBasement) return std::nullopt;
    std::vector<Refusal> refusals;
    if (std::optional<Refusal> beyond = beyondTheList()) refusals.push_back(*beyond);
    else if (opt(kWallMaterial) == kPermanentWood) refusals = woodWallRefusals();
    else refusals = concreteWallRefusals();
    for (const Refusal& r : refusals)
        if (std::optional<std::string> named = namingItsLines(r, optionLines)) return named;
    return std::nullopt;
}

}  // namespace ovt::qem

int32_t OvtQuickBasementCoverageRefusal(const int32_t* optionLines, char* text) {
    std::string reason = ovt::qem::basementCoverageRefusal(optionLines).value_or(std::string());
    const bool refused = !reason.empty();
    reason.resize(kCoverageRefusalSize, ' ');
    std::copy(reason.begin(), reason.end(), text);
    return refused ? 1 : 0;
}

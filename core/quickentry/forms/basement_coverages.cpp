// The coverages the basement page offers a basement's walls and slab. The
// model's ranges hold QemOpt(21) to the crawl space's longer list of wall
// types, so a basement's coverage beyond its own list is refused here. Wood
// walls have no foundation configuration insulated inside above grade only,
// nor outside below grade only over a concrete floor, nor on both sides,
// which the page's coverage answers never let a user make. The walls of
// either material and their slab are held to the page's slab coverage rule
// as the page runs it when it opens on the house: a coverage of an
// insulated side that the rule moves, or a slab coverage missing from the
// list it shows, would not stay as described. The rule's clearing of a side
// without insulation, and a wood floor's coverage beside walls without any,
// move no figure and are taken. Walls whose material the description
// changes take their interior insulation by its place in their own list,
// so a choice kept from the other material's list must be given anew.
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

constexpr int32_t kUnits = 6, kFoundation = 7, kInteriorCoverage = 21, kInteriorInsulation = 22, kSlabCoverage = 52,
                  kFloorMaterial = 69, kWallMaterial = 72, kExteriorCoverage = 73, kExteriorInsulation = 74;
constexpr int32_t kInteriorFramingCode = 4;  // QemCod
constexpr int32_t kInteriorValue = 107;
constexpr int32_t kExteriorValue = 89;  // its flag is set while the exterior composite is in force
constexpr int32_t kMetric = 1, kPermanentWood = 1, kWoodFloor = 1;
constexpr int32_t kUninsulatedSlab = 1;   // QemOpt(52)
constexpr int32_t kLastBasement = 6;       // QemOpt(7): 1 to 6 are basements and walkouts
constexpr int32_t kFourthCoverage = 4;     // the last of each list that wood walls are not offered
constexpr int32_t kInteriorCoverages = 4;  // none, full height, part height, above grade only
// The page's lists of wall coverages: concrete walls' inside, concrete
// walls' and a wood floor's outside, wood walls' otherwise; and the last
// index of the outside's (below grade only).
constexpr int32_t kConcreteInteriorCoverageNames = 651, kWallCoverageNames = 656, kWoodCoverageNames = 659;
constexpr int kLastExteriorIndex = 3;
// The interior insulation lists, metric (the imperial list follows each),
// and the first insulation they list: the framing code, the value typed
// and none come first in both, so those choices mean the same in either.
constexpr int32_t kConcreteInsulationNames = 652, kWoodInsulationNames = 654;
constexpr int32_t kFirstListedInsulation = 4;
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

bool woodWalls() { return opt(kWallMaterial) == kPermanentWood; }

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

// The state the page's slab coverage rule runs on when the page opens on
// the model's walls.
basement::SlabRuleState modelState() {
    basement::SlabRuleState s;
    s.concrete = !woodWalls();
    s.woodFloor = woodWalls() && opt(kFloorMaterial) == kWoodFloor;
    s.interior = indexOf(kInteriorCoverage);
    s.exterior = indexOf(kExteriorCoverage);
    s.placement = basement::insulationPlacement(s.interior, indexOf(kInteriorInsulation), s.exterior,
                                                indexOf(kExteriorInsulation));
    s.exteriorComposite = QEM001.QemRelFlg(kExteriorValue) != 0;
    return s;
}

// The lists the page shows the walls' coverages in.
int32_t interiorCoverageNames(const basement::SlabRuleState& s) {
    return s.concrete ? kConcreteInteriorCoverageNames : kWoodCoverageNames;
}
int32_t exteriorCoverageNames(const basement::SlabRuleState& s) {
    return s.concrete || s.woodFloor ? kWallCoverageNames : kWoodCoverageNames;
}

// The walls as a refusal names them.
std::string wallsNamed(const basement::SlabRuleState& s) {
    if (s.concrete) return "concrete walls";
    return s.woodFloor ? "wood walls and floor" : "wood walls on a concrete floor";
}

// The insulated sides with their coverages: "inside \"1 - Full height\"
// (QemOpt(21) = 2) only".
std::string sidesNamed(const basement::SlabRuleState& s) {
    const bool inside = (s.placement & kInside) != 0, outside = (s.placement & kOutside) != 0;
    std::string sides;
    if (inside) sides = "inside " + shownItem(interiorCoverageNames(s), kInteriorCoverage, s.interior);
    if (outside) {
        sides += std::string(inside ? " and " : "") + "outside " +
                 shownItem(exteriorCoverageNames(s), kExteriorCoverage, s.exterior);
    }
    return sides + (inside && outside ? "" : " only");
}

// The exterior coverages the rule keeps beside the model's interior.
std::vector<std::string> exteriorsOffered(const basement::SlabRuleState& model) {
    std::vector<std::string> offered;
    for (int exterior = 1; exterior <= kLastExteriorIndex; ++exterior) {
        basement::SlabRuleState s = model;
        s.exterior = exterior;
        basement::applySlabRule(basement::BasementForm::Page, s);
        if (s.exterior != exterior) continue;
        offered.push_back(shownItem(exteriorCoverageNames(model), kExteriorCoverage, exterior));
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

// The choices that make the walls' combination, named where the
// description gives none of the coverages judged: the sides' insulations,
// the walls' material and, under wood walls, the floor's.
std::vector<int32_t> wallMakers() {
    if (woodWalls()) return {kInteriorInsulation, kExteriorInsulation, kWallMaterial, kFloorMaterial};
    return {kInteriorInsulation, kExteriorInsulation, kWallMaterial};
}

// A basement's interior coverage beyond the page's list of its walls'.
std::optional<Refusal> beyondTheList() {
    if (opt(kInteriorCoverage) <= kInteriorCoverages) return std::nullopt;
    const bool wood = woodWalls();
    return Refusal{namedChoice(kInteriorCoverage, opt(kInteriorCoverage)) +
                       " is not an entry of the basement page's list of " + (wood ? "wood" : "concrete") +
                       " walls' interior coverages, 1 to " +
                       std::to_string(wood ? kInteriorCoverages - 1 : kInteriorCoverages),
                   {kInteriorCoverage},
                   {kWallMaterial}};
}

// Walls given another material than the library record's or the default
// house's, insulated inside by the choice they held, an insulation of the
// other material's list: the walls would take the insulation of that place
// in their own list, which neither the record nor the page gives them (the
// page, given the other material, leaves the walls without insulation).
std::optional<Refusal> insulationOfTheOtherWalls(const DescribedLines& lines, const int32_t* recordOptions,
                                                 const basement::SlabRuleState& model) {
    if ((recordOptions[kWallMaterial - 1] == kPermanentWood) == woodWalls()) return std::nullopt;
    const int32_t choice = opt(kInteriorInsulation);
    if ((model.placement & kInside) == 0 || choice < kFirstListedInsulation) return std::nullopt;
    if (lines.options[kInteriorInsulation - 1] != 0 || lines.codes[kInteriorFramingCode - 1] != 0 ||
        lines.reals[kInteriorValue - 1] != 0)
        return std::nullopt;
    const int32_t imperial = opt(kUnits) == kMetric ? 0 : 1;
    const int32_t own = (woodWalls() ? kWoodInsulationNames : kConcreteInsulationNames) + imperial;
    const int32_t other = (woodWalls() ? kConcreteInsulationNames : kWoodInsulationNames) + imperial;
    const std::string walls = woodWalls() ? "wood walls" : "concrete walls";
    const std::string held = woodWalls() ? "concrete walls" : "wood walls";
    const std::string ownItem = listItemText(own, choice);
    const std::string taken = ownItem.empty() ? walls + "' list does not hold"
                                              : "is \"" + ownItem + "\" in " + walls + "' list";
    return Refusal{heldChoiceNamed(kWallMaterial) + " with " + namedChoice(kInteriorCoverage, opt(kInteriorCoverage)) +
                       " keeps the interior insulation of the " + held +
                       " the library record or the default house gives, QemOpt(22) = " + std::to_string(choice) +
                       ", \"" + listItemText(other, choice) + "\" of " + held + "' list, which " + taken +
                       " (the basement page, given " + walls + ", leaves them without interior insulation): give the " +
                       walls + "' own insulation, QemOpt(22) (or their framing code QemCod(4) or value QemRel(107))",
                   {kWallMaterial, kInteriorCoverage},
                   {}};
}

std::vector<Refusal> woodCoveragesUnlisted() {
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

// Wood walls insulated on both sides: the wood rule moves neither coverage
// there, but the page answers a coverage chosen on one side of wood walls
// by clearing the other's, so a user never makes them.
Refusal woodWallsInsulatedOnBothSides() {
    return {namedChoice(kInteriorCoverage, opt(kInteriorCoverage)) + " with " + heldChoiceNamed(kExteriorCoverage) +
                " is not offered by the basement page to wood walls insulated on both sides: it insulates wood walls "
                "inside or outside, and no configuration of them is insulated on both sides",
            {kInteriorCoverage, kExteriorCoverage},
            wallMakers()};
}

// The exterior coverage of walls insulated outside that the rule moves: of
// concrete walls insulated on both sides, beside their interior; of wood
// walls on a wood floor, alone.
Refusal exteriorTheRuleMoves(const basement::SlabRuleState& model) {
    const std::string offered = eitherOf(exteriorsOffered(model));
    if (model.placement == kBothSides) {
        return {namedChoice(kInteriorCoverage, opt(kInteriorCoverage)) + " with " + heldChoiceNamed(kExteriorCoverage) +
                    " is not offered by the basement page to " + wallsNamed(model) +
                    " insulated on both sides: inside \"" +
                    listItemText(interiorCoverageNames(model), model.interior + 1) + "\" takes outside " + offered,
                {kInteriorCoverage, kExteriorCoverage},
                wallMakers()};
    }
    return {heldChoiceNamed(kExteriorCoverage) + " is not offered by the basement page to " + wallsNamed(model) +
                " insulated outside only: it takes outside " + offered,
            {kExteriorCoverage},
            wallMakers()};
}

// A slab coverage missing from the list the rule shows beside the walls'
// insulation. An uninsulated slab is in every list; none chosen yet (0 or
// -1, as the default house holds) passes, as it passes the forms' holds.
std::optional<Refusal> slabTheRuleLacks(const basement::SlabRuleState& model, int32_t shownList) {
    if (shownList == 0 || opt(kSlabCoverage) <= kUninsulatedSlab) return std::nullopt;
    std::vector<std::string> offered;
    for (const auto& [code, item] : slabCoveragesOf(shownList)) {
        if (code == opt(kSlabCoverage)) return std::nullopt;
        offered.push_back("\"" + item + "\" " + shownChoice(kSlabCoverage, code));
    }
    std::vector<int32_t> judged = {kSlabCoverage};
    if ((model.placement & kInside) != 0) judged.push_back(kInteriorCoverage);
    if ((model.placement & kOutside) != 0) judged.push_back(kExteriorCoverage);
    return Refusal{heldChoiceNamed(kSlabCoverage) + " is not offered by the basement page over " + wallsNamed(model) +
                       " insulated " + sidesNamed(model) + ": it offers " + eitherOf(offered),
                   judged, wallMakers()};
}

std::vector<Refusal> refusalsOf(const DescribedLines& lines, const int32_t* recordOptions) {
    if (std::optional<Refusal> beyond = beyondTheList()) return {*beyond};
    std::vector<Refusal> refusals;
    if (woodWalls()) refusals = woodCoveragesUnlisted();
    const basement::SlabRuleState model = modelState();
    if (std::optional<Refusal> other = insulationOfTheOtherWalls(lines, recordOptions, model))
        refusals.push_back(*other);
    if (woodWalls() && model.placement == kBothSides) refusals.push_back(woodWallsInsulatedOnBothSides());
    // The rule moves an insulated interior only from wood walls' fourth
    // coverage, judged above; the slab's list is then that of other walls.
    basement::SlabRuleState moved = model;
    const int32_t shownList = basement::applySlabRule(basement::BasementForm::Page, moved).list;
    const bool inside = (model.placement & kInside) != 0, outside = (model.placement & kOutside) != 0;
    if (outside && moved.exterior != model.exterior) refusals.push_back(exteriorTheRuleMoves(model));
    else if (!(inside && moved.interior != model.interior)) {
        if (std::optional<Refusal> slab = slabTheRuleLacks(model, shownList)) refusals.push_back(*slab);
    }
    return refusals;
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

std::optional<std::string> basementCoverageRefusal(const DescribedLines& lines, const int32_t* recordOptions) {
    if (opt(kFoundation) < 1 || opt(kFoundation) > kLastBasement) return std::nullopt;
    for (const Refusal& r : refusalsOf(lines, recordOptions))
        if (std::optional<std::string> named = namingItsLines(r, lines.options)) return named;
    return std::nullopt;
}

}  // namespace ovt::qem

int32_t OvtQuickBasementCoverageRefusal(const int32_t* optionLines, const int32_t* codeLines,
                                        const int32_t* realLines, const int32_t* recordOptions, char* text,
                                        const int32_t& capacity) {
    const std::string reason =
        ovt::qem::basementCoverageRefusal({optionLines, codeLines, realLines}, recordOptions).value_or(std::string());
    const std::size_t written = std::min(reason.size(), std::size_t(std::max(capacity, 0)));
    std::copy_n(reason.begin(), written, text);
    return int32_t(reason.size());
}

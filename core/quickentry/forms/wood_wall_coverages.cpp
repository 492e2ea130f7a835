// The coverages the basement page offers wood walls: inside, full or part
// height (not below grade only, which no foundation configuration of wood
// walls covers); outside over a concrete floor, full or part height (not
// below grade only). The model's other values are held by the forms'
// ranges; these depend on the wall material and the floor.
#include "core/quickentry/model_holds.h"
#include "core/quickentry/option_ranges.h"
#include "core/records/qem001.h"

namespace ovt::qem {
namespace {

constexpr int32_t kPermanentWood = 1, kWoodFloor = 1;
constexpr int32_t kLastBasement = 6;       // QemOpt(7): 1 to 6 are basements and walkouts
constexpr int32_t kBelowGradeOnly = 4;     // the coverage lists' fourth item

}  // namespace

std::optional<std::string> woodWallCoverageRefusal() {
    const Qem001Record& m = QEM001;
    if (m.QemOpt(7) < 1 || m.QemOpt(7) > kLastBasement || m.QemOpt(72) != kPermanentWood) return std::nullopt;
    const std::string offered = " is not offered with " + heldChoiceNamed(72);
    if (m.QemOpt(21) == kBelowGradeOnly) {
        return namedChoice(21, m.QemOpt(21)) + offered +
               ", wood walls: no configuration of wood walls is insulated inside below grade only";
    }
    if (m.QemOpt(69) != kWoodFloor && m.QemOpt(73) == kBelowGradeOnly) {
        return heldChoiceNamed(73) + offered + " and " + heldChoiceNamed(69) +
               ", wood walls on a concrete floor: no configuration of them is insulated outside below grade only";
    }
    return std::nullopt;
}

}  // namespace ovt::qem

// The coverages the basement page offers a basement's walls. Inside:
// none, full height, part height and above grade only for concrete walls;
// none, full or part height for wood walls (not the fourth, which no
// foundation configuration of wood walls covers). Outside over a concrete
// floor, wood walls are not insulated below grade only either. The model's
// ranges hold QemOpt(21) to the crawl space's longer list of wall types, so
// a basement's coverage beyond its own list is refused here.
#include "core/quickentry/model_holds.h"
#include "core/quickentry/option_ranges.h"
#include "core/records/qem001.h"

namespace ovt::qem {
namespace {

constexpr int32_t kPermanentWood = 1, kWoodFloor = 1;
constexpr int32_t kLastBasement = 6;       // QemOpt(7): 1 to 6 are basements and walkouts
constexpr int32_t kFourthCoverage = 4;     // the last of each list that wood walls are not offered
constexpr int32_t kInteriorCoverages = 4;  // none, full height, part height, above grade only

}  // namespace

std::optional<std::string> basementCoverageRefusal() {
    const Qem001Record& m = QEM001;
    if (m.QemOpt(7) < 1 || m.QemOpt(7) > kLastBasement) return std::nullopt;
    const bool wood = m.QemOpt(72) == kPermanentWood;
    if (m.QemOpt(21) > kInteriorCoverages) {
        return namedChoice(21, m.QemOpt(21)) + " is not an entry of the basement page's list of " +
               (wood ? "wood" : "concrete") + " walls' interior coverages, 1 to " +
               std::to_string(wood ? kInteriorCoverages - 1 : kInteriorCoverages);
    }
    if (!wood) return std::nullopt;
    const std::string offered = " is not offered with " + heldChoiceNamed(72);
    if (m.QemOpt(21) == kFourthCoverage) {
        return namedChoice(21, m.QemOpt(21)) + offered +
               ", wood walls: no configuration of wood walls is insulated inside above grade only";
    }
    if (m.QemOpt(69) != kWoodFloor && m.QemOpt(73) == kFourthCoverage) {
        return heldChoiceNamed(73) + offered + " and " + heldChoiceNamed(69) +
               ", wood walls on a concrete floor: no configuration of them is insulated outside below grade only";
    }
    return std::nullopt;
}

}  // namespace ovt::qem

// Conventions that hold across the quick-entry model (QEM001, QEM002):
// how a yes/no element and an absent code are stored, the code alphabet of
// its tables and the model's unit systems. A choice element holds the
// 1-based position of the entry shown, 0 or less when nothing is chosen.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/quickentry/storey_choices.h"
#include "core/records/qem001.h"
#include "core/services/units/length_constants.h"

namespace ovt::qem {

// A yes/no element is yes only when it holds 1 (no is 2, 0 or -1).
constexpr bool yes(int32_t answer) { return answer == 1; }

// The component has no code and takes its user resistance instead.
inline constexpr std::string_view kNoCode = "0000000000";

// A code field holds no code: zeros, blanks, or nothing written.
constexpr bool holdsNoCode(std::string_view code) {
    return code.find_first_not_of("0 ") == std::string_view::npos || code.find('\0') != std::string_view::npos;
}

// The floor a floor choice of "the library's floor" takes where the model
// holds none (the exposed floor's QemCod(14), the crawl space floor's
// QemCod(12)): the uninsulated wood-joist floor.
inline constexpr std::string_view kMissingFloorCode = "3231004700";

// The characters a code of the quick-entry tables may hold.
inline constexpr std::string_view kCodeAlphabet = "0123456789ABCDEFGHIJKLMNOPQRST";

// The height a pony wall takes when none is entered, m (in feet in a model
// not in metric units). The house generator works on the model converted to
// metric units, so it takes the height in metres whatever the house's units.
inline constexpr float kDefaultPonyHeightMetres = 0.6f;

// QemOpt(135), the floors as entered: one and a half, two and a half
// storeys, with or without a kneewall, make a half storey.
inline bool halfStoreyChosen() { return isHalfStoreyChoice(QEM001.QemOpt(135)); }

// QemOpt(7) 7 to 9: the open, ventilated and closed crawl spaces.
constexpr bool isCrawlSpace(int32_t foundationType) { return foundationType >= 7 && foundationType <= 9; }

// QemOpt(7) 7, the open crawl space.
inline constexpr int32_t kOpenCrawlSpaceType = 7;

// QemOpt(29), Mechanicals' "Basement heated" (1 yes, 2 no), as the builder
// gives it to a foundation of type `foundationType`: heated, but for an
// open crawl space, where the mark has no effect.
constexpr int32_t heatedMarkOf(int32_t foundationType) { return foundationType == kOpenCrawlSpaceType ? 2 : 1; }

// A basement's pony wall stands on the part of its wall above grade and
// must stay below its top: one as high leaves no basement wall above grade.
// Both heights in the same units.
constexpr bool ponyWallFits(float ponyHeight, float aboveGradeHeight) { return ponyHeight < aboveGradeHeight; }

// QemOpt(6): 1 metric, 2 imperial, 3 US; anything below 2 counts as metric.
inline constexpr int32_t kUnitsElement = 6;
inline bool metricModel() { return QEM001.QemOpt(kUnitsElement) < 2; }

// QemOpt(154), the exhaust devices depressurization test status: 1 not
// tested, 2 not required, 3 measured; a house that holds none counts as
// measured.
inline constexpr int32_t kDepressurizationMeasured = 3;
inline int32_t depressurizationStatus() {
    const int32_t stored = QEM001.QemOpt(154);
    return stored >= 1 && stored <= kDepressurizationMeasured ? stored : kDepressurizationMeasured;
}

}  // namespace ovt::qem

// The foundation pages: the basement, crawl space and slab editors. A house
// has one foundation, so the slots they share take the widest of their
// ranges (a basement's or a slab's values up to 200 where a crawl space's
// go to 100); a value also takes the composite calculator's result, which
// its Details button stores in it.
#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/forms/foundation_ranges.h"
#include "core/quickentry/model_holds.h"

namespace ovt::qem {
namespace {

constexpr int32_t kNames = 10300;  // the pages' field labels

constexpr int32_t kYesNo = 2;  // a check box or a pair of radio buttons: 1 or 2

}  // namespace

void holdFoundationPages(ModelHolds& holds) {
    using Lists = ranges::FoundationLists;
    constexpr ranges::Range value = ranges::BasementForm::insulation;
    static_assert(value.high >= ranges::SlabForm::insulation.high &&
                  value.high >= ranges::CrawlSpaceForm::insulation.high &&
                  value.high >= ranges::CompositeResistanceForm::resistance.high);
    // The values, and what the Details button keeps of each while its
    // composite is in force (170 to 174).
    holds.value(kNames, 1, 107, value);
    holds.value(kNames, 2, 89, value);
    holds.value(kNames, 3, 90, value);
    holds.value(kNames, 4, 72, value);
    holds.value(kNames, 5, 71, value);
    holds.value(kNames, 6, 88, value);
    holds.value(kNames, 7, 170, value);
    holds.value(kNames, 8, 171, value);
    holds.value(kNames, 9, 172, value);
    holds.value(kNames, 10, 173, value);
    holds.value(kNames, 11, 174, value);
    // The choices, stored as list positions from 1, and those the Details
    // button keeps.
    holds.choice(kNames, 12, 72, 1, kYesNo);
    holds.choice(kNames, 13, 69, 1, kYesNo);
    holds.choice(kNames, 14, 73, 1, Lists::exteriorCoverages);
    holds.choice(kNames, 15, 74, 1, Lists::exteriorInsulations);
    holds.choice(kNames, 16, 75, 1, Lists::ponyStructuresWithMarker);
    holds.choice(kNames, 17, 76, 1, Lists::ponyInsulations);
    holds.choice(kNames, 18, 54, 1, Lists::headerInsulations);
    holds.choice(kNames, 19, 52, 1, Lists::coverageCodes);
    holds.choice(kNames, 20, 51, 1, Lists::slabInsulations);
    holds.choice(kNames, 21, 53, 1, kYesNo);
    holds.choice(kNames, 22, 68, 1, kYesNo);
    holds.choice(kNames, 23, 71, 1, Lists::crawlFloorInsulations);
    holds.choice(kNames, 24, 148, 1, Lists::crawlWallTypes);
    holds.choice(kNames, 25, 121, 1, Lists::interiorInsulations);
    holds.choice(kNames, 26, 141, 1, Lists::exteriorInsulations);
    holds.choice(kNames, 27, 144, 1, Lists::ponyStructures);
    holds.choice(kNames, 28, 145, 1, Lists::ponyInsulations);
    holds.choice(kNames, 29, 143, 1, Lists::headerInsulations);
    holds.choice(kNames, 30, 142, 1, Lists::slabInsulations);
    holds.choice(kNames, 31, 146, 1, Lists::crawlFloorInsulations);
}

}  // namespace ovt::qem

/*
 * Fills in foundation values in place, in two passes over foundations 1 to 6. The second pass
 * derives the exposed perimeter from the perimeter that the first may just have computed, so it
 * has to come after it.
 */
#include "core/house/foundation_fixups.h"

#include <cmath>
#include <cstddef>

#include "core/records/bsmt96.h"

namespace ovt {
namespace {

constexpr std::size_t kStoredFoundations = 6;
constexpr int32_t kWalkoutType = 7;

bool fixed(std::size_t f) { return BSMT96.iFndatn(f, 1) >= 2; }

}  // namespace

void FixFnd() {
    for (std::size_t f = 1; f <= kStoredFoundations; ++f) {
        if (!fixed(f)) continue;
        if (BSMT96.iFndatn(f, 12) != 2) BSMT96.iFndatn(f, 12) = 1;
        // A length of 10 and a width of 8 give a perimeter of 36, from which the second pass makes
        // 35.99.
        if (BSMT96.iFndatn(f, 1) < kWalkoutType && BSMT96.iFndatn(f, 12) == 1)
            BSMT96.rFndatn(f, 3) = 2.0F * (BSMT96.rFndatn(f, 4) + BSMT96.rFndatn(f, 18));
    }
    for (std::size_t f = 1; f <= kStoredFoundations; ++f) {
        if (!fixed(f)) continue;
        if (BSMT96.iFndatn(f, 8) > 0 || BSMT96.iFndatn(f, 1) == kWalkoutType) {
            // With a walkout only the mode is set; rSpecExposed(f, 1) keeps its value.
            BSMT96.iSpecExposed(f) = 2;
            continue;
        }
        BSMT96.iSpecExposed(f) = 1;
        // Single precision, as the stored values: 12.0 gives 11.99, 12.345 12.33.
        const float perimeter = BSMT96.rFndatn(f, 3);
        BSMT96.rSpecExposed(f, 1) = 0.01F * std::trunc(100.0F * perimeter - 1.0F);
    }
}

}  // namespace ovt

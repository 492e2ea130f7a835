/*
 * Finds a component's composite block and reaches its items in QemRel; the remaining share comes
 * from its arguments alone.
 */
#include "core/quickentry/composite_blocks.h"

#include <cassert>

#include "core/records/qem001.h"

namespace ovt::qem {

std::optional<CompositeComponent> compositeComponent(int32_t s) {
    for (const CompositeComponent& c : kCompositeComponents) {
        if (c.s == s) return c;
    }
    return std::nullopt;
}

R4& compositeItem(int32_t s, int32_t m) {
    assert(compositeComponent(s).has_value() && m >= 1 && m <= kBlockItems);
    return QEM001.QemRel(compositeElement(s, m));
}

float remainingPercentage(float section1, float section2, float section3) {
    const float rest = 100.0f - (section1 + section2 + section3);
    // Sections of 50, 40 and 20 sum to 110, giving 0, not -10.
    return rest > 0.0f ? rest : 0.0f;
}

}  // namespace ovt::qem

// The ceiling type QemOpt(27) of the quick-entry model, chosen on Main
// Selectors (1 all flat, 2 to 10 flat in shares of the area falling by
// tenths, 11 all sloped) or set by Geometry Details when the user types the
// flat and sloped ceiling areas (12, the areas QemRel(57) and QemRel(58)):
// which ceilings it calls for, and whether the house has a flat ceiling in
// use, which a half storey's attic has whatever the type.
#pragma once

#include <cstdint>

#include "core/quickentry/model_conventions.h"
#include "core/records/qem001.h"

namespace ovt::qem {

inline constexpr int32_t kAllFlatCeilings = 1, kAllSlopedCeilings = 11, kCeilingsFromDetails = 12;

// The ceilings a ceiling type calls for, each of which needs a roof type
// (the flat ceiling of a half storey's attic is built whatever its own).
struct CalledCeilings {
    bool flat, sloped;
};

// A ceiling of Geometry Details is called when it has an area.
inline CalledCeilings ceilingsCalledBy(int32_t type) {
    constexpr float kLeastArea = 0.1f;
    switch (type) {
    case kAllFlatCeilings: return {true, false};
    case kAllSlopedCeilings: return {false, true};
    case kCeilingsFromDetails: return {QEM001.QemRel(57) > kLeastArea, QEM001.QemRel(58) > kLeastArea};
    default: return {true, true};
    }
}

// The ceilings the model's ceiling type calls for, as it holds it.
inline CalledCeilings calledCeilings() { return ceilingsCalledBy(QEM001.QemOpt(27)); }

// The ceiling type the house is built with: the areas of Geometry Details
// build all flat ceilings once neither is left (a geometry reset or the
// library defaults clear them).
inline int32_t builtCeilingType() {
    constexpr float kLeastAreas = 0.2f;
    const int32_t type = QEM001.QemOpt(27);
    if (type < kCeilingsFromDetails) return type;
    return QEM001.QemRel(57) + QEM001.QemRel(58) >= kLeastAreas ? kCeilingsFromDetails : kAllFlatCeilings;
}

// The house has a flat ceiling in use: one its ceiling type, as built,
// calls for, or a half storey's attic.
inline bool flatCeilingInUse() { return ceilingsCalledBy(builtCeilingType()).flat || halfStoreyChosen(); }

}  // namespace ovt::qem

#include "core/quickentry/foundation_kinds.h"

#include <array>

#include "core/quickentry/model_conventions.h"
#include "core/records/qem001.h"
#include "core/services/units/length_constants.h"

namespace ovt::qem {
namespace {

constexpr std::array<int32_t, 7> kStoreys{1, 2, 2, 3, 3, 1, 1};
constexpr std::array<int32_t, 10> kKinds{4, 3, 5, 6, 7, 8, 1, 1, 1, 2};

// DFLTD01 rows of the wall thicknesses.
constexpr int32_t kCrawlSpaceRow = 1;
constexpr int32_t kFullBasementRow = 3;
constexpr int32_t kFirstStoreyRow = 4;

// The shared length of a unit of attachment `attachment` whose foundation
// is `depth` deep with walls `thickness` thick, in the same units.
float sharedFoundationLength(int32_t attachment, float depth, float thickness) {
    if (attachment == 2 || attachment == 3) return depth - 2.0f * thickness;
    if (attachment == 4) return 2.0f * depth - 4.0f * thickness;
    return 0.0f;
}

}  // namespace

int32_t storeysOfModel(int32_t model) {
    return model >= 1 && model <= int32_t(kStoreys.size()) ? kStoreys[std::size_t(model - 1)] : 1;
}

int32_t foundationKind(int32_t type) {
    return kKinds[std::size_t(type >= 1 && type <= int32_t(kKinds.size()) ? type - 1 : 0)];
}

void FdnWallThick(int32_t type, float& thickness) {
    const int32_t kind = foundationKind(type);
    int32_t row = kFullBasementRow;
    if (kind == kCrawlSpaceKind) {
        row = kCrawlSpaceRow;
    } else if (kind == kSlabKind) {
        row = kFirstStoreyRow;
    } else if (kind < kFirstWalkoutKind) {
        row = kind - 1;
    }
    thickness = QEM001.DFLTD01(2, row);
}

void takeSharedFoundationLength() {
    Qem001Record& m = QEM001;
    float thickness = 0.0f;
    FdnWallThick(m.QemOpt(7), thickness);  // DFLTD01 holds metres whatever the model's units
    if (!metricModel()) thickness /= kMetresPerFoot;
    m.QemRel(240) = sharedFoundationLength(m.QemOpt(4), m.QemRel(2), thickness);
}

}  // namespace ovt::qem

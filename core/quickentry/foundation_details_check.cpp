/*
 * Routes a foundation type by its kind, so that only basements and walkouts reach the loop over
 * the header block's entries, which shows one box per failing entry and carries on.
 */
#include "core/quickentry/foundation_details_check.h"

#include "core/quickentry/composite_blocks.h"
#include "core/quickentry/foundation_kinds.h"
#include "core/records/qem001.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt {
namespace {

constexpr int32_t kFloorHeaderBlock = 11;
constexpr int32_t kFloorHeaderResistance = 72;
constexpr float kSmallestCoverage = 0.1f;
constexpr float kSmallestResistance = 0.48f;

void checkFloorHeaderEntries() {
    if (QEM001.QemRelFlg(kFloorHeaderResistance) == 0) return;
    for (int32_t i = 1; i <= qem::kBlockSections + 1; ++i) {
        const float coverage = qem::compositeItem(kFloorHeaderBlock, i);
        // Resistances follow the block's kBlockSections + 1 coverages, so entry 1 pairs item 1
        // with item kBlockSections + 2.
        const float resistance = qem::compositeItem(kFloorHeaderBlock, qem::kBlockSections + 1 + i);
        // An entry of zero coverage passes whatever its resistance.
        if (coverage > kSmallestCoverage && resistance < kSmallestResistance) {
            COREMB(composeLine("(a,i3,f8.3,a)", {"Basement floor header details", i, resistance,
                                                 " RSI/R value of entry is too small, Fix it."}));
        }
    }
}

}  // namespace
}  // namespace ovt

void CHECKFOUNDATIONDETAILS(const int32_t& type) {
    using namespace ovt;
    switch (qem::foundationKind(type)) {
    case qem::kCrawlSpaceKind:
        COREMB("CheckFoundationDetails- Not checking Crawl Space YET");
        break;
    case qem::kSlabKind:
        COREMB("CheckFoundationDetails- Not checking SlabOnGrade YET");
        break;
    // Kinds 3 to 8, and a type such as 0, which foundationKind takes as type 1 (kind 4).
    default:
        checkFloorHeaderEntries();
    }
}

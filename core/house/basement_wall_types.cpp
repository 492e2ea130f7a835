/*
 * Rewrites the old basement wall coverage code 3 as 4 in the base and upgrade cases of a house
 * file with a low version tag, telling the user about each change.
 */
#include "core/house/basement_wall_types.h"

#include <cstdint>
#include <string>

#include "core/records/case_images.h"
#include "core/records/qem001.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr float kFirstCurrentCoding = 2.3F;
constexpr std::size_t kCoverage = 21;
constexpr std::size_t kCoverageNext = 22;
constexpr int32_t kOldAboveGradeOnly = 3;
constexpr int32_t kAboveGradeOnly = 4;
constexpr int32_t kBaseConvertedMessage = 1591;
constexpr int32_t kUpgradeConvertedMessage = 1592;

void tell(int32_t message) {
    const std::string text = messageText(message);
    ROUTSTR(text);
    COREMB(text);
}

}  // namespace

void convertBasementWallTypes(float tagValue) {
    // Also returns for a tag that is not a number. The check matters because a 3 in a file tagged
    // 2.3 or later must stay as it is.
    if (!(tagValue < kFirstCurrentCoding)) return;
    // Written before the changes below, so the line shows the words as they were read.
    ROUTSTR(composeLine("(i3,a,f9.3,6i5)",
                        {QEM001.QemOpt(66), " Bsm Wall Type", tagValue, QEM001.QemOpt(kCoverage),
                         QEM001.QemOpt(kCoverageNext), caseOption(kBaseCase, kCoverage),
                         caseOption(kBaseCase, kCoverageNext), caseOption(kUpgradeCase, kCoverage),
                         caseOption(kUpgradeCase, kCoverageNext)}));
    if (caseOption(kBaseCase, kCoverage) == kOldAboveGradeOnly) {
        tell(kBaseConvertedMessage);
        setCaseOption(kBaseCase, kCoverage, kAboveGradeOnly);
        // The working model is changed along with the base case only; the upgrade case changes
        // just its image.
        QEM001.QemOpt(kCoverage) = kAboveGradeOnly;
    }
    if (caseOption(kUpgradeCase, kCoverage) == kOldAboveGradeOnly) {
        tell(kUpgradeConvertedMessage);
        setCaseOption(kUpgradeCase, kCoverage, kAboveGradeOnly);
    }
}

}  // namespace ovt

/*
 * Tells whether the report uses US units and picks unit labels accordingly, from the stored label
 * table or, for the shared gallon labels, from a message text.
 */
#include "core/report/report_units.h"

#include <algorithm>

#include "core/records/rawchr.h"
#include "core/records/reptch.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/units.h"

namespace ovt::report {
namespace {

constexpr int32_t kUsGallonLabel = 10101;
constexpr int32_t kImperialOrUs = 2;
constexpr std::size_t kLabelWidth = 8;

bool sharedGallonLabel(int32_t n) { return std::ranges::count(kSharedGallonLabels, n) > 0; }

}  // namespace

bool usUnitsReport() { return RAWCHR.OUTUNT(1) == 'U'; }

std::string reportUnitLabel(int32_t system, int32_t n, std::size_t length) {
    std::string label;
    if (system == kImperialOrUs && sharedGallonLabel(n) && usUnitsReport()) {
        label = messageText(kUsGallonLabel);
        // Message texts vary in length; padding or cutting to 8 gives this label the width callers
        // expect of a table label.
        label.resize(kLabelWidth, ' ');
    } else {
        label = REPTCHC.UNTLBL(std::size_t(system), std::size_t(n)).view();
    }
    return label.substr(0, length);
}

}  // namespace ovt::report

#include "core/house/choice_checks.h"

#include <string>

#include "core/house/house_file_format.h"
#include "core/quickentry/option_ranges.h"
#include "core/records/filnam.h"
#include "core/records/qem001.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"

namespace ovt::house {
namespace {

constexpr int32_t kChoiceRefusedMessage = 10283;

}  // namespace

bool choicesHold(int32_t& status) {
    const auto outside = qem::choiceOutsideList(true);
    if (!outside) return true;
    const std::string choice = qem::namedChoice(outside->element, QEM001.QemOpt(outside->element).get());
    const std::string line = composeLine(messageText(kChoiceRefusedMessage),
                                         {trimmed(FILNAM.HFILE1.view()), choice, outside->low, outside->high});
    COREMB(line);
    ROUTSTR(line);
    status = kChoiceRefused;
    return false;
}

}  // namespace ovt::house

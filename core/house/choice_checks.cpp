#include "core/house/choice_checks.h"

#include <string>

#include "core/cases/memtran.h"
#include "core/house/house_file_format.h"
#include "core/quickentry/model_holds.h"
#include "core/quickentry/option_ranges.h"
#include "core/records/filnam.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"

namespace ovt::house {
namespace {

constexpr int32_t kChoiceRefusedMessage = 10283;
constexpr int32_t kValueRefusedMessage = 10284;

// Shows and routes the refusal of the house file named in HFILE1.
// The items are views of texts that live through the call.
bool refused(int32_t message, const format::Value& field, const format::Value& low, const format::Value& high, int32_t why,
             int32_t& status) {
    const std::string line = composeLine(messageText(message), {trimmed(FILNAM.HFILE1.view()), field, low, high});
    COREMB(line);
    ROUTSTR(line);
    status = why;
    return false;
}

// Refuses the house for the field outside its form.
bool refusedOutside(const qem::ModelRefusal& outside, int32_t& status) {
    if (outside.choice) {
        return refused(kChoiceRefusedMessage, outside.named, std::to_string(int32_t(outside.low)),
                       std::to_string(int32_t(outside.high)), kChoiceRefused, status);
    }
    return refused(kValueRefusedMessage, outside.named, qem::shownNumber(outside.low), qem::shownNumber(outside.high),
                   kModelValueRefused, status);
}

}  // namespace

bool choicesHold(int32_t& status) {
    const auto outside = qem::choiceOutsideList(true);
    if (!outside) return true;
    return refused(kChoiceRefusedMessage, qem::namedChoice(outside->element, QEM001.QemOpt(outside->element).get()),
                   std::to_string(outside->low), std::to_string(outside->high), kChoiceRefused, status);
}

bool modelHolds(int32_t& status) {
    if (!choicesHold(status)) return false;
    const auto outside = qem::modelOutsideForms();
    return !outside || refusedOutside(*outside, status);
}

bool measuresHold(int32_t& status) {
    const auto outside = qem::measuresOutsideForm();
    return !outside || refusedOutside(*outside, status);
}

bool caseImagesHold(int32_t& status) {
    const Qem001Record model = QEM001;
    const Qem002Record codes = QEM002;
    const Qem005Record texts = QEM005;
    int32_t ignored = 0;
    MEMTRAN(MEMTRAN_GETBASE, ignored);
    bool held = modelHolds(status);
    if (held) {
        MEMTRAN(MEMTRAN_GETUPG, ignored);
        held = modelHolds(status);
    }
    QEM001 = model;
    QEM002 = codes;
    QEM005 = texts;
    return held;
}

}  // namespace ovt::house

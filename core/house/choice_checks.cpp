/*
 * Checks the quick-entry model against the forms' lists and ranges and the code alphabet, and
 * refuses the house at the first thing that does not hold. The searches in the qem namespace
 * return what lies outside, or nothing; the functions here turn a finding into a message, a status
 * and the result false. caseImagesHold loads the cases one after the other into the working
 * records so that modelHolds can check them too, then puts the records back.
 */
#include "core/house/choice_checks.h"

#include <string>

#include "core/cases/memtran.h"
#include "core/house/house_file_format.h"
#include "core/house/house_refusal.h"
#include "core/quickentry/model_code_holds.h"
#include "core/quickentry/model_holds.h"
#include "core/quickentry/option_ranges.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"

namespace ovt::house {
namespace {

constexpr int32_t kChoiceRefusedMessage = 10283;
constexpr int32_t kValueRefusedMessage = 10284;
constexpr int32_t kCodeRefusedMessage = 1414;  // a construction code, as a component's is refused

// Refuses the house for the field outside its form.
bool refusedOutside(const qem::ModelRefusal& outside, HouseCheck check, int32_t& status) {
    // The limits of a choice are shown as whole numbers, those of a value through shownNumber, and
    // each kind has its own status.
    if (outside.choice) {
        refuseHouseFile(check, kChoiceRefusedMessage, outside.named, std::to_string(int32_t(outside.low)),
                        std::to_string(int32_t(outside.high)), kChoiceRefused, status);
    } else {
        refuseHouseFile(check, kValueRefusedMessage, outside.named, qem::shownNumber(outside.low),
                        qem::shownNumber(outside.high), kModelValueRefused, status);
    }
    return false;
}

}  // namespace

bool choicesHold(int32_t& status, HouseCheck check) {
    const auto outside = qem::choiceOutsideList(true);
    if (!outside) return true;
    refuseHouseFile(check, kChoiceRefusedMessage,
                    qem::namedChoice(outside->element, QEM001.QemOpt(outside->element).get()),
                    std::to_string(outside->low), std::to_string(outside->high), kChoiceRefused, status);
    return false;
}

// The checks run in turn and stop at the first refusal, so one call gives one message and status
// keeps the reason for it.
bool modelHolds(int32_t& status, HouseCheck check) {
    if (!choicesHold(status, check)) return false;
    if (const auto outside = qem::modelOutsideForms()) return refusedOutside(*outside, check, status);
    if (const auto code = qem::modelCodeOutsideAlphabet()) {
        refuseHouseFile(check, kCodeRefusedMessage, *code, kCodeRefused, status);
        return false;
    }
    return true;
}

bool measuresHold(int32_t& status, HouseCheck check) {
    const auto outside = qem::measuresOutsideForm();
    return !outside || refusedOutside(*outside, check, status);
}

bool caseImagesHold(int32_t& status, HouseCheck check) {
    // MEMTRAN brings a case into these records, so they are copied first and restored whether or
    // not the case holds. When the base case is refused the upgrade is not fetched, and status
    // keeps the base case's reason.
    const Qem001Record model = QEM001;
    const Qem002Record codes = QEM002;
    const Qem005Record texts = QEM005;
    int32_t ignored = 0;
    MEMTRAN(MEMTRAN_GETBASE, ignored);
    bool held = modelHolds(status, check);
    if (held) {
        MEMTRAN(MEMTRAN_GETUPG, ignored);
        held = modelHolds(status, check);
    }
    QEM001 = model;
    QEM002 = codes;
    QEM005 = texts;
    return held;
}

}  // namespace ovt::house

/*
 * Shows a numbered list from the text store in a message box and turns the pressed button into the
 * caller's answer. ALERT does the work: it builds the text from the entry in REPTCHC.LSTTXT, then
 * one table row supplies both the button set and the answer mapping. Extra text travels through
 * the shared REPTCHC.MSGTXT, so it must be stored there before ALERT runs with a negative kind, as
 * the two wrappers do.
 */
#include "core/services/alerts/alert.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <string>

#include "core/records/reptch.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/list_entry.h"
#include "core/services/texts/text_store.h"
#include "platform/message_box.h"

namespace ovt {
namespace {

constexpr std::size_t kMaxAlertText = 1020;

struct KindRow {
    int32_t kind;
    int32_t buttons;
    int32_t (*answer)(int32_t button);
};

// The OK row must stay first, because kindRow falls back to the front row for an unknown kind.
constexpr std::array<KindRow, 4> kKinds{{
    {kAlertOk, platform::kButtonsOk, [](int32_t button) { return button; }},
    {kAlertYesNo, platform::kButtonsYesNo,
     [](int32_t button) { return button == platform::kButtonYes ? 1 : -1; }},
    {kAlertOkCancel, platform::kButtonsOkCancel,
     [](int32_t button) { return button == platform::kButtonOk ? 1 : -1; }},
    {kAlertYesNoCancel, platform::kButtonsYesNoCancel,
     [](int32_t button) {
         if (button == platform::kButtonYes) return 1;
         return button == platform::kButtonNo ? 2 : -1;
     }},
}};

const KindRow& kindRow(int32_t kind) {
    // The sign only asks for extra text, so -10008 finds the same row as 10008.
    const int32_t magnitude = std::abs(kind);
    const auto row = std::find_if(kKinds.begin(), kKinds.end(),
                                  [magnitude](const KindRow& r) { return r.kind == magnitude; });
    return row == kKinds.end() ? kKinds.front() : *row;
}

// The alert's lines joined by carriage returns, each cut to 64 characters,
// the whole cut at 1020.
std::string alertLines(int32_t msgno) {
    GETQUE(msgno);
    const std::string_view entry = REPTCHC.LSTTXT.view();
    if (texts::readListHeader(entry) != 0) {
        COREMB(composeLine("(a,i8,2a)", {"Error in ALERT ( ZeMsg", msgno, " ZeMnLo --> ",
                                         entry.substr(0, 32)}));
        ABTERM(0);
        // ALERT still shows its box after this, with no alert lines in it.
        return {};
    }
    if (texts::readItemEnds(entry) != 0) return {};
    const int32_t count = texts::headerItemCount();
    std::string text;
    for (int32_t k = 1; k <= count; ++k) {
        const std::string_view item = texts::listItem(entry, k);
        // With 1000 characters already joined, a 64-character item is cut to the 20 that still
        // fit.
        const std::size_t width = std::min({item.size(), texts::kMaxLabel, kMaxAlertText - text.size()});
        // An empty item also ends the loop, so the items after it are not shown.
        if (width < 1) break;
        text += item.substr(0, width);
        if (text.size() < kMaxAlertText && k != count) text += '\r';
    }
    return text;
}

}  // namespace

void ALERT(int32_t msgno, int32_t kind, int32_t& answer) {
    std::string text = alertLines(msgno);
    // Room for both carriage returns is required: 1000 characters become 1002 and leave 18 for the
    // extra text.
    if (kind < 0 && text.size() < kMaxAlertText - 1) {
        text += "\r\r";
        text += trimmed(REPTCHC.MSGTXT.view()).substr(0, kMaxAlertText - text.size());
    }
    const KindRow& row = kindRow(kind);
    int32_t button = 0;
    STYLMB(text, row.buttons + kCoreBoxStyle, button);
    answer = row.answer(button);
}

}  // namespace ovt

namespace ovt {

int32_t alertWithText(int32_t msgno, int32_t kind, std::string_view extra) {
    int32_t answer = 0;
    if (extra.empty()) {
        ALERT(msgno, kind, answer);
    } else {
        REPTCHC.MSGTXT.assign(extra);
        // A negative kind passed in here would turn positive and lose the extra text.
        ALERT(msgno, -kind, answer);
    }
    return answer;
}

}  // namespace ovt

void ALERTC(const int32_t& msgno, const int32_t& kind, char* text, int32_t& answer) {
    // With a positive kind the caller's buffer is neither read nor changed.
    if (kind < 0) REPTCHC.MSGTXT.assign(ovt::hostText(std::span<char>(text, kAlertTextSize)));
    ovt::ALERT(msgno, kind, answer);
}

#include "reports/batch_message_boxes.h"

#include <cstdio>
#include <string>

#include "platform/cp1252.h"
#include "platform/message_box.h"

namespace ovt::tabulo {
namespace {

using namespace platform;

constexpr int32_t kDefaultButtonMask = 0xF00;  // 0 first button, 0x100 second, 0x200 third

int32_t firstButton(int32_t set) { return set == kButtonsYesNo || set == kButtonsYesNoCancel ? kButtonYes : kButtonOk; }

int32_t defaultButton(int32_t set, int32_t style) {
    const int which = (style & kDefaultButtonMask) >> 8;
    if (set == kButtonsOkCancel) return which >= 1 ? kButtonCancel : kButtonOk;
    if (set == kButtonsYesNo) return which >= 1 ? kButtonNo : kButtonYes;
    if (set == kButtonsYesNoCancel) return which == 1 ? kButtonNo : which >= 2 ? kButtonCancel : kButtonYes;
    return kButtonOk;
}

int32_t answerBox(const char* caption, const char* text, int32_t style, int32_t, void* context) {
    std::string shown = text;
    for (char& c : shown)
        if (c == '\r') c = '\n';
    std::fprintf(stderr, "%s: %s\n", cp1252ToUtf8(caption).c_str(), cp1252ToUtf8(shown).c_str());
    const int32_t set = style & kButtonSetMask;
    const bool hasNo = set == kButtonsYesNo || set == kButtonsYesNoCancel;
    const bool hasCancel = set == kButtonsOkCancel || set == kButtonsYesNoCancel;
    switch (*static_cast<BatchAnswer*>(context)) {
        case BatchAnswer::Yes: return firstButton(set);
        case BatchAnswer::No: return hasNo ? kButtonNo : hasCancel ? kButtonCancel : kButtonOk;
        case BatchAnswer::Cancel: return hasCancel ? kButtonCancel : defaultButton(set, style);
        case BatchAnswer::Default: break;
    }
    return defaultButton(set, style);
}

}  // namespace

void installBatchMessageBoxes(BatchAnswer answer) {
    static BatchAnswer chosen;
    chosen = answer;
    setMessageBoxHook(answerBox, &chosen);
}

}  // namespace ovt::tabulo

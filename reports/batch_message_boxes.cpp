/*
 * Answers message boxes without a user: the installed hook prints each box, then maps the chosen
 * batch answer onto the buttons that box really has.
 */
#include "reports/batch_message_boxes.h"

#include <cstdio>
#include <string>

#include "platform/cp1252.h"
#include "platform/message_box.h"

namespace ovt::tabulo {
namespace {

using namespace platform;

// Yes for both sets that have it, else OK.
int32_t firstButton(int32_t set) { return set == kButtonsYesNo || set == kButtonsYesNoCancel ? kButtonYes : kButtonOk; }

int32_t answerBox(const char* caption, const char* text, int32_t style, int32_t, void* context) {
    std::string shown = text;
    // Carriage returns in the text become line feeds, so they break lines on standard error.
    for (char& c : shown)
        if (c == '\r') c = '\n';
    std::fprintf(stderr, "%s: %s\n", cp1252ToUtf8(caption).c_str(), cp1252ToUtf8(shown).c_str());
    const int32_t set = style & kButtonSetMask;
    const bool hasNo = set == kButtonsYesNo || set == kButtonsYesNoCancel;
    const bool hasCancel = set == kButtonsOkCancel || set == kButtonsYesNoCancel;
    switch (*static_cast<BatchAnswer*>(context)) {
        case BatchAnswer::Yes: return firstButton(set);
        case BatchAnswer::No: return hasNo ? kButtonNo : hasCancel ? kButtonCancel : kButtonOk;
        // A Yes/No box has no Cancel and so gives its default.
        case BatchAnswer::Cancel: return hasCancel ? kButtonCancel : defaultAnswer(style);
        case BatchAnswer::Default: break;
    }
    return defaultAnswer(style);
}

}  // namespace

void installBatchMessageBoxes(BatchAnswer answer) {
    // Static because the hook keeps a pointer to it beyond this call; installing again replaces
    // the answer for later boxes.
    static BatchAnswer chosen;
    chosen = answer;
    setMessageBoxHook(answerBox, &chosen);
}

}  // namespace ovt::tabulo

/*
 * Passes the core's message boxes to the one installed hook, and works out a box's default button
 * from its style word alone, without the hook.
 */
#include "platform/message_box.h"

#include <string>

namespace ovt::platform {
namespace {
MessageBoxHook installedHook = nullptr;
void* installedContext = nullptr;
constexpr int32_t kDefaultButtonMask = 0xF00;  // 0 first button, 0x100 second, 0x200 third
}  // namespace

void setMessageBoxHook(MessageBoxHook hook, void* context) {
    installedHook = hook;
    installedContext = context;
}

int32_t showMessageBox(std::string_view caption, std::string_view text, int32_t style,
                       int32_t owner) {
    if (installedHook == nullptr) return kBoxFailed;
    // A string_view need not end in NUL, which the hook expects; the copies last only for the
    // call.
    const std::string captionZ(caption);
    const std::string textZ(text);
    return installedHook(captionZ.c_str(), textZ.c_str(), style, owner, installedContext);
}

int32_t defaultAnswer(int32_t style) {
    const int32_t set = style & kButtonSetMask;
    // Style 0x103 gives set 3 and button 1, hence No; 0x203 gives Cancel.
    const int which = (style & kDefaultButtonMask) >> 8;
    if (set == kButtonsOkCancel) return which >= 1 ? kButtonCancel : kButtonOk;
    if (set == kButtonsYesNo) return which >= 1 ? kButtonNo : kButtonYes;
    if (set == kButtonsYesNoCancel) return which == 1 ? kButtonNo : which >= 2 ? kButtonCancel : kButtonYes;
    return kButtonOk;
}

}  // namespace ovt::platform

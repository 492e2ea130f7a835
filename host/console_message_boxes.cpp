#include "host/console_message_boxes.h"

#include <cstdio>
#include <string>

#include "platform/cp1252.h"
#include "platform/message_box.h"

namespace ovt::host {
namespace {

// Which button of the set is the default: the first, or the second or third
// when the style says so.
constexpr int32_t kDefaultButtonMask = 0x300;
constexpr int32_t kSecondButton = 0x100;
constexpr int32_t kThirdButton = 0x200;

}  // namespace

int32_t defaultButton(int32_t style) {
    using namespace platform;
    const int32_t which = style & kDefaultButtonMask;
    switch (style & kButtonSetMask) {
        case kButtonsOkCancel: return which == kSecondButton ? kButtonCancel : kButtonOk;
        case kButtonsYesNo: return which == kSecondButton ? kButtonNo : kButtonYes;
        case kButtonsYesNoCancel:
            if (which == kSecondButton) return kButtonNo;
            return which == kThirdButton ? kButtonCancel : kButtonYes;
        default: return kButtonOk;
    }
}

int32_t showOnConsole(const char* caption, const char* text, int32_t style, int32_t, void*) {
    std::string shown = platform::cp1252ToUtf8(text);
    for (char& c : shown) {
        if (c == '\r') c = '\n';
    }
    std::fflush(stdout);  // a box comes after what was printed before it
    std::fprintf(stderr, "[%s]%s\n", platform::cp1252ToUtf8(caption).c_str(), shown.c_str());
    return defaultButton(style);
}

}  // namespace ovt::host

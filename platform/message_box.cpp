#include "platform/message_box.h"

#include <string>

namespace ovt::platform {
namespace {
MessageBoxHook installedHook = nullptr;
void* installedContext = nullptr;
}  // namespace

void setMessageBoxHook(MessageBoxHook hook, void* context) {
    installedHook = hook;
    installedContext = context;
}

int32_t showMessageBox(std::string_view caption, std::string_view text, int32_t style,
                       int32_t owner) {
    if (installedHook == nullptr) return kBoxFailed;
    const std::string captionZ(caption);
    const std::string textZ(text);
    return installedHook(captionZ.c_str(), textZ.c_str(), style, owner, installedContext);
}

}  // namespace ovt::platform

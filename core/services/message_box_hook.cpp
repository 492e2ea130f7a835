/*
 * Passes the host's hook and context unchanged to the platform layer.
 */
#include "core/services/message_box_hook.h"

OVT_API void OvtSetMessageBoxHook(ovt::platform::MessageBoxHook hook, void* context) {
    ovt::platform::setMessageBoxHook(hook, context);
}

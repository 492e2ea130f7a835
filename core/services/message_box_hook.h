// Exported entry through which a host installs the hook that shows the
// core's message boxes (see platform/message_box.h).
#pragma once

#include "core/export.h"
#include "platform/message_box.h"

OVT_API void OvtSetMessageBoxHook(ovt::platform::MessageBoxHook hook, void* context);

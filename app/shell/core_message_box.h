// A core message in a box, as the program shows its core's numbered
// messages: the text in the program's language, with whatever the caller
// adds after it (a file's name, an item dropped), and the button pressed.
#pragma once

#include <QString>

#include <cstdint>

#include "platform/message_box.h"

namespace ovt::shell {

int32_t showCoreMessage(int32_t number, const QString& after = {}, int32_t buttons = platform::kButtonsOk);

}  // namespace ovt::shell

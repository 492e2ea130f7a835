// The host message-box hook: the one way the core shows a modal box.
//
// The core describes a box by caption, text and an operating-system style
// word (button set in the low nibble, icon and modality above it) and gets
// back the button the user pressed. A host installs a hook that shows the
// box (Lumiva with QMessageBox, the command-line host on the console, tests
// with a scripted fake). With no hook installed no box can be shown and the
// answer is the failure code 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace ovt::platform {

// Button codes a box answers with.
enum ButtonCode : int32_t {
    kBoxFailed = 0,
    kButtonOk = 1,
    kButtonCancel = 2,
    kButtonYes = 6,
    kButtonNo = 7,
};

// Button sets in the low nibble of a style word.
enum ButtonSet : int32_t {
    kButtonsOk = 0,
    kButtonsOkCancel = 1,
    kButtonsYesNoCancel = 3,
    kButtonsYesNo = 4,
};

inline constexpr int32_t kButtonSetMask = 0xF;

// caption and text are NUL-terminated Windows-1252 texts; lines of the text
// are separated by carriage returns. owner is the host's owner-window token
// (0 for none). Returns a ButtonCode.
using MessageBoxHook = int32_t (*)(const char* caption, const char* text, int32_t style,
                                   int32_t owner, void* context);

void setMessageBoxHook(MessageBoxHook hook, void* context);

int32_t showMessageBox(std::string_view caption, std::string_view text, int32_t style,
                       int32_t owner);

// The button a box answers when nobody presses one: its default button,
// the first unless the style word names another.
int32_t defaultAnswer(int32_t style);

}  // namespace ovt::platform

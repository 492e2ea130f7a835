// Numbered alerts: the lines of a list of the text store shown in a core
// message box with the button set chosen by the alert kind, and the user's
// answer.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/export.h"

namespace ovt {

// Alert kinds (button sets); a negative kind adds the text in MSGTXT below
// the alert's lines. Any other kind shows an OK box.
enum AlertKind : int32_t {
    kAlertOk = 10007,           // answer: the button code (1 for OK)
    kAlertYesNo = 10008,        // 1 for Yes, -1 otherwise
    kAlertOkCancel = 10046,     // 1 for OK, -1 otherwise
    kAlertYesNoCancel = 18000,  // 1 for Yes, 2 for No, -1 otherwise
};

void ALERT(int32_t msgno, int32_t kind, int32_t& answer);

// ALERT of the kind given (a positive kind), with `extra` in MSGTXT as its
// extra text when there is one; the answer.
int32_t alertWithText(int32_t msgno, int32_t kind, std::string_view extra = {});

}  // namespace ovt

// Plain entry for the interactive program: with a negative kind the text of
// the caller's kAlertTextSize-byte buffer (trimmed; a NUL ending it becomes a
// blank in the buffer) is the alert's extra text.
inline constexpr std::size_t kAlertTextSize = 640;
OVT_API void ALERTC(const int32_t& msgno, const int32_t& kind, char* text, int32_t& answer);

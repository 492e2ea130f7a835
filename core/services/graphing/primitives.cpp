#include "core/services/graphing/primitives.h"

#include <algorithm>

#include "core/records/graphics_exchange.h"
#include "core/services/callbacks/host_callbacks.h"

namespace ovt::graphing {
namespace {

bool isCharacterCode(int32_t code) { return code >= 1 && code <= 127; }

// A letter of Windows-1252 past ASCII (the accented capitals of the French
// month names among them): the host draws texts in that code page, so it
// goes as it is.
bool isAccentedLetter(int32_t code) { return code >= 0xC0 && code <= 0xFF && code != 0xD7 && code != 0xF7; }

}  // namespace

void sendPrimitive(GraphicsMode mode, int32_t x, int32_t y) {
    ASCIIT.GRX = x;
    ASCIIT.GRY = y;
    HOSTGR(mode);
}

void sendSignal(GraphicsMode mode) { HOSTGR(mode); }

void sendText(GraphicsMode mode, int32_t x, int32_t y, std::string_view text) {
    const auto n = std::min<std::size_t>(text.size(), kTextFieldLength);
    ASCIIT.GRX = x;
    ASCIIT.GRY = y;
    ASCIIT.GRNCHR = static_cast<int32_t>(n);
    std::fill(std::begin(ASCIITC.GRTEXT.c), std::end(ASCIITC.GRTEXT.c), ' ');
    std::copy_n(text.begin(), n, ASCIITC.GRTEXT.c);
    HOSTGR(mode);
}

char tableCharacter(int32_t code) {
    if (isAccentedLetter(code)) return static_cast<char>(code);
    return isCharacterCode(code) ? ASCIITC.charTable(code) : '*';
}

char codeCharacter(int32_t code) { return isCharacterCode(code) || isAccentedLetter(code) ? static_cast<char>(code) : '*'; }

}  // namespace ovt::graphing

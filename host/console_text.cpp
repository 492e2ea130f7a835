/*
 * Trims record text while it is still Windows-1252 bytes, then converts it; padding works on the
 * UTF-8 result.
 */
#include "host/console_text.h"

#include <algorithm>

#include "platform/cp1252.h"

namespace ovt::host {

std::string consoleText(std::string_view cp1252) {
    while (!cp1252.empty() && (cp1252.back() == ' ' || cp1252.back() == '\0')) cp1252.remove_suffix(1);
    return platform::cp1252ToUtf8(cp1252);
}

std::string paddedTo(std::string text, std::size_t width) {
    // Continuation bytes (10xxxxxx) are not counted: "É" is two bytes but one character.
    const auto isLeadByte = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    const std::size_t characters = std::size_t(std::count_if(text.begin(), text.end(), isLeadByte));
    if (characters < width) text.append(width - characters, ' ');
    return text;
}

}  // namespace ovt::host

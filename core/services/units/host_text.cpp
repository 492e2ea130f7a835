/*
 * Wraps and compares short texts without copying them, so the caller's characters must outlive the
 * views returned.
 */
#include "core/services/units/host_text.h"

namespace ovt::units {

// A text of blanks only becomes empty, so it equals an empty letter in sameLetter.
std::string_view withoutTrailingBlanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view hostLetter(const char* text, int32_t length) {
    if (text == nullptr || length < 1) return {};
    return {text, static_cast<std::size_t>(length)};
}

bool sameLetter(std::string_view a, std::string_view b) {
    return withoutTrailingBlanks(a) == withoutTrailingBlanks(b);
}

}  // namespace ovt::units

// UTF-8 encoding and strict decoding of single code points, shared by the
// code-page conversion and the case-insensitive path resolution.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ovt::platform {

// Decodes the code point that starts at `at` and moves `at` past it. A
// malformed sequence (a stray continuation byte, an overlong form, a
// surrogate, a value above U+10FFFF or a cut sequence) gives nothing and
// moves `at` one byte on.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& at);

void appendUtf8(std::string& out, char32_t codePoint);

// A text editor may begin a UTF-8 file with the byte-order mark: the text
// without it, so that a reader's first field starts where the user wrote it.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view withoutUtf8Mark(std::string_view text) {
    return text.starts_with(kUtf8Mark) ? text.substr(kUtf8Mark.size()) : text;
}

}  // namespace ovt::platform

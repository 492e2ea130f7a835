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

}  // namespace ovt::platform

// Windows-1252, the code page of every text in the records and files, to and
// from Unicode.
//
// Bytes below 0x80 are ASCII and bytes from 0xA0 are Latin-1, but 0x80-0x9F
// are not: they hold typographic characters (0x80 is the euro sign U+20AC,
// 0x9C is U+0153). The five bytes that 1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the C1 controls of the same number, so every
// byte survives a round trip through Unicode.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ovt::platform {

char32_t cp1252ToUnicode(unsigned char byte);

// The 1252 byte of a character, or nothing when 1252 has none.
std::optional<unsigned char> unicodeToCp1252(char32_t codePoint);

std::string cp1252ToUtf8(std::string_view bytes);

// UTF-8 converted to 1252. A character without a 1252 byte, and every
// malformed UTF-8 byte, becomes '?' and is counted in `unmapped`, so a caller
// can tell a faithful conversion (unmapped == 0) from a lossy one.
struct Cp1252Text {
    std::string bytes;
    std::size_t unmapped = 0;
};
Cp1252Text utf8ToCp1252(std::string_view utf8);

}  // namespace ovt::platform

/*
 * Converts single characters through one 32-entry table, which is indexed in one direction and
 * searched in the other, and builds the string conversions on top of that. Going to UTF-8 loses
 * nothing; coming back puts a question mark for what has no byte and counts it.
 */
#include "platform/cp1252.h"

#include <array>

#include "platform/utf8.h"

namespace ovt::platform {
namespace {

// Characters of the bytes 0x80-0x9F.
constexpr std::array<char32_t, 32> kHighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

char32_t cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControlBlock[byte - 0x80];
    return byte;
}

std::optional<unsigned char> unicodeToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t k = 0; k < kHighControlBlock.size(); ++k) {
        // U+0081 is found at index 1 and gives 0x81, while U+0080 is not in the table and gives
        // nothing, because byte 0x80 is the euro sign.
        if (kHighControlBlock[k] == c) return static_cast<unsigned char>(0x80 + k);
    }
    return std::nullopt;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char byte : bytes) appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(byte)));
    return out;
}

Cp1252Text utf8ToCp1252(std::string_view utf8) {
    Cp1252Text out;
    out.bytes.reserve(utf8.size());
    // The loop has no step of its own: nextCodePoint moves `at` forward, and must do so for
    // malformed input too, or the loop would not end.
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> c = nextCodePoint(utf8, at);
        const std::optional<unsigned char> byte = c ? unicodeToCp1252(*c) : std::nullopt;
        if (byte) {
            out.bytes += static_cast<char>(*byte);
        } else {
            out.bytes += '?';
            ++out.unmapped;
        }
    }
    return out;
}

}  // namespace ovt::platform

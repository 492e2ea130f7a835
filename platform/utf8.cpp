/*
 * Turns UTF-8 bytes into code points and back, one at a time. The decoder works on the caller's
 * position and moves it at least one byte per call, so malformed text cannot stall a loop over it.
 */
#include "platform/utf8.h"

namespace ovt::platform {

std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& at) {
    // The byte is read unchecked: `at` must be below the text's size.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;

    std::size_t continuation;
    char32_t value;
    char32_t smallest;  // below this the sequence is an overlong form
    if ((lead & 0xE0) == 0xC0) {
        continuation = 1, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        continuation = 2, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        continuation = 3, value = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() - at < continuation) return std::nullopt;
    for (std::size_t k = 0; k < continuation; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    // C0 80, for example, decodes to 0, below the 0x80 where two-byte forms begin.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    // Moved only once the whole sequence has passed, so after a failure the next call starts at
    // the byte behind the lead.
    at += continuation;
    return value;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC gives E2 82 AC: its top four bits are 2, the middle six 2 and the low six 0x2C.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace ovt::platform

/*
 * Reads a whole file and, when its header marks it as SZDD, expands it in memory; other content
 * passes through untouched. The decoder alternates between control bytes and the eight items each
 * describes, keeping the last 4096 characters in a ring that back references copy from.
 */
#include "platform/compressed_file.h"

#include <array>
#include <string_view>

#include "platform/whole_file.h"

namespace ovt::platform {
namespace {

constexpr std::string_view kSignature{"SZDD\x88\xF0\x27\x33", 8};
constexpr std::size_t kHeaderSize = 14;
constexpr std::size_t kWindow = 4096;
// The first character goes to slot 4080, and back references are absolute slots in the ring, so a
// different start would shift what they copy.
constexpr std::size_t kStart = kWindow - 16;

}  // namespace

std::string expandSzdd(const std::string& bytes) {
    if (bytes.size() < kHeaderSize || std::string_view(bytes).substr(0, 8) != kSignature || bytes[8] != 'A')
        return bytes;
    std::size_t expandedLength = 0;
    // The length is little-endian in bytes 10 to 13, so the loop runs from the highest byte down.
    for (int k = 3; k >= 0; --k) expandedLength = expandedLength << 8 | static_cast<unsigned char>(bytes[10 + k]);
    std::array<char, kWindow> window;
    window.fill(' ');
    std::size_t position = kStart;
    std::string out;
    std::size_t in = kHeaderSize;
    while (in < bytes.size() && out.size() < expandedLength) {
        const unsigned control = static_cast<unsigned char>(bytes[in++]);
        for (int bit = 0; bit < 8 && in < bytes.size() && out.size() < expandedLength; ++bit) {
            // Bits are taken from the lowest up: 1 is a literal character, 0 a two-byte back
            // reference.
            if (control & (1u << bit)) {
                const char c = bytes[in++];
                out += c;
                window[position] = c;
                position = (position + 1) % kWindow;
                continue;
            }
            if (in + 1 >= bytes.size()) return out;
            const unsigned low = static_cast<unsigned char>(bytes[in]);
            const unsigned high = static_cast<unsigned char>(bytes[in + 1]);
            in += 2;
            // The high nibble of the second byte supplies bits 8 to 11 of the slot, the low nibble
            // the length less 3: bytes 0xF0 0xF1 copy 4 characters from slot 4080.
            std::size_t from = low | (high & 0xF0u) << 4;
            const std::size_t length = (high & 0x0Fu) + 3;
            // Copying one character at a time lets a reference overlap its own output: starting
            // one slot behind position, it repeats the last character.
            for (std::size_t k = 0; k < length && out.size() < expandedLength; ++k) {
                const char c = window[from];
                from = (from + 1) % kWindow;
                out += c;
                window[position] = c;
                position = (position + 1) % kWindow;
            }
        }
    }
    return out;
}

std::optional<std::string> readExpanded(const std::filesystem::path& path, std::size_t limit) {
    const WholeFile file = readWholeFile(path);
    if (!file.failure.empty()) return std::nullopt;
    std::string content = expandSzdd(file.bytes);
    if (content.size() > limit) content.resize(limit);
    return content;
}

}  // namespace ovt::platform

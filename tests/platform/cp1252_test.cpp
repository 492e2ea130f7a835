/*
 * Tests the conversion between Windows-1252 bytes and Unicode, for single characters and for whole
 * UTF-8 texts. Each byte value has a character, so going to UTF-8 and back loses nothing. The
 * other direction can fail, and utf8ToCp1252 then writes a question mark and counts it in
 * unmapped.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/utf8.h"

namespace ovt::platform {
namespace {

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
    for (int byte = 0; byte < 256; ++byte) {
        // Built by length, so that byte 0 also makes a one-character string.
        const std::string one(1, static_cast<char>(byte));
        const std::string utf8 = cp1252ToUtf8(one);
        std::size_t at = 0;
        const std::optional<char32_t> decoded = nextCodePoint(utf8, at);
        ASSERT_TRUE(decoded) << byte;
        // One byte must give exactly one character, with nothing left over after it.
        EXPECT_EQ(at, utf8.size()) << byte;
        EXPECT_EQ(*decoded, cp1252ToUnicode(static_cast<unsigned char>(byte))) << byte;
        const Cp1252Text back = utf8ToCp1252(utf8);
        EXPECT_EQ(back.bytes, one) << byte;
        EXPECT_EQ(back.unmapped, 0u) << byte;
    }
}

TEST(Cp1252, BytesMapToTheirWindowsCharacters) {
    struct Case {
        unsigned char byte;
        char32_t character;
    };
    const Case cases[] = {
        {0x41, U'A'},     {0x7F, 0x7F},     {0x80, 0x20AC}, {0x82, 0x201A}, {0x85, 0x2026},
        {0x8A, 0x0160},   {0x8C, 0x0152},   {0x91, 0x2018}, {0x92, 0x2019}, {0x96, 0x2013},
        {0x99, 0x2122},   {0x9C, 0x0153},   {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xC9, 0x00C9},
        {0xE9, 0x00E9},   {0xFF, 0x00FF},
        // the five bytes Windows-1252 leaves undefined stand for C1 controls
        {0x81, 0x0081},   {0x8D, 0x008D},   {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp1252ToUnicode(c.byte), c.character) << int(c.byte);
        EXPECT_EQ(unicodeToCp1252(c.character), c.byte) << int(c.byte);
    }
}

TEST(Cp1252, ConvertsWholeTexts) {
    // The literal is split because the hex escape would otherwise take the following e as another
    // digit.
    EXPECT_EQ(cp1252ToUtf8("Ann\xE9" "e \x80"), "Année €");
    const Cp1252Text back = utf8ToCp1252("Année €");
    EXPECT_EQ(back.bytes, "Ann\xE9" "e \x80");
    EXPECT_EQ(back.unmapped, 0u);
}

// A valid character without a byte counts once however long its UTF-8 form is, so four bytes can
// give a single '?'. Malformed input counts byte by byte: C0 AF gives 2 and ED A0 80 gives 3.
TEST(Cp1252, CharactersWithoutAByteBecomeQuestionMarksAndAreCounted) {
    struct Case {
        const char* what;
        std::string utf8;
        std::string bytes;
        std::size_t unmapped;
    };
    const Case cases[] = {
        {"C1 control whose byte holds the euro", "\xC2\x80", "?", 1},
        {"Latin extended letter", "a\xC4\x80" "b", "a?b", 1},
        {"CJK character", "\xE4\xB8\xAD", "?", 1},
        {"character beyond the BMP", "\xF0\x9F\x98\x80", "?", 1},
        {"stray continuation byte", "\x80x", "?x", 1},
        {"cut sequence", "x\xC3", "x?", 1},
        {"overlong form", "\xC0\xAF", "??", 2},
        {"encoded surrogate", "\xED\xA0\x80", "???", 3},
    };
    for (const Case& c : cases) {
        const Cp1252Text out = utf8ToCp1252(c.utf8);
        EXPECT_EQ(out.bytes, c.bytes) << c.what;
        EXPECT_EQ(out.unmapped, c.unmapped) << c.what;
    }
}

}  // namespace
}  // namespace ovt::platform

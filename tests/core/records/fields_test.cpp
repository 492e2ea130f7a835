/*
 * Checks the building blocks of the records, namely packed numbers, one-based arrays and
 * fixed-length texts, all through one 35-byte sample struct.
 */
#include "core/records/fields.h"

#include <gtest/gtest.h>

#include <cstring>

namespace ovt {
namespace {

struct Sample {
    I2 a;
    R4 b;
    Array<I4, 3, 2> m;
    Chars<5> t;
};
static_assert(sizeof(Sample) == 2 + 4 + 24 + 5, "fields pack without padding");
static_assert(offsetof(Sample, b) == 2);

TEST(RecordFields, StoreLittleEndianBytesAtOddOffsets) {
    Sample s{};
    s.a = -2;
    s.b = 1.5f;
    unsigned char raw[sizeof(Sample)];
    std::memcpy(raw, &s, sizeof s);
    EXPECT_EQ(raw[0], 0xFE);
    EXPECT_EQ(raw[1], 0xFF);
    // The real starts at byte 2, not a multiple of four, so its bytes are copied out instead of
    // being read through a float pointer.
    float b;
    std::memcpy(&b, raw + 2, 4);
    EXPECT_EQ(b, 1.5f);
    s.b *= 2.0f;
    s.a += 5;
    EXPECT_EQ(s.b, 3.0f);
    EXPECT_EQ(s.a, 3);
}

// Element (i, j) of the 3 by 2 array is v[(i - 1) + 3 * (j - 1)], so (3, 2) reads v[5].
TEST(RecordFields, ArraysAreOneBasedFirstIndexFastest) {
    Sample s{};
    for (int k = 0; k < 6; ++k) s.m.v[k] = k;
    EXPECT_EQ(s.m(1, 1), 0);
    EXPECT_EQ(s.m(3, 1), 2);
    EXPECT_EQ(s.m(1, 2), 3);
    EXPECT_EQ(s.m(3, 2), 5);
}

TEST(RecordFields, TextsAreBlankPaddedAndCut) {
    Sample s{};
    s.t.assign("ab");
    EXPECT_EQ(s.t.view(), "ab   ");
    s.t.assign("abcdefg");
    EXPECT_EQ(s.t.view(), "abcde");
    s.t.assign(std::string_view{});  // no characters at all: a null data pointer
    EXPECT_EQ(s.t.view(), "     ");
    constexpr auto shipped = chars<8>("9.33");
    EXPECT_EQ(shipped.view(), "9.33    ");
}

}  // namespace
}  // namespace ovt

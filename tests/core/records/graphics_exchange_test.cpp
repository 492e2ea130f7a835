/*
 * Checks a character table that stores codes 1 to 127 one byte below their own number, and the
 * fixed bytes of a few number and text fields.
 */
#include "core/records/graphics_exchange.h"

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::expectWritesLand;
using testing::textAt;

TEST(GraphicsExchange, CharacterTableHoldsCodeKAtByteKMinusOne) {
    AsciitcRecord text{};
    for (int code = 1; code <= 127; ++code) text.charTable(code) = static_cast<char>(code);
    // Code 65, the letter A in ASCII, is at byte 64.
    EXPECT_EQ(textAt(text, 64, 2), "AB");
    EXPECT_EQ(textAt(text, 126, 1), "\x7f");
}

TEST(GraphicsExchange, PrimitiveFieldsLandWhereTheHostReadsThem) {
    AsciitRecord words{};
    expectWritesLand<I4>(words, {
        {"GRXMAX", &words.GRXMAX, 0},
        {"GRCHRH", &words.GRCHRH, 12},
        {"GRY", &words.GRY, 20},
    });
    AsciitcRecord text{};
    expectWritesLand<Chars<72>>(text, {{"GRTEXT", &text.GRTEXT, 128}});
}

}  // namespace
}  // namespace ovt

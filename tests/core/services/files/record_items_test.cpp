/*
 * Writes items of several types into a byte buffer with ItemWriter, compares the buffer with the
 * expected bytes, and reads it back with ItemReader. Calls on both are chained, and the gets must
 * follow the order of the puts, since the buffer holds only the values and nothing that tells them
 * apart. The reader keeps its status through a chain, so one check at the end covers all of it.
 */
#include "core/services/files/record_items.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "core/records/fields.h"
#include "file_test_support.h"

namespace ovt {
namespace {

using testing::textOf;

struct Composed {
    I2 count;
    R4 value;
    Chars<5> tag;
    Array<I2, 2, 2> table;
};

TEST(RecordItems, FollowEachOtherLittleEndianWithoutPadding) {
    Composed c{};
    c.count = 800;
    c.value = 1.5f;
    c.tag.assign("9.33");
    for (int k = 0; k < 4; ++k) c.table.v[k] = static_cast<int16_t>(k + 1);
    const int32_t plain = -2;
    const std::array<std::byte, 2> raw = {std::byte{0xAB}, std::byte{0xCD}};

    ItemWriter out;
    out.put(c.count).put(c.value).put(c.tag).put(c.table).put(plain).raw(raw);

    // The lengths are passed because a plain literal would end at its first zero byte. 800 is
    // 0x0320, hence 20 03, and 1.5f is 0x3FC00000, hence 00 00 C0 3F.
    const std::string expected = std::string("\x20\x03", 2) + std::string("\x00\x00\xC0\x3F", 4) +
                                 "9.33 " + std::string("\x01\x00\x02\x00\x03\x00\x04\x00", 8) +
                                 "\xFE\xFF\xFF\xFF" + "\xAB\xCD";
    EXPECT_EQ(textOf(out.bytes()), expected);

    Composed back{};
    int32_t plainBack = 0;
    std::array<std::byte, 2> rawBack{};
    ItemReader in(out.bytes());
    in.get(back.count).get(back.value).get(back.tag).get(back.table).get(plainBack).raw(rawBack);
    ASSERT_EQ(in.status(), kIoOk);
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(std::memcmp(&back, &c, sizeof c), 0);
    EXPECT_EQ(plainBack, -2);
    EXPECT_EQ(rawBack, raw);
}

TEST(RecordItems, WholeRecordsAndRunsOfFieldsAreTheirBytes) {
    Composed c{};
    c.tag.assign("ab");
    std::array<I4, 3> run = {1, 2, 3};
    ItemWriter out;
    out.put(c).put(std::span<const I4>(run));
    // The 12 is three I4 of four bytes each; no element count is stored with the run.
    EXPECT_EQ(out.bytes().size(), sizeof(Composed) + 12);
    EXPECT_EQ(itemBytes(c), sizeof(Composed));
    EXPECT_EQ(itemBytes(std::span<I4>(run)), 12u);

    std::array<I4, 3> back{};
    ItemReader in(out.bytes());
    in.skip(sizeof(Composed)).get(std::span<I4>(back));
    ASSERT_EQ(in.status(), kIoOk);
    EXPECT_EQ(back[2], 3);
}

TEST(RecordItems, AReadPastTheEndFailsAndLeavesEveryLaterItemAlone) {
    ItemWriter out;
    out.put(int16_t{5}).put(int16_t{6});
    ItemReader in(out.bytes());
    I2 first = 0;
    I4 tooWide = 9;
    I2 after = 9;
    // The buffer holds four bytes: first takes two, tooWide needs four and finds two, and after
    // would fit but must keep its 9.
    in.get(first).get(tooWide).get(after);
    EXPECT_EQ(in.status(), kIoRecordTooShort);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(tooWide, 9);
    EXPECT_EQ(after, 9) << "the two bytes left are not taken after a failure";

    ItemReader skipping(out.bytes());
    skipping.skip(5);
    EXPECT_EQ(skipping.status(), kIoRecordTooShort);
}

}  // namespace
}  // namespace ovt

// The display list of a host without a window, fed through exchange
// records as the core fills them: what it answers on open, what empties the
// page, what it records, and its text listing.
#include "platform/graphics/display_list.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace ovt::platform {
namespace {

class DisplayListTest : public ::testing::Test {
protected:
    // Words 4 and 5 carry the position and word 6 the text length. The copy stops at 80 bytes
    // because the text starts at byte 128 of a 208-byte record; word 6 still gives the full
    // length.
    void send(int32_t mode, int32_t x = 0, int32_t y = 0, const std::string& text = "") {
        setWord(4, x);
        setWord(5, y);
        setWord(6, static_cast<int32_t>(text.size()));
        std::memcpy(textRecord.data() + 128, text.data(), std::min<std::size_t>(text.size(), 80));
        list.receive(mode);
    }
    void setWord(int k, int32_t value) { std::memcpy(words.data() + 4 * k, &value, 4); }
    int32_t word(int k) const {
        int32_t value = 0;
        std::memcpy(&value, words.data() + 4 * k, 4);
        return value;
    }

    std::array<unsigned char, 32> words{};
    std::array<unsigned char, 208> textRecord{};
    // Declared after the two arrays whose addresses it takes, so that they are initialised first.
    DisplayList list{{words.data(), textRecord.data()}, {9, 16}};
};

TEST_F(DisplayListTest, OpenReportsTheScreenAndTheOwnersCell) {
    list.receive(GR_OPEN);
    EXPECT_EQ(word(0), 1023);
    EXPECT_EQ(word(1), 780);
    EXPECT_EQ(word(2), 9);
    EXPECT_EQ(word(3), 16);
    EXPECT_TRUE(list.page().primitives.empty());
}

TEST_F(DisplayListTest, RecordsModesTwoToNineAsSentAndEmptiesOnResetAndErase) {
    send(GR_MOVE, 5, 6);
    send(GR_RESET);
    EXPECT_TRUE(list.page().primitives.empty());
    // Reset drops the move from the page, but the pen position it set carries over as the start of
    // the new one.
    EXPECT_EQ(list.page().startPen.x, 5);
    send(GR_DRAW, -40, 2000);
    send(GR_POINT, 1, 2);
    send(GR_FLUSH, -999);
    send(GR_BELL);
    send(GR_TEXT, 3, 4, "say \"hi\"\x07");
    send(GR_VTEXT, 7, 8, "\xE9t\xE9");
    // Modes above nine leave no line in the listing.
    send(10);
    send(12);
    EXPECT_EQ(pageListing(list.page()),
              "draw -40 2000\n"
              "point 1 2\n"
              "flush\n"
              "bell\n"
              "text 3 4 9 \"say \\\"hi\\\"\\x07\"\n"
              "vtext 7 8 3 \"\xC3\xA9t\xC3\xA9\"\n");
    // Unlike reset, erase stays on the page as its first entry. The start pen is the draw's -40:
    // the later point at 1 and the texts at 3 and 7 have not moved it.
    send(GR_ERASE);
    EXPECT_EQ(pageListing(list.page()), "erase\n");
    EXPECT_EQ(list.page().startPen.x, -40);
}

TEST_F(DisplayListTest, ATextKeepsAtMostTheTextField) {
    send(GR_TEXT, 0, 0, std::string(80, 'x'));
    ASSERT_EQ(list.page().primitives.size(), 1u);
    EXPECT_EQ(list.page().primitives[0].text, std::string(72, 'x'));
    // A negative length gives an empty text, even though the x's still lie in the record.
    setWord(6, -5);
    list.receive(GR_TEXT);
    EXPECT_EQ(list.page().primitives[1].text, "");
}

}  // namespace
}  // namespace ovt::platform

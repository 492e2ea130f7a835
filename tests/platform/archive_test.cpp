/*
 * Checks the binary archive by comparing written bytes with fixed layouts and by reading them
 * back. ArchiveWriter gathers numbers, texts and objects in one buffer, and ArchiveReader takes
 * them out in the same order, building objects through a factory registered under their class
 * name. Classes and objects are numbered as they appear, so a repeated object is stored as a short
 * reference. Bad input shows in failed(), which the last test provokes with cut and invalid data.
 */
#include "platform/archive.h"

#include <gtest/gtest.h>

namespace ovt::platform {
namespace {

// Writes a four-byte float and then a length-prefixed text. The data carries no field names, so
// load must read in the order store writes.
struct Block : ArchiveObject {
    float price = 0;
    std::string name;
    std::string className() const override { return "CFuelCostData"; }
    void store(ArchiveWriter& out) const override {
        out.f32(price);
        out.text(name);
    }
    void load(ArchiveReader& in) override {
        price = in.f32();
        name = in.text();
    }
};

// The reader reads the bytes in place: they must outlive it.
ArchiveReader readerOf(const std::vector<uint8_t>& bytes) {
    ArchiveReader in(bytes);
    // The name must equal what className returns, or stored blocks would count as an unknown
    // class. The 0 is the schema accepted for it.
    in.addClass("CFuelCostData", 0, [] { return std::make_unique<Block>(); });
    return in;
}

// Up to 254 characters the length is one byte. A 255 announces sixteen bits, and 0xFFFF there
// announces thirty-two: 65533 still fits the middle form, 65534 is the first to take the long one.
TEST(Archive, TextLengthPrefixesAtTheirLimits) {
    const struct {
        size_t length;
        std::vector<uint8_t> prefix;
    } cases[] = {
        {0, {0}},
        {254, {254}},
        {255, {255, 255, 0}},
        {65533, {255, 0xFD, 0xFF}},
        {65534, {255, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0}},
    };
    for (const auto& c : cases) {
        ArchiveWriter out;
        const std::string text(c.length, 'x');
        out.text(text);
        const std::vector<uint8_t>& bytes = out.bytes();
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.length;
        ArchiveReader in(bytes);
        EXPECT_EQ(in.text(), text);
        EXPECT_TRUE(in.atEnd());
        EXPECT_FALSE(in.failed());
    }
}

TEST(Archive, NumbersAreLittleEndian) {
    ArchiveWriter out;
    out.i16(-2);
    out.i32(0x01020304);
    out.f32(1.0f);
    out.f64(-2.0);
    // 1.0f is 0x3F800000 and so ends in 80 3F; -2.0 is seven zero bytes and then C0.
    EXPECT_EQ(out.bytes(), (std::vector<uint8_t>{0xFE, 0xFF, 4, 3, 2, 1, 0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0xC0}));
    ArchiveReader in(out.bytes());
    EXPECT_EQ(in.i16(), -2);
    EXPECT_EQ(in.i32(), 0x01020304);
    EXPECT_EQ(in.f32(), 1.0f);
    EXPECT_EQ(in.f64(), -2.0);
}

TEST(Archive, ObjectsCarryClassTagsAndReferences) {
    Block first, second;
    first.price = 1.5f;
    first.name = "Oil";
    second.name = "Gas";
    ArchiveWriter out;
    out.object(&first);
    out.object(&second);
    out.object(&first);
    out.object(nullptr);
    const std::vector<uint8_t> head{0xFF, 0xFF, 0, 0, 13, 0};
    const std::vector<uint8_t>& bytes = out.bytes();
    ASSERT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
    EXPECT_EQ(std::string(bytes.begin() + 6, bytes.begin() + 19), "CFuelCostData");
    // The first 19 bytes are tag, schema, name length and name; then come four of price, one
    // length byte and the three letters of Oil, so the second object starts at 27.
    const size_t secondAt = 19 + 4 + 1 + 3;
    EXPECT_EQ(bytes[secondAt], 0x01);
    EXPECT_EQ(bytes[secondAt + 1], 0x80);  // the class's index with the class bit: 0x8001
    // Classes and objects share one numbering: the class took 1, so the first object is 2.
    const size_t againAt = secondAt + 2 + 4 + 1 + 3;
    EXPECT_EQ(bytes[againAt], 2);  // the first object's own index
    EXPECT_EQ(bytes[againAt + 1], 0);

    ArchiveReader in = readerOf(bytes);
    auto* a = dynamic_cast<Block*>(in.object());
    auto* b = dynamic_cast<Block*>(in.object());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name, "Oil");
    EXPECT_EQ(a->price, 1.5f);
    EXPECT_EQ(b->name, "Gas");
    // A reference gives back the very same object, not an equal copy.
    EXPECT_EQ(in.object(), a);
    EXPECT_EQ(in.object(), nullptr);
    EXPECT_FALSE(in.failed());
    EXPECT_TRUE(in.atEnd());
}

TEST(Archive, TruncatedOrForeignInputIsRefused) {
    Block block;
    // 300 characters need the three-byte length prefix, so some cuts fall inside it.
    block.name = std::string(300, 'y');
    ArchiveWriter out;
    out.u32(2);
    out.object(&block);
    out.object(&block);
    const std::vector<uint8_t> whole = out.bytes();
    // The full length is left out because it would succeed; the longest cut is one byte short and
    // breaks the closing reference.
    for (size_t size = 0; size < whole.size(); ++size) {
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(size));
        ArchiveReader in = readerOf(cut);
        const uint32_t n = in.count(2);
        for (uint32_t i = 0; i < n; ++i) in.object();
        EXPECT_TRUE(in.failed()) << size;
    }
    const std::vector<std::vector<uint8_t>> foreign = {
        {0xFF, 0xFF, 0, 0, 3, 0, 'A', 'B', 'C'},   // an unknown class
        {0xFF, 0xFF, 1, 0, 13, 0},                // a schema this reader does not know (name cut)
        {0x01, 0x80},                             // a class index never defined
        {0x05, 0x00},                             // an object index never defined
        {0xFF, 0xFF, 0, 0, 0xFF, 0xFF},           // a name longer than what remains
        {0x10, 0, 0, 0},                          // a count of 16 with nothing after
    };
    for (const auto& bytes : foreign) {
        ArchiveReader in = readerOf(bytes);
        // Size picks the call: the count is the one four-byte entry, and another entry of that
        // size would be read as a count too.
        if (bytes.size() == 4) in.count(1);
        else EXPECT_EQ(in.object(), nullptr);
        EXPECT_TRUE(in.failed());
    }
}

}  // namespace
}  // namespace ovt::platform

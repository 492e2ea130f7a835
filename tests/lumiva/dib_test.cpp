/*
 * Writes small bitmap files, loads them as CDib and checks the header, colour table, bits and
 * image that come out. The helper builds the files from the sizes and counts in each case, so the
 * values CDib fills in can be told from those the file had. A file that is not a bitmap or cannot
 * be read must leave an object without a header.
 */
#include "app/lumiva/dib.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/temporary_folder.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::lumiva {
namespace {

// A bitmap file: the file header, a 40-byte info header, the colour table
// and the bits.
std::string bitmapFile(int width, int height, int bits, uint32_t coloursUsed, uint32_t sizeImage, int tableColours) {
    BitmapInfoHeader h{};
    h.biSize = 40;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<uint16_t>(bits);
    h.biSizeImage = sizeImage;
    h.biClrUsed = coloursUsed;
    // Rows are padded to whole groups of 4 bytes: 4 pixels of 24 bits are 96 bits and take 12
    // bytes, while 2 pixels are 48 bits and take 8.
    const int rowBytes = ((width * bits + 31) / 32) * 4;
    // Past the signature the 14-byte file header is all zero, so CDib cannot find the bits from an
    // offset given there.
    std::string file = "BM" + std::string(12, '\0');
    file.append(reinterpret_cast<const char*>(&h), sizeof h);
    for (int k = 0; k < tableColours; ++k) file += std::string("\x40\x80\xC0\0", 4);
    file += std::string(std::size_t(rowBytes * height), '\x11');
    return file;
}

struct DibCase {
    const char* name;
    int width, height, bits;
    uint32_t coloursUsed, sizeImage;
    int tableColours;
    uint32_t numColours, clrUsedAfter, sizeImageAfter;
    std::ptrdiff_t bitsOffset;
};

TEST(BitmapFile, ColourTableBitsAndSizes) {
    // The bits follow the 40-byte header and 4 bytes per colour, so 256 colours give 40 + 1024 and
    // 10 give 40 + 40 = 80.
    const DibCase cases[] = {
        {"24 bits have no colour table", 4, 2, 24, 0, 24, 0, 0, 0, 24, 40},
        {"8 bits without a count get 256 colours", 4, 2, 8, 0, 8, 256, 256, 256, 8, 40 + 1024},
        {"4 bits with 10 colours keep them", 4, 2, 4, 10, 8, 10, 10, 10, 8, 80},
        {"a zero image size is width times height", 100, 50, 24, 0, 0, 0, 0, 0, 5000, 40},
    };
    for (const DibCase& c : cases) {
        testing::TemporaryFolder folder;
        const CDib dib(folder.write("p.bmp", bitmapFile(c.width, c.height, c.bits, c.coloursUsed, c.sizeImage,
                                                        c.tableColours)));
        ASSERT_NE(dib.GetHeader(), nullptr) << c.name;
        EXPECT_EQ(dib.GetNumColors(), c.numColours) << c.name;
        EXPECT_EQ(dib.GetHeader()->biClrUsed, c.clrUsedAfter) << c.name;
        EXPECT_EQ(dib.GetHeader()->biSizeImage, c.sizeImageAfter) << c.name;
        EXPECT_EQ(dib.GetBits() - dib.GetBitmapInfo(), c.bitsOffset) << c.name;
        EXPECT_EQ(dib.GetColourTable() - dib.GetBitmapInfo(), 40) << c.name;
        // biSizeImage lies at byte 20 of the header and is read here from the raw block, to check
        // that as well as GetHeader.
        uint32_t stored = 0;
        std::memcpy(&stored, dib.GetBitmapInfo() + 20, 4);
        EXPECT_EQ(stored, c.sizeImageAfter) << c.name << ": the block's header holds the size too";
    }
}

TEST(BitmapFile, TheImageDrawsAtItsSize) {
    testing::TemporaryFolder folder;
    const CDib dib(folder.write("p.bmp", bitmapFile(4, 2, 24, 0, 24, 0)));
    const QImage image = dib.toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(4, 2));
    // Every byte of the bits is 0x11, so the colour holds whatever the order of rows or channels.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0x11, 0x11, 0x11));
}

TEST(BitmapFile, AFileWithoutTheSignatureIsEmptyAndSaysSo) {
    testing::TemporaryFolder folder;
    testing::ScriptedMessageBoxes boxes;
    const CDib dib(folder.write("p.bmp", "GIF89a and more"));
    EXPECT_EQ(dib.GetHeader(), nullptr);
    EXPECT_EQ(dib.GetBits(), nullptr);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Not a bitmap file");
    EXPECT_EQ(CDib(folder / "missing.bmp").GetHeader(), nullptr);
    EXPECT_EQ(boxes.shown().size(), 1u) << "a file that cannot be read shows nothing";
}

}  // namespace
}  // namespace ovt::lumiva

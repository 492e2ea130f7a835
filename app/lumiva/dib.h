// A device-independent bitmap file (.BMP) read into one block: the bitmap
// information (header, then the colour table) followed by the pixel bits,
// the whole file but its 14-byte file header. A file that does not begin
// with "BM" shows "Not a bitmap file" and leaves the object empty, as does
// a file that cannot be read or is shorter than its headers.
#pragma once

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ovt::lumiva {

// The bitmap header's fields, little-endian in the block.
struct BitmapInfoHeader {
    uint32_t biSize;
    int32_t biWidth;
    int32_t biHeight;
    uint16_t biPlanes;
    uint16_t biBitCount;
    uint32_t biCompression;
    uint32_t biSizeImage;
    int32_t biXPelsPerMeter;
    int32_t biYPelsPerMeter;
    uint32_t biClrUsed;
    uint32_t biClrImportant;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

class CDib {
public:
    explicit CDib(const std::filesystem::path& path) { Load(path); }

    // Null after a failed load.
    const BitmapInfoHeader* GetHeader() const { return block_.empty() ? nullptr : &header_; }
    const uint8_t* GetBitmapInfo() const { return block_.empty() ? nullptr : block_.data(); }
    const uint8_t* GetColourTable() const { return block_.empty() ? nullptr : block_.data() + header_.biSize; }
    const uint8_t* GetBits() const { return block_.empty() ? nullptr : block_.data() + bitsOffset_; }
    uint32_t GetNumColors() const;
    // The stored image size, else width times height.
    uint32_t GetImageSize() const;
    // The bitmap as an image to draw; null after a failed load or when the
    // bits cannot be decoded.
    QImage toImage() const;

private:
    void Load(const std::filesystem::path& path);
    void writeHeader();

    std::vector<uint8_t> block_;
    BitmapInfoHeader header_{};
    std::size_t bitsOffset_ = 0;
};

}  // namespace ovt::lumiva

/*
 * Reads a .BMP file into memory and hands it on as a QImage. Load checks the file in steps and
 * moves the data into block_ only at the end, so an empty block_ marks a failed load for toImage
 * and the pointer accessors. writeHeader then copies the completed size and colour count into the
 * block, and toImage puts a new file header in front of it for Qt to decode.
 */
#include "app/lumiva/dib.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/message_box.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr uint16_t kSignature = 0x4D42;  // "BM"

template <typename T>
void put(std::vector<uint8_t>& bytes, std::size_t at, T value) {
    // Lowest byte first, whatever the machine: 0x4D42 is written as 0x42, 0x4D, the letters B and
    // M.
    for (std::size_t k = 0; k < sizeof(T); ++k) bytes[at + k] = static_cast<uint8_t>(uint64_t(value) >> (8 * k));
}

}  // namespace

uint32_t CDib::GetNumColors() const {
    if (header_.biClrUsed != 0) return header_.biClrUsed;
    if (header_.biBitCount <= 8) return 1u << header_.biBitCount;
    return 0;
}

uint32_t CDib::GetImageSize() const {
    if (header_.biSizeImage != 0) return header_.biSizeImage;
    return static_cast<uint32_t>(header_.biWidth) * static_cast<uint32_t>(header_.biHeight);
}

void CDib::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return;
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (bytes.size() < 2 || (bytes[0] | bytes[1] << 8) != kSignature) {
        ui::showFrameworkMessage(QStringLiteral("Not a bitmap file"), platform::kButtonsOk);
        return;
    }
    if (bytes.size() < kFileHeaderSize + sizeof(BitmapInfoHeader)) return;
    std::vector<uint8_t> block(bytes.begin() + kFileHeaderSize, bytes.end());
    std::memcpy(&header_, block.data(), sizeof header_);
    if (header_.biSize < sizeof(BitmapInfoHeader) || header_.biSize > block.size()) return;
    header_.biSizeImage = GetImageSize();
    const uint32_t colours = GetNumColors();
    if (header_.biClrUsed == 0) header_.biClrUsed = colours;
    // A colour table entry takes 4 bytes: a 40-byte header with 256 colours puts the pixels at 40
    // + 1024 = 1064.
    bitsOffset_ = header_.biSize + 4u * std::size_t(colours);
    if (bitsOffset_ > block.size()) return;
    block_ = std::move(block);
    writeHeader();
}

void CDib::writeHeader() {
    // 20 and 32 are the byte offsets of biSizeImage and biClrUsed in BitmapInfoHeader and must
    // follow its layout.
    put(block_, 20, header_.biSizeImage);
    put(block_, 32, header_.biClrUsed);
}

QImage CDib::toImage() const {
    if (block_.empty()) return {};
    std::vector<uint8_t> file(kFileHeaderSize + block_.size());
    put(file, 0, kSignature);
    put(file, 2, static_cast<uint32_t>(file.size()));
    put(file, 10, static_cast<uint32_t>(kFileHeaderSize + bitsOffset_));
    std::memcpy(file.data() + kFileHeaderSize, block_.data(), block_.size());
    return QImage::fromData(file.data(), static_cast<int>(file.size()), "BMP");
}

}  // namespace ovt::lumiva

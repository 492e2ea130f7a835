/*
 * Checks the file name record in two ways: the contents the library starts with, taken from a copy
 * of the global FILNAM, and the byte positions of its one-based tables, on a fresh record. Both
 * read raw bytes through textAt. Blanks and NULs are compared as different bytes, so a field
 * filled with the wrong one fails.
 */
#include "core/records/filnam.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::textAt;

const FilnamRecord shippedFilnam = FILNAM;  // taken before any test runs

std::string nuls(std::size_t n) { return std::string(n, '\0'); }
// The text must not be longer than n: the subtraction is unsigned and would wrap to a huge count.
std::string padded(const std::string& text, std::size_t n) {
    return text + std::string(n - text.size(), ' ');
}

struct ShippedText {
    const char* field;
    std::size_t byte;
    // A std::string keeps embedded NULs, and its length also sets how many bytes are compared.
    std::string bytes;
};

TEST(FilnamRecord, ShipsBlanksNulsAndTheDefaultNames) {
    // The rows follow one another without a gap from byte 0 up to 14424. AltPath, for example,
    // starts at 12160 and takes 3 * 256 = 768 bytes, so IMPPTH starts at 12928.
    const ShippedText table[] = {
        {"FILTXT", 0, nuls(8320)},
        {"LSTHSE..CFGPTH before AltPath", 8320, nuls(12160 - 8320)},
        {"AltPath(1..3)", 12160, padded("", 768)},
        {"IMPPTH", 12928, padded("", 256)},
        {"CFGPTH", 13184, padded("", 256)},
        {"path field 13440", 13440, padded("", 256)},
        {"USECTY", 13696, padded("", 20)},
        {"USEPRV", 13716, padded("", 20)},
        {"STRDIR", 13736, nuls(256)},
        {"CURFIL", 13992, nuls(192)},
        {"OSNAME", 14184, padded("MsDos", 8)},
        {"PRGNAM", 14192, nuls(32)},
        {"OVTFIL(1)", 14224, padded("PARAM8.DAT", 32)},
        {"OVTFIL(2)", 14256, padded("WTH910.DIR", 32)},
        {"OVTFIL(3)", 14288, padded("FuelLib.FLC", 32)},
        {"OVTFIL(4)", 14320, padded("WTH910.DAT", 32)},
        {"OVTFIL(5)", 14352, padded("Orv7.00", 32)},
        {"OVTFIL(6)", 14384, padded("", 32)},
        {"VERNUM", 14416, std::string("9.33 ") + nuls(3)},
    };
    for (const auto& row : table) {
        EXPECT_EQ(textAt(shippedFilnam, row.byte, row.bytes.size()), row.bytes) << row.field;
    }
}

TEST(FilnamRecord, TableFieldsAreOneBasedAtTheirBytes) {
    auto filnam = std::make_unique<FilnamRecord>();
    filnam->FILTXT(2).assign("line two");
    filnam->AltPath(3).assign("/house/folder/");
    filnam->CURFIL(4).assign("WTH910.DAT");
    filnam->OVTFIL(6).assign("tag");
    EXPECT_EQ(textAt(*filnam, 64, 8), "line two");
    EXPECT_EQ(textAt(*filnam, 12672, 14), "/house/folder/");
    EXPECT_EQ(textAt(*filnam, 14088, 10), "WTH910.DAT");
    EXPECT_EQ(textAt(*filnam, 14384, 3), "tag");
}

}  // namespace
}  // namespace ovt

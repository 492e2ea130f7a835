#include "core/quickentry/library_record_map.h"

#include <array>
#include <string_view>

namespace ovt::qem {
namespace {

// Model options fed by LibFnd(c, j): basement columns 1 to 3 share one row
// of options, then the crawl space (column 4) and the slab (column 5).
struct FoundationRow {
    int32_t basement, crawlSpace, slab;
};
constexpr std::array<FoundationRow, kLibraryFoundationRows> kFoundationRows{{
    {72, 21, 0},   // wall material; crawl-space wall type
    {69, 22, 0},   // wood-foundation kind; crawl-space wall insulation
    {21, 0, 0},    // interior coverage
    {22, 0, 0},    // interior insulation
    {73, 0, 0},    // exterior coverage
    {74, 0, 0},    // exterior insulation
    {75, 0, 0},    // pony-wall structure
    {76, 53, 53},  // pony-wall insulation; slab option
    {54, 68, 68},  // floor-header choice; skirt
    {52, 52, 52},  // slab coverage
    {51, 51, 51},  // slab insulation
    {0, 71, 0},    // floor above the crawl space
}};

// Used characters of LIBSTR(1..44); the spare codes are 10-character fields.
constexpr std::array<int32_t, kLibraryCodes> kCodeLengths{
    10, 10, 10, 3,  10, 10, 10, 3,  6,  10, 10, 10, 10, 10, 10,  // 1-15
    10, 10, 10, 10, 10, 10, 10, 10, 10,                          // 16-24
    6,  6,  6,  10,                                              // basement walls, crawl-space walls
    10, 10, 10, 10, 10,                                          // spare, pony walls, floor above the crawl space
    10, 10, 10, 10, 10, 10,                                      // spare, floor headers, spare
    5,  5,  5,  5,  5};                                          // slab insulation of columns 1-5

// First characters of the 10-character codes 1 to 19 (1 wall, 2 ceiling,
// 3 and 4 floors).
constexpr std::string_view kFirstCharacters = "221 341  1133333331";

constexpr std::array<int32_t, kCopiedLibraryCodes> kModelCodes{
    1, 2, 3, 13, 14, 15, 0, 16, 5, 0, 18, 12, 8, 9, 0, 0, 23, 24, 25};

}  // namespace

int32_t libraryFoundationOption(int32_t c, int32_t j) {
    if (j < 1 || j > kLibraryFoundationRows) return 0;
    const FoundationRow& row = kFoundationRows[std::size_t(j - 1)];
    if (c >= kFullBasementColumn && c <= kWalkoutColumn) return row.basement;
    if (c == kCrawlSpaceColumn) return row.crawlSpace;
    if (c == kSlabColumn) return row.slab;
    return 0;
}

int32_t libraryCodeLength(int32_t k) {
    return k >= 1 && k <= kLibraryCodes ? kCodeLengths[std::size_t(k - 1)] : 0;
}

char libraryCodeFirstCharacter(int32_t k) {
    return k >= 1 && k <= kCopiedLibraryCodes ? kFirstCharacters[std::size_t(k - 1)] : ' ';
}

int32_t libraryCodeModelCode(int32_t k) {
    return k >= 1 && k <= kCopiedLibraryCodes ? kModelCodes[std::size_t(k - 1)] : 0;
}

}  // namespace ovt::qem

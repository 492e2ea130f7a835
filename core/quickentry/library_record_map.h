// How a default-library record (LIBREC1, LIBREC2) maps onto the quick-entry
// model: the model option each foundation option LibFnd(c, j) feeds, the
// codes LIBSTR(k) with their used lengths, the first character a checked
// code must have, and the model code each is copied to.
#pragma once

#include <cstdint>

namespace ovt::qem {

// Foundation columns c of LibFnd and LibFndRel.
enum LibraryFoundationColumn : int32_t {
    kFullBasementColumn = 1,
    kShallowBasementColumn = 2,
    kWalkoutColumn = 3,
    kCrawlSpaceColumn = 4,
    kSlabColumn = 5,
};
inline constexpr int32_t kLibraryFoundationRows = 12;
inline constexpr int32_t kLibraryCodes = 44;
// LIBSTR(1) to LIBSTR(19) are copied to the model and may be checked.
inline constexpr int32_t kCopiedLibraryCodes = 19;

// The QemOpt element that LibFnd(c, j) feeds, 0 when the row is unused in
// that column.
int32_t libraryFoundationOption(int32_t c, int32_t j);

// The number of characters LIBSTR(k) uses (the rest blank); 0 outside 1..44.
int32_t libraryCodeLength(int32_t k);

// The first character a 10-character LIBSTR(k), k = 1 to 19, must have; a
// blank for the codes of other lengths and outside 1..19.
char libraryCodeFirstCharacter(int32_t k);

// The QemCod element LIBSTR(k), k = 1 to 19, is copied to; 0 for the codes
// that are not copied and outside 1..19.
int32_t libraryCodeModelCode(int32_t k);

// The ceilings' codes, flat and sloped.
inline constexpr int32_t kFlatCeilingLibraryCode = 1, kSlopedCeilingLibraryCode = 2;

// The foundation codes by column.
constexpr int32_t basementWallLibraryCode(int32_t c) { return 24 + c; }  // c = 1..3, 6 characters
inline constexpr int32_t kCrawlSpaceWallLibraryCode = 28;
constexpr int32_t ponyWallLibraryCode(int32_t c) { return 29 + c; }     // c = 1..3
inline constexpr int32_t kCrawlSpaceFloorLibraryCode = 33;
constexpr int32_t floorHeaderLibraryCode(int32_t c) { return 34 + c; }  // c = 1..3
constexpr int32_t slabLibraryCode(int32_t c) { return 39 + c; }         // c = 1..5, 5 characters

}  // namespace ovt::qem

// The house file of the current generation: a plain byte stream ("Binary"
// form of the file layer) of statements without marks or lengths, each
// statement the items of one write, one after the other. The stream has no
// directory: whether a statement is present follows from values an earlier
// statement carried (a count, a letter, a format marker), so a reader
// reproduces the writer's statements in the same order under the same
// conditions (house_items.h lists them).
//
// The file begins with a 5-character tag, the start of the program's version
// text, and the version number 800; both come again in the middle and near
// the end as check points. Statement 32 ends with a check word.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ovt::house {

inline constexpr std::size_t kTagLength = 5;
inline constexpr int16_t kFileVersion = 800;
inline constexpr int16_t kCheckWord = 11895;  // ends statement 32

// Sizes that the layout fixes.
inline constexpr std::size_t kCheckPointBytes = kTagLength + 2;  // statements 1 and 16
inline constexpr std::size_t kHeaderStatementBytes = 1667;        // statement 2
inline constexpr std::size_t kReservedTrailerBytes = 12;          // in statement 51

// The format level the writer stamps into GenDes(63); files below level 4
// are of an earlier revision of the layout.
inline constexpr int16_t kFormatLevel = 4;

// Numbered messages of the failure reports, used as formats.
inline constexpr int32_t kFileNotReadMessage = 1415;      // tag; status, or version and status
inline constexpr int32_t kVersionExpectedMessage = 1416;  // the version number expected
inline constexpr int32_t kFileErrorMessage = 1417;        // tag, error location, status
inline constexpr int32_t kRealRefusedMessage = 1427;      // error location

// Statuses of the house file routines besides the file layer's I/O statuses.
enum HouseFileStatus : int32_t {
    kVersionMismatch = 800,        // a check point carries a version number other than 800
    kOlderFileRefused = -1100,     // a version-7 file outside the import path
    kCountOutOfRange = 6601,       // a count in the file exceeds the table it fills
    kCheckWordWrong = 6602,        // statement 32 does not end with the check word
    kRealNotFinite = 6603,         // a real in the file is a NaN or an infinity
    kMeterRefused = 6604,          // a meter or reading the utility data forms do not take
    kCodeRefused = 6605,           // a component's library code holds a byte no code has
    kChoiceRefused = 6606,         // a quick-entry choice outside the list the house builder offers
    kModelValueRefused = 6607,     // a quick-entry value outside the range of the form that enters it
    kHouseValueRefused = 6608,     // a value of the detailed house beyond what any house has
};

}  // namespace ovt::house

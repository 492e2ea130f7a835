// The construction-code alphabet and how a 10-character assembly code finds
// its layers.
//
// A code character's value is its position in DIGITS ("0".."9", "A".."V")
// less one, or -1 for anything else (lower case included). Position 2 of an
// assembly code tells a library code, expanded into the working slot 32,
// from a code the user defined for the house ("1"), kept in slots
// 1..NumCds of CODAT1/CODAT2.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/records/codat.h"

namespace ovt {

inline constexpr std::string_view kNoAssembly = "0000000000";

using CodeDigits = std::array<int32_t, 10>;  // D1..D10 at [0]..[9]

// The value of one code character, -1 when it is not in DIGITS.
int32_t digitValue(char c);

// The values of the ten characters of an assembly code (missing ones -1).
CodeDigits decodeAssemblyCode(std::string_view code);

// True when position 2 marks a user-defined code.
bool isUserCode(std::string_view code);

// The first slot 1..NumCds (at most 31) holding layers under this name,
// 0 when there is none.
int32_t findUserCodeSlot(std::string_view code);

// The slot holding the layers of a code: 0 for "0000000000"; 32 for a
// library code, after expanding it there (replacing what slot 32 held); the
// user slot of a user code, or 0 when the house has none of that name.
int32_t resolveLayerSlot(std::string_view code);

}  // namespace ovt

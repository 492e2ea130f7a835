// The input fields of the numeric and logical descriptors. Blanks anywhere in
// a numeric field are ignored and an all-blank field reads as 0. Each
// function answers false when the field holds something else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovt::format::detail {

// Iw: an optional sign and digits.
bool readInteger(std::string_view field, int64_t& value);

// Fw.d and Ew.d: an optional sign, digits with an optional decimal point, and
// an optional exponent (E or D with an optional sign, or a sign alone). Without
// a decimal point the last d digits are decimals; without an exponent the
// value is divided by 10**k under scale factor k.
bool readReal(std::string_view field, int32_t decimals, int32_t scale, double& value,
              std::string& scratch);

// Lw: blanks, an optional '.', then T or F in either case; the rest is ignored.
bool readLogical(std::string_view field, bool& value);

}  // namespace ovt::format::detail

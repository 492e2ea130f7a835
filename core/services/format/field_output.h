// The output fields of the data descriptors. Each function fills the whole
// field it is given: the value right-aligned, or asterisks when it does not
// fit. Numbers follow gfortran: correctly rounded, ties to even on the exact
// binary value, a leading zero before the point when there is room, no minus
// sign on a value that rounds to zero, "NaN", "Inf" or "Infinity" for the
// values that are not numbers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ovt::format::detail {

// Iw, or Iw.m with m >= 0: at least m digits, zero-filled (Iw.0 leaves a zero blank).
void putInteger(std::span<char> field, int64_t value, int32_t minDigits);

// Fw.d under scale factor k: the value times 10**k with d decimals.
void putFixed(std::span<char> field, double value, int32_t decimals, int32_t scale,
              std::string& scratch);

// Whether Ew.d can be written under scale factor k (-d < k < d + 2).
bool exponentScaleFits(int32_t decimals, int32_t scale);

// Ew.d under scale factor k (which exponentScaleFits): k <= 0 gives 0.(-k zeros)ddd,
// k > 0 gives k digits before the point; the exponent is E+nn, or +nnn past 99.
void putExponent(std::span<char> field, double value, int32_t decimals, int32_t scale,
                 std::string& scratch);

void putLogical(std::span<char> field, bool value);

// Aw: the leftmost w characters of a longer text, a shorter one after blanks.
void putText(std::span<char> field, std::string_view text);

}  // namespace ovt::format::detail

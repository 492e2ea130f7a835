// Numbers typed into controls: the one parse of whole numbers and reals
// every exchange uses, and their display forms.
//
// At most 30 characters are read. Leading blanks and tabs are skipped; the
// number is read in base 10 (an optional sign; reals in decimal or exponent
// notation); only blanks and tabs may follow. A result of zero is accepted
// only when the first character after the blanks is the digit 0, so -0 and
// .0 are refused. Values that do not fit the type are refused too.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ovt::ui {

std::optional<long> parseWhole(std::string_view text);
std::optional<double> parseReal(std::string_view text);

std::string formatWhole(long value);                   // "%ld"
// A real to `digits` significant digits ("%.*g"), written out without an
// exponent between 1e-9 and 1e15: 1000000, 0.00000025.
std::string formatReal(double value, int digits);
// A real with `decimals` fixed decimals ("%.*f"): 2.50, 12.
std::string formatFixed(double value, int decimals);
inline constexpr int kFloatDigits = 6;
inline constexpr int kDoubleDigits = 15;

}  // namespace ovt::ui

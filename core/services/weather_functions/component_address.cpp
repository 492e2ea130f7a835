/*
 * Splits a component code into the kind of its letter and its number, upper-casing it first and
 * stopping before the digits when the letter is unknown.
 */
#include "core/services/weather_functions/component_address.h"

#include "core/records/ctlchr.h"
#include "core/services/alerts/compose.h"
#include "core/services/format/format.h"
#include "core/services/text_helpers.h"

namespace ovt {

namespace {

constexpr int32_t kComponentLetters = 8;
constexpr int32_t kMaxEntry = 64;

int32_t kindOfLetter(char letter) {
    for (int32_t k = 1; k <= kComponentLetters; ++k) {
        if (CTLCHR.HSTLET(std::size_t(k)) != letter) continue;
        if (k == 4) return 10;
        if (k == 6) return 15;
        return k;
    }
    return 0;
}

}  // namespace

bool CMPADR(Chars<3>& code, int32_t& kind, int32_t& entry) {
    UPCASE(code);
    kind = kindOfLetter(code(1));
    if (kind == 0) return true;
    const std::string_view text = trimmed(code.view());
    if (text.size() == 3) {
        int32_t number = 0;
        // The format skips the letter and reads two digits, so "B12" gives 12; text that cannot be
        // read sets entry to 0.
        if (format::read(text, "(1x,i2)", {number}) != format::kOk) {
            entry = 0;
            return true;
        }
        entry = number;
        // Components are numbered from 1: a number below would index no table.
        return entry < 1 || entry > kMaxEntry;
    }
    // A single digit must be 1 to 9: "M0" is invalid and, like a letter alone, leaves entry
    // untouched.
    if (text.size() == 2 && code(2) >= '1' && code(2) <= '9') {
        entry = code(2) - '0';
        return false;
    }
    return true;
}

}  // namespace ovt

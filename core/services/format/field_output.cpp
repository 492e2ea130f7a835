/*
 * Fills a field of fixed width with a number, a logical or a text, aligned right. The number
 * writers work out their digits and the exact length first; then they either put the pieces from
 * left to right through RightAligned or fill the field with stars. putFixed and putExponent build
 * their digits in the caller's scratch. NaN and infinities leave both by way of putNotANumber.
 */
#include "core/services/format/field_output.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ovt::format::detail {

namespace {

// Writes the pieces of a field right-aligned; their total must fit.
class RightAligned {
public:
    // The start depends on `length` alone, so the puts that follow must add up to exactly that:
    // fewer leave the field's tail unwritten, more run past its end.
    RightAligned(std::span<char> field, std::size_t length)
        : at_(field.data() + field.size() - length) {
        std::fill(field.data(), at_, ' ');
    }
    void put(std::string_view text) { at_ = std::copy(text.begin(), text.end(), at_); }
    void put(char c, std::size_t count = 1) { at_ = std::fill_n(at_, count, c); }

private:
    char* at_;
};

void putStars(std::span<char> field) { std::fill(field.begin(), field.end(), '*'); }

void putWhole(std::span<char> field, std::string_view text) {
    if (text.size() > field.size()) return putStars(field);
    RightAligned(field, text.size()).put(text);
}

// True means the field is already filled and the caller must stop.
bool putNotANumber(std::span<char> field, double value) {
    if (std::isnan(value)) {
        putWhole(field, "NaN");
    } else if (std::isinf(value)) {
        const bool negative = value < 0;
        const std::string_view full = negative ? "-Infinity" : "Infinity";
        // An infinity that does not fit in full is cut to "Inf" or "-Inf"; if that is still too
        // wide, putWhole writes stars.
        putWhole(field, field.size() >= full.size() ? full : full.substr(0, negative ? 4 : 3));
    } else {
        return false;
    }
    return true;
}

std::size_t leadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? digits.size() : first;
}

}  // namespace

void putInteger(std::span<char> field, int64_t value, int32_t minDigits) {
    const bool negative = value < 0;
    // Negated as unsigned, because the smallest int64_t has no positive counterpart.
    const uint64_t magnitude = negative ? ~uint64_t(value) + 1 : uint64_t(value);
    char digits[24];
    std::size_t count =
        std::size_t(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    // Zero with minDigits 0 has no digits at all, which leaves the field blank.
    if (minDigits == 0 && magnitude == 0) count = 0;
    // For -7 with minDigits 3, count is 1, shown 3 and length 4, giving "-007".
    const std::size_t shown = std::max(count, std::size_t(std::max(minDigits, 0)));
    const std::size_t length = shown + (negative ? 1 : 0);
    if (length > field.size()) return putStars(field);
    RightAligned out(field, length);
    if (negative) out.put('-');
    out.put('0', shown - count);
    out.put(std::string_view(digits, count));
}

void putFixed(std::span<char> field, double value, int32_t decimals, int32_t scale,
              std::string& scratch) {
    if (putNotANumber(field, value)) return;
    const std::size_t d = std::size_t(decimals);
    if (d + 1 > field.size()) return putStars(field);

    // digits, read as an integer, are |value| * 10**scale * 10**d rounded:
    // the last d of them are the decimals.
    double magnitude = std::fabs(value);
    // For 1.234 with decimals 2 and scale 1 the precision is 3; the digits are 1234 and the last
    // two are decimals, so the field shows 12.34.
    int precision = decimals + scale;
    // std::to_chars would not round left of the point, so the value is shifted first: 1234 with
    // decimals 1 and scale -3 becomes 12.34, rounds to 12 and shows as 1.2.
    if (precision < 0) {
        magnitude *= std::pow(10.0, precision);
        precision = 0;
    }
    // A finite double has at most 309 digits before the point, so 330 extra characters hold them
    // and the point.
    scratch.resize(std::size_t(precision) + 330);
    char* end = std::to_chars(scratch.data(), scratch.data() + scratch.size(), magnitude,
                              std::chars_format::fixed, precision)
                    .ptr;
    end = std::remove(scratch.data(), end, '.');
    const std::string_view digits(scratch.data(), std::size_t(end - scratch.data()));

    const std::size_t wholeCount = digits.size() > d ? digits.size() - d : 0;
    std::string_view whole = digits.substr(0, wholeCount);
    whole.remove_prefix(leadingZeros(whole));
    const std::string_view fraction = digits.substr(wholeCount);
    // A value that rounds to zero loses its minus: -0.001 with two decimals shows as 0.00.
    const bool negative = std::signbit(value) && leadingZeros(digits) < digits.size();

    std::size_t length = (negative ? 1 : 0) + whole.size() + 1 + d;
    // The zero before the point is dropped when there is no room: 0.5 with two decimals is "0.50"
    // in width 4 and ".50" in width 3. With no decimals it must stay, or the field would show a
    // point and no digit.
    const bool leadingZero = whole.empty() && (length + 1 <= field.size() || d == 0);
    if (leadingZero) ++length;
    if (length > field.size()) return putStars(field);
    RightAligned out(field, length);
    if (negative) out.put('-');
    if (leadingZero) out.put('0');
    out.put(whole);
    out.put('.');
    // A negative scale can give fewer digits than decimals: 5.0 with decimals 3 and scale -2
    // yields "50", and one zero in front makes it .050.
    out.put('0', d - fraction.size());
    out.put(fraction);
}

// putExponent relies on this range. It leaves at least one significant digit and never asks for
// more digits before the point than there are; for decimals 2 it allows scales -1 to 3.
bool exponentScaleFits(int32_t decimals, int32_t scale) {
    return -decimals < scale && scale < decimals + 2;
}

void putExponent(std::span<char> field, double value, int32_t decimals, int32_t scale,
                 std::string& scratch) {
    if (putNotANumber(field, value)) return;
    const std::size_t d = std::size_t(decimals);
    if (d + 5 > field.size()) return putStars(field);

    // The value is 0.digits * 10**exponent; the field shows it as
    // (scale digits).(the rest) * 10**(exponent - scale).
    const std::size_t significant = std::size_t(scale > 0 ? decimals + 1 : decimals + scale);
    const double magnitude = std::fabs(value);
    scratch.resize(significant + 16);
    char* const begin = scratch.data();
    std::size_t digitCount = significant;
    int exponent = 0;
    if (magnitude == 0) {
        std::fill_n(begin, significant, '0');
    } else {
        char* end = std::to_chars(begin, begin + scratch.size(), magnitude,
                                  std::chars_format::scientific, int(significant) - 1)
                        .ptr;
        char* mark = std::find(begin, end, 'e');
        // std::from_chars takes a minus but no plus, so a plus is stepped over.
        std::from_chars(mark + 1 + (mark[1] == '+'), end, exponent);
        // The text has one digit before the point, but the digits are read here as 0.digits, so
        // the exponent goes up by one.
        ++exponent;
        digitCount = std::size_t(std::remove(begin, mark, '.') - begin);
    }
    const std::string_view digits(begin, digitCount);

    const int shown = magnitude == 0 ? 0 : exponent - scale;
    if (std::abs(shown) > 999) return putStars(field);
    char exponentText[8];
    char* e = exponentText;
    // The exponent part takes four characters in each case: 5 gives E+05, 12 gives E+12, and 123
    // gives +123, where the E makes way for the third digit.
    if (std::abs(shown) <= 99) *e++ = 'E';
    *e++ = shown < 0 ? '-' : '+';
    if (std::abs(shown) <= 9) *e++ = '0';
    e = std::to_chars(e, exponentText + sizeof exponentText, std::abs(shown)).ptr;
    const std::string_view exponentPart(exponentText, std::size_t(e - exponentText));

    const bool negative = std::signbit(value) && magnitude != 0;
    const std::size_t before = std::size_t(std::max(scale, 0));
    const std::size_t zeros = std::size_t(std::max(-scale, 0));
    std::size_t length = (negative ? 1 : 0) + digits.size() + 1 + zeros + exponentPart.size();
    const bool leadingZero = scale <= 0 && length + 1 <= field.size();
    if (leadingZero) ++length;
    if (length > field.size()) return putStars(field);
    RightAligned out(field, length);
    if (negative) out.put('-');
    if (leadingZero) out.put('0');
    out.put(digits.substr(0, before));
    out.put('.');
    out.put('0', zeros);
    out.put(digits.substr(before));
    out.put(exponentPart);
}

void putLogical(std::span<char> field, bool value) { putWhole(field, value ? "T" : "F"); }

// The text is cut to the width first, so a long one loses its end instead of turning into stars.
void putText(std::span<char> field, std::string_view text) {
    putWhole(field, text.substr(0, field.size()));
}

}  // namespace ovt::format::detail

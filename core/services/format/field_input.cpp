/*
 * Turns the characters of one input field into an integer, a real or a logical. The numeric
 * readers go through Characters and refuse a field with anything left over after the number.
 * readReal collects the digits and a power of ten apart, then joins them into one text for
 * std::from_chars, so the value is rounded only once. A reader that answers false leaves `value`
 * as it was.
 */
#include "core/services/format/field_input.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace ovt::format::detail {

namespace {

// Reads a field's characters with its blanks skipped.
class Characters {
public:
    explicit Characters(std::string_view field) : field_(field) {}

    char peek() {
        while (at_ < field_.size() && field_[at_] == ' ') ++at_;
        return at_ < field_.size() ? field_[at_] : '\0';
    }
    // Call peek first: it moves past the blanks, so that this step drops the character it showed
    // and not a blank.
    void take() { ++at_; }
    bool atEnd() { return peek() == '\0'; }

    // An optional sign; true for '-'.
    bool sign(bool& present) {
        const char c = peek();
        present = c == '+' || c == '-';
        if (present) take();
        return c == '-';
    }

private:
    std::string_view field_;
    std::size_t at_ = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents beyond this already make any finite field overflow or underflow.
constexpr int64_t kExponentClamp = 100000;

}  // namespace

bool readInteger(std::string_view field, int64_t& value) {
    Characters in(field);
    bool hasSign = false;
    const bool negative = in.sign(hasSign);
    // The negative range reaches one further, to a magnitude of 2**63.
    const uint64_t limit = uint64_t(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
    uint64_t magnitude = 0;
    bool anyDigit = false;
    while (isDigit(in.peek())) {
        const unsigned digit = unsigned(in.peek() - '0');
        // Tested before multiplying, so the magnitude cannot wrap. For a positive field,
        // 922337203685477580 may still take a 7 but not an 8.
        if (magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
        anyDigit = true;
        in.take();
    }
    // A lone sign is refused, while an all-blank field passes with magnitude 0.
    if (!in.atEnd() || (hasSign && !anyDigit)) return false;
    value = negative ? int64_t(~magnitude + 1) : int64_t(magnitude);
    return true;
}

bool readReal(std::string_view field, int32_t decimals, int32_t scale, double& value,
              std::string& scratch) {
    Characters in(field);
    bool hasSign = false;
    const bool negative = in.sign(hasSign);

    // The significant digits go to scratch, without leading zeros.
    scratch.clear();
    bool anyDigit = false;
    bool point = false;
    int64_t fractionDigits = 0;
    for (;;) {
        const char c = in.peek();
        if (isDigit(c)) {
            anyDigit = true;
            // Zeros that scratch leaves out are counted here too: "0.05" keeps the digit 5 with
            // two fraction digits, hence 5e-2.
            if (point) ++fractionDigits;
            if (c != '0' || !scratch.empty()) scratch += c;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        in.take();
    }

    bool hasExponent = false;
    const char marker = in.peek();
    if (marker == 'e' || marker == 'E' || marker == 'd' || marker == 'D') {
        hasExponent = true;
        in.take();
    }
    bool exponentSigned = false;
    const bool exponentNegative = in.sign(exponentSigned);
    // A sign alone starts an exponent, so "1+5" reads as 1E5.
    hasExponent = hasExponent || exponentSigned;
    int64_t exponent = 0;
    bool exponentDigits = false;
    while (isDigit(in.peek())) {
        // Further digits are taken but no longer added, so a long exponent cannot overflow.
        if (exponent < kExponentClamp) exponent = exponent * 10 + (in.peek() - '0');
        exponentDigits = true;
        in.take();
    }
    if (!in.atEnd() || (hasExponent && (!exponentDigits || !anyDigit))) return false;
    if (scratch.empty()) {
        value = 0.0;
        return true;
    }

    // With decimals 2 and scale 1, "1234" gets power -2 - 1 = -3 and reads as 1.234. "12.5E1" has
    // its own point and exponent, so it gets 1 - 1 = 0 and reads as 125.
    const int64_t power = (exponentNegative ? -exponent : exponent) -
                          (point ? fractionDigits : decimals) - (hasExponent ? 0 : scale);
    const int64_t digitCount = int64_t(scratch.size());
    char powerText[24];
    scratch += 'e';
    scratch.append(powerText, std::to_chars(powerText, powerText + sizeof powerText, power).ptr);
    double magnitude = 0.0;
    const auto [end, error] =
        std::from_chars(scratch.data(), scratch.data() + scratch.size(), magnitude);
    // The first digit is not zero, so the magnitude is at least 10**(power + digitCount - 1); a
    // positive sum therefore means overflow, not underflow.
    if (error == std::errc::result_out_of_range) {
        // Too small for a double reads as 0; too large is not a number we can hold.
        if (power + digitCount > 0) return false;
        magnitude = 0.0;
    } else if (error != std::errc() || end != scratch.data() + scratch.size()) {
        return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

bool readLogical(std::string_view field, bool& value) {
    const std::size_t at = field.find_first_not_of(' ');
    // Unlike a numeric field, a blank one is refused.
    if (at == std::string_view::npos) return false;
    const std::size_t letter = at + (field[at] == '.' ? 1 : 0);
    if (letter >= field.size()) return false;
    const char c = field[letter];
    if (c == 't' || c == 'T' || c == 'f' || c == 'F') {
        value = c == 't' || c == 'T';
        return true;
    }
    return false;
}

}  // namespace ovt::format::detail

#include "platform/ui/number_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <type_traits>

namespace ovt::ui {
namespace {

constexpr size_t kMostCharacters = 30;
// Magnitudes a real is written out for, without an exponent; others (and
// zero) take the exponent form where it is shorter.
constexpr double kSmallestWrittenOut = 1e-9, kLargestWrittenOut = 1e15;

bool blank(char c) { return c == ' ' || c == '\t'; }

// The text between the leading and trailing blanks; nothing when a
// character other than a blank follows the number.
template <typename T>
std::optional<T> parse(std::string_view text) {
    text = text.substr(0, kMostCharacters);
    size_t i = 0;
    while (i < text.size() && blank(text[i])) ++i;
    if (i == text.size()) return std::nullopt;
    const char first = text[i];
    size_t start = i;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        start = ++i;
    }
    if (start == text.size() || text[start] == '+' || text[start] == '-') return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    std::from_chars_result result{};
    if constexpr (std::is_floating_point_v<T>) {
        // Decimal or exponent notation only: no "inf", "nan" or hexadecimal.
        const char c = text[start];
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.')) return std::nullopt;
        result = std::from_chars(text.data() + start, end, value, std::chars_format::general);
    } else {
        result = std::from_chars(text.data() + start, end, value, 10);
    }
    if (result.ec != std::errc()) return std::nullopt;
    for (const char* p = result.ptr; p != end; ++p)
        if (!blank(*p)) return std::nullopt;
    if (negative) value = -value;
    if (value == T{} && first != '0') return std::nullopt;
    return value;
}

}  // namespace

std::optional<long> parseWhole(std::string_view text) { return parse<long>(text); }

std::optional<double> parseReal(std::string_view text) {
    std::optional<double> v = parse<double>(text);
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::string formatWhole(long value) { return std::to_string(value); }

std::string formatReal(double value, int digits) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    const double size = std::fabs(value);
    if (size < kSmallestWrittenOut || size >= kLargestWrittenOut) return buffer;
    // Written out with the decimals the significant digits need, never in
    // exponent notation: 1000000, not 1e+06; 0.00000025, not 2.5e-07.
    const int exponent = static_cast<int>(std::floor(std::log10(size)));
    std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, digits - 1 - exponent), value);
    std::string text = buffer;
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

std::string formatFixed(double value, int decimals) {
    char buffer[400];
    constexpr int kMostDecimals = 20;  // the largest double and these fit the buffer
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, kMostDecimals), value);
    return buffer;
}

}  // namespace ovt::ui

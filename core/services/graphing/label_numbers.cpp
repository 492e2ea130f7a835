// Tick label numbers as fields of character codes, one code per element,
// written from the right end of the field: integers, fixed-point and
// exponent forms, and powers of ten as texts in five styles (also the axis
// multiplier). Elements are counted from 1 in the comments, as the callers
// address them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/settings.h"
#include "core/services/integer_part.h"

namespace {

using ovt::integerPart;
using ovt::graphing::kDecimals;
using ovt::graphing::kDataKind;
using ovt::graphing::kPowerStyle;

constexpr int32_t kZero = 48;
constexpr int32_t kMinus = 45;
constexpr int32_t kPlus = 43;
constexpr int32_t kPoint = 46;
constexpr int32_t kLetterE = 69;
constexpr int32_t kOverflow = 42;  // "*": digits that do not fit
constexpr int32_t kSeparator = -1;  // between "10" and its exponent
constexpr int32_t kMaxDecimals = 25;
constexpr float kNoValue = 1e-30f;

// Offsets j in an axis section.

constexpr int32_t kLinearKind = 1;
constexpr int32_t kLogarithmicKind = 2;

enum PowerStyle : int32_t { kLetters = 2, kWords = 3, kDigits = 4 };
constexpr int32_t kShortestWordsField = 18;

// The truncation of |v| + 0.00005 with the sign of v.
int32_t nearInteger(float v) { return integerPart(std::copysign(std::fabs(v) + 0.00005f, v)); }

// Element k (from 1) of a field of `width` elements, when it lies in it.
void put(int32_t* field, int32_t width, int32_t k, int32_t code) {
    if (k >= 1 && k <= width) field[k - 1] = code;
}

void appendText(std::vector<int32_t>& codes, std::string_view text) {
    for (char c : text) codes.push_back(static_cast<unsigned char>(c));
}

// 10 to the power q in the general form: "X" (not on a logarithmic axis),
// "10", and unless q is 1 the separator, the sign and the exponent digits
// ("*" beyond two digits).
std::vector<int32_t> generalPower(int32_t q, bool logarithmic) {
    std::vector<int32_t> codes;
    if (!logarithmic) appendText(codes, "X");
    appendText(codes, "10");
    if (q == 1) return codes;
    codes.push_back(kSeparator);
    if (q < 0) codes.push_back(kMinus);
    const int64_t a = q < 0 ? -static_cast<int64_t>(q) : q;
    if (a > 99) {
        codes.push_back(kOverflow);
    } else {
        if (a >= 10) codes.push_back(kZero + static_cast<int32_t>(a / 10));
        codes.push_back(kZero + static_cast<int32_t>(a % 10));
    }
    return codes;
}

// The words of 10 to the power a (1..6), the final S dropped on a
// logarithmic axis; none for other powers.
std::string_view powerWords(int32_t a, bool logarithmic) {
    static constexpr std::string_view kPlural[] = {"TENS",          "HUNDREDS",          "THOUSANDS",
                                                   "TEN THOUSANDS", "HUNDRED THOUSANDS", "MILLIONS"};
    if (a < 1 || a > 6) return {};
    std::string_view words = kPlural[a - 1];
    if (logarithmic) words.remove_suffix(1);
    return words;
}

std::vector<int32_t> powerText(int32_t q, int32_t style, bool logarithmic, int32_t end) {
    const int32_t a = q < 0 ? (q == INT32_MIN ? INT32_MAX : -q) : q;
    std::vector<int32_t> codes;
    if (a > 9) return generalPower(q, logarithmic);
    if (a == 0) {
        appendText(codes, "1");
        return codes;
    }
    switch (style) {
        case kDigits:
            appendText(codes, "1");
            codes.insert(codes.end(), static_cast<std::size_t>(a), kZero);
            return codes;
        case kWords:
            if (end >= kShortestWordsField && !powerWords(a, logarithmic).empty()) {
                appendText(codes, powerWords(a, logarithmic));
                return codes;
            }
            return generalPower(q, logarithmic);
        case kLetters:
            if (a % 3 == 0) {
                codes.insert(codes.end(), static_cast<std::size_t>(a / 3), 'M');
                appendText(codes, "'S");
                return codes;
            }
            return generalPower(q, logarithmic);
        default: return generalPower(q, logarithmic);
    }
}

}  // namespace

void AGDIGS(const float& value, const int32_t& width, int32_t* field, const int32_t& fill) {
    int32_t k = width;
    const float a = std::fabs(value);
    if (a >= kNoValue) {
        double i = std::trunc(static_cast<double>(a + 0.001f));
        int32_t digits = 0;
        for (double j = i; j >= 1.0; j = std::trunc(j / 10.0)) ++digits;
        if (digits > width) {
            // An integer part wider than its field: the field shows "*".
            std::fill_n(field, std::max(width, 0), kOverflow);
            return;
        }
        for (; i >= 1.0; i = std::trunc(i / 10.0)) field[--k] = kZero + static_cast<int32_t>(std::fmod(i, 10.0));
        if (k < 1) return;
        field[--k] = value < 0.0f ? kMinus : fill;
    } else if (k >= 1) {
        field[--k] = kZero;
    }
    std::fill_n(field, std::max(k, 0), fill);
}

void AGFMTF(const float& value, const int32_t& width, int32_t& decimals, int32_t* field, const int32_t& fill) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    // A label that is no number shows as one that does not fit.
    if (!std::isfinite(value)) {
        std::fill_n(field, std::max(width, 0), kOverflow);
        return;
    }
    const float half = 0.5f * std::pow(10.0f, static_cast<float>(-decimals));
    const float ip = std::copysign(std::trunc(std::fabs(value) + half), value);
    const float frac = std::fabs(value - ip) * std::pow(10.0f, static_cast<float>(decimals)) + 0.5f;
    const int32_t pt = width - decimals;
    if (pt - 1 > 0) AGDIGS(ip, pt - 1, field, fill);
    if (std::fabs(ip) < 1.0f && value < 0.0f && pt - 2 > 0) field[pt - 3] = kMinus;
    put(field, width, pt, kPoint);
    if (decimals > 0 && pt >= 0) AGDIGS(frac, decimals, field + pt, kZero);
}

void AGEXPO(const float& value, const int32_t& width, const int32_t& decimals, int32_t& exponent) {
    const int64_t digits = integerPart(std::log10(std::fabs(value)) + 1.000005f);
    exponent = static_cast<int32_t>(
        std::clamp<int64_t>(digits - (static_cast<int64_t>(width) - decimals - 6), INT32_MIN, INT32_MAX));
}

void AGFMTE(const float& value, const int32_t& width, int32_t& decimals, int32_t* field, const int32_t& fill) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    if (!std::isfinite(value) || value == 0.0f) {
        AGFMTF(value, width, decimals, field, fill);
        return;
    }
    int32_t e = 0;
    AGEXPO(value, width, decimals, e);
    const float mantissa = value * std::pow(10.0f, static_cast<float>(-e));
    AGFMTF(mantissa, width - 4, decimals, field, fill);
    put(field, width, width - 3, kLetterE);
    put(field, width, width - 2, e < 0 ? kMinus : kPlus);
    if (width >= 2) AGDIGS(static_cast<float>(std::abs(e)), 2, field + width - 2, kZero);
}

void AGFMTR(const float& value, const int32_t& width, int32_t& decimals, int32_t* field, const int32_t& fill) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    const int32_t lim = width - decimals - 1 - (value < 0.0f ? 1 : 0);
    if (std::fabs(value) < std::pow(10.0f, static_cast<float>(lim))) {
        AGFMTF(value, width, decimals, field, fill);
    } else {
        AGFMTE(value, width, decimals, field, fill);
    }
}

void AGPOWT(const int32_t& axis, const int32_t& power, int32_t* field, const int32_t& width, const int32_t& fill) {
    using ovt::graphing::axisWord;
    const int32_t style = integerPart(axisWord(axis, kPowerStyle));
    const bool logarithmic = integerPart(axisWord(axis, kDataKind)) == kLogarithmicKind;
    const std::vector<int32_t> text = powerText(power, style, logarithmic, width);
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length; ++i) put(field, width, width - length + 1 + i, text[i]);
    std::fill_n(field, std::max(width - length, 0), fill);
}

void AGLNUM(const float& value, const int32_t& width, const int32_t& axis, int32_t* field, const int32_t& fill) {
    using ovt::graphing::axisWord;
    const int32_t kind = integerPart(axisWord(axis, kDataKind));
    int32_t decimals = integerPart(axisWord(axis, kDecimals));
    if (kind == kLogarithmicKind) {
        AGPOWT(axis, nearInteger(value), field, width, fill);
    } else if (decimals == 0 || kind != kLinearKind) {
        AGDIGS(value, width, field, fill);
    } else {
        AGFMTR(value, width, decimals, field, fill);
    }
}

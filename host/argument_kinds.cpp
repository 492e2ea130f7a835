#include "host/argument_kinds.h"

#include <charconv>
#include <cmath>

#include "core/include/ovtcore.h"
#include "host/file_reasons.h"

namespace ovt::host {
namespace {

constexpr std::size_t kConstructionCodeLength = 10;
constexpr std::size_t kWindowCodeLength = 6;
constexpr std::string_view kConstructionTypes = "1234";
constexpr char kUserCodeMark = '1';  // position 2 of a code the house defines

// Every character of `code` is one of the code alphabet (digits, then
// letters A to V).
bool inCodeAlphabet(std::string_view code) {
    return code.find_first_not_of(CTLCHR.DIGITS.view()) == std::string_view::npos;
}

// A library code is expanded digit by digit, so it has all ten of the
// alphabet; a user code of the house is found by its name, which may be
// shorter.
bool isConstructionCode(std::string_view code) {
    if (code.empty() || code.size() > kConstructionCodeLength ||
        kConstructionTypes.find(code[0]) == std::string_view::npos) {
        return false;
    }
    const bool userCode = code.size() >= 2 && code[1] == kUserCodeMark;
    return userCode || (code.size() == kConstructionCodeLength && inCodeAlphabet(code));
}

// The largest component of one house: within a square kilometre.
constexpr float kLargestArea = 1e6f;     // m2
constexpr float kLongestLength = 1e3f;   // m
constexpr float kMillimetresPerMetre = 1e3f;

bool sizeWithin(std::string_view word, float largest) {
    const std::optional<float> value = finiteNumber(word);
    return value && *value > 0.0f && *value <= largest;
}

bool isWindowCode(std::string_view code) { return !code.empty() && code.size() <= kWindowCodeLength; }

bool isOfKind(ArgumentKind kind, std::string_view word) {
    switch (kind) {
        case ArgumentKind::Word:
        case ArgumentKind::FileToWrite:
        case ArgumentKind::FileToRead: return true;
        case ArgumentKind::ConstructionCode: return isConstructionCode(word);
        case ArgumentKind::WindowCode: return isWindowCode(word);
        case ArgumentKind::Number: return finiteNumber(word).has_value();
        case ArgumentKind::Area: return sizeWithin(word, kLargestArea);
        case ArgumentKind::Length: return sizeWithin(word, kLongestLength);
        case ArgumentKind::Millimetres: return sizeWithin(word, kLongestLength * kMillimetresPerMetre);
        case ArgumentKind::WholeNumber: return wholeNumber(word).has_value();
    }
    return false;
}

}  // namespace

std::optional<float> finiteNumber(std::string_view word) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int32_t> wholeNumber(std::string_view word) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::string refusal(std::string_view command, const Parameter& parameter, std::string_view word,
                    const std::filesystem::path& file) {
    if (parameter.kind == ArgumentKind::FileToRead) {
        const std::string reason = whyUnreadable(file);
        return reason.empty() ? std::string() : std::string(parameter.meaning) + " " + file.string() + ": " + reason;
    }
    if (isOfKind(parameter.kind, word)) return {};
    return std::string(command) + " needs " + std::string(parameter.meaning) + ", not " + std::string(word);
}

}  // namespace ovt::host

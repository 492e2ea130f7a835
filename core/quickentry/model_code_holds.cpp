/*
 * Tests construction code fields character by character against the code alphabet, either one
 * field given by a host or the model's own in list order, and words the refusal of the first that
 * fails.
 */
#include "core/quickentry/model_code_holds.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/codes/code_alphabet.h"
#include "core/records/qem002.h"

namespace ovt::qem {
namespace {

// The code without the blanks or NULs that fill its field after it.
std::string_view used(std::string_view field) {
    // The length 2 is given because a C string would end at the NUL and leave it out of the set.
    // Only trailing fill goes; a blank inside the code stays.
    const std::size_t end = field.find_last_not_of(std::string_view(" \0", 2));
    return end == std::string_view::npos ? std::string_view() : field.substr(0, end + 1);
}

std::string shown(std::string_view code) {
    std::string text(code);
    // The cast keeps bytes from 0x80 up, negative where char is signed, from counting as control
    // bytes.
    std::replace_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
    return text;
}

}  // namespace

bool codeFieldHolds(std::string_view field) {
    const std::string_view code = used(field);
    if (code.empty() || isUserCode(code)) return true;
    return std::all_of(code.begin(), code.end(), [](char c) { return digitValue(c) >= 0; });
}

std::optional<std::string> codeOutsideAlphabet(int32_t element, std::string_view field) {
    const bool construction = std::find(kModelConstructionCodes.begin(), kModelConstructionCodes.end(), element) !=
                              kModelConstructionCodes.end();
    if (!construction || codeFieldHolds(field)) return std::nullopt;
    return "QemCod(" + std::to_string(element) + ") \"" + shown(used(field)) + "\"";
}

std::optional<std::string> modelCodeOutsideAlphabet() {
    for (const int32_t n : kModelConstructionCodes)
        if (std::optional<std::string> named = codeOutsideAlphabet(n, QEM002.QemCod(n).view())) return named;
    return std::nullopt;
}

std::string codeRefusal(const std::string& named) {
    return "the construction code " + named + " holds a character that is not a code character (0-9, A-V)";
}

}  // namespace ovt::qem

int32_t OvtQuickCodeRefusal(const int32_t& element, const char* code, char* text) {
    constexpr std::size_t kCodeWidth = 10;
    const std::optional<std::string> named = ovt::qem::codeOutsideAlphabet(element, std::string_view(code, kCodeWidth));
    std::string reason = named ? ovt::qem::codeRefusal(*named) : std::string();
    // Pads with blanks or cuts to exactly 256 characters; no NUL ends the text, so the host must
    // go by the length.
    reason.resize(kCodeRefusalSize, ' ');
    std::copy(reason.begin(), reason.end(), text);
    return named ? 1 : 0;
}

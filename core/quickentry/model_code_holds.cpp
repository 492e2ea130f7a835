#include "core/quickentry/model_code_holds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "core/codes/code_alphabet.h"
#include "core/records/qem002.h"

namespace ovt::qem {
namespace {

// The model's construction codes: the ceilings, walls, foundation walls,
// floors, headers, lintels and slab insulation the pages and the library
// defaults enter. QemCod(5) and (7) are window codes, QemCod(6) the
// argument slot of the core's operations.
constexpr std::array<int32_t, 20> kConstructionCodes{1,  2,  3,  4,  8,  9,  10, 11, 12, 13,
                                                     14, 15, 16, 17, 18, 23, 24, 25, 27, 28};

// The code without the blanks or NULs that fill its field after it.
std::string_view used(std::string_view field) {
    const std::size_t end = field.find_last_not_of(std::string_view(" \0", 2));
    return end == std::string_view::npos ? std::string_view() : field.substr(0, end + 1);
}

bool holds(std::string_view code) {
    if (code.empty() || isUserCode(code)) return true;
    return std::all_of(code.begin(), code.end(), [](char c) { return digitValue(c) >= 0; });
}

std::string shown(std::string_view code) {
    std::string text(code);
    std::replace_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
    return text;
}

}  // namespace

std::optional<std::string> modelCodeOutsideAlphabet() {
    for (const int32_t n : kConstructionCodes) {
        const std::string_view code = used(QEM002.QemCod(n).view());
        if (holds(code)) continue;
        return "QemCod(" + std::to_string(n) + ") \"" + shown(code) + "\"";
    }
    return std::nullopt;
}

}  // namespace ovt::qem

#include "core/quickentry/window_code.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/records/qem001.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt {
namespace {

constexpr int32_t kEnvelopeFrameChoice = 19;  // QemOpt(19) frame, QemOpt(20) glazing
constexpr int32_t kOptions = 256;
constexpr std::size_t kCodeLength = 6;

// Digits 1 to 4 of glazing index g = 1..12: glazings, coating, fill, spacer.
constexpr std::array<std::string_view, 4> kGlazingDigits{"122222222333", "000000033033", "000200014114",
                                                         "020000000000"};
// Digit 6 of frame index f = 1..5.
constexpr std::string_view kFrameDigits = "22460";
constexpr int32_t kGlazingWithOwnType = 7;  // first pass: window type 3 instead of 2

// The index of choice `choice` into a table of `size` entries: choice - 1,
// at least 1, at most the table's last entry.
std::size_t tableIndex(int32_t choice, std::size_t size, std::string_view table) {
    const int32_t index = std::max(choice - 1, 1);
    if (std::size_t(index) <= size) return std::size_t(index);
    ROUTSTR(composeLine("(3a,i5,a,i3)", {"BLDCOD ", table, " choice", choice, " beyond the table; taken as",
                                         int32_t(size + 1)}));
    return size;
}

void writeCode(std::span<char> code, std::string_view digits) {
    std::fill(code.begin(), code.end(), ' ');
    std::copy_n(digits.begin(), std::min(digits.size(), code.size()), code.begin());
}

}  // namespace

void BLDCOD(int32_t operation, int32_t argument, std::span<char> code) {
    const int64_t n = argument < -1 ? -int64_t(argument) : kEnvelopeFrameChoice;
    if ((operation != 1 && operation != 2) || n >= kOptions) {
        ROUTSTR(composeLine("(a,2i6)", {"BLDCOD not done: operation, argument", operation, argument}));
        return;
    }
    const std::size_t g = tableIndex(QEM001.QemOpt(n + 1), kGlazingDigits[0].size(), "glazing");
    const std::size_t f = tableIndex(QEM001.QemOpt(n), kFrameDigits.size(), "frame");
    std::array<char, kCodeLength> digits{};
    for (std::size_t d = 0; d < kGlazingDigits.size(); ++d) digits[d] = kGlazingDigits[d][g - 1];
    digits[4] = operation == 1 ? (g == kGlazingWithOwnType ? '3' : '2') : '0';
    digits[5] = kFrameDigits[f - 1];
    writeCode(code, std::string_view(digits.data(), digits.size()));
}

}  // namespace ovt

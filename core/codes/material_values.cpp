#include "core/codes/material_values.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/codes/code_alphabet.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt {
namespace {

// Resistivities in RSI per mm, group by group (MATRES); the unused rest of
// the 128 entries is 0, which ends the table. These are the core's shipped
// material values.
constexpr std::array<float, 128> kMATRES = [] {
    constexpr float used[] = {
        // A1: sheathing and board products
        0.00173f, 0.0062f, 0.00866f, 0.0095f, 0.0087f, 0.0165f, 0.015f, 0.011f, 0.0085f,
        // A2: masonry, concrete and siding
        0.00076f, 0.00113f, 0.00151f, 0.00058f, 0.0013f, 0.0069f, 0.000975f, 0.00075f,
        0.001357f, 0.001105f, 0.002857f, 0.002684f, 0.00693f, 0.00071f, 0.00069f, 0.00058f,
        // A3: air spaces of a wall, a ceiling and a floor
        0.01417f, 0.0125f, 0.015f,
        // A4: exterior finishes
        0.007f, 0.009473f, 0.010909f, 0.0107f, 0.011f, 0.032f, 0.025f,
        // A5: interior finishes and logs
        0.0005f, 0.00125f, 0.02882f, 0.01779f, 0.00467f, 0.00056f, 0.00632f, 0.003f, 0.00018f,
        0.0081f, 0.0081f, 0.0062f,
        // B1: batts
        0.0217f, 0.02f, 0.02f, 0.0236f, 0.027f, 0.023f, 0.02764f, 0.0243f, 0.0243f, 0.02126f,
        0.0243f, 0.0243f, 0.0217f, 0.02642f, 0.025f, 0.0236f, 0.02324f,
        // B2: loose fills
        0.01832f, 0.0186f, 0.0237f, 0.0253f, 0.0144f, 0.0231f, 0.0169f, 0.0085f, 0.01005f, 0.017f,
        // B3: boards
        0.0305f, 0.03f, 0.0257f, 0.0277f, 0.0347f, 0.0409f, 0.0305f, 0.0194f, 0.0182f, 0.0257f,
        // B4: sprayed foams
        0.0409f, 0.02215f, 0.02615f, 0.0201f, 0.02496f,
        // C1: wood
        0.00585f, 0.00585f, 0.0061f, 0.0063f, 0.00655f, 0.0085f, 0.009f,
    };
    std::array<float, 128> table{};
    for (std::size_t n = 0; n < std::size(used); ++n) table[n] = used[n];
    return table;
}();

// Offset of the group letter A, B, C (MATLET) and the entry before the
// first of each group 1..10 (MATGRP).
constexpr std::array<int32_t, 3> kMATLET{0, 5, 9};
constexpr std::array<int32_t, 10> kMATGRP{0, 9, 25, 28, 35, 47, 64, 74, 84, 89};
// Thickness of the masonry units "MLA26".."MLA2C", mm (MATBLK).
constexpr std::array<float, 7> kMATBLK{200.0f, 300.0f, 140.0f, 190.0f, 140.0f, 190.0f, 254.0f};

int32_t usedEntries() {
    static const int32_t count = [] {
        int32_t n = 0;
        while (n < static_cast<int32_t>(kMATRES.size()) && kMATRES[static_cast<std::size_t>(n)] >= 1.0e-6f) ++n;
        ROUTSTR(composeLine("(a,i5)", {" Max # of Material Codes =", n}));
        return n;
    }();
    return count;
}

}  // namespace

float materialResistivity(std::string_view code, float& thickness) {
    const int32_t used = usedEntries();
    std::string padded(code.substr(0, 8));
    padded.resize(8, ' ');
    int32_t n = 0;
    const bool prefix = padded.compare(0, 2, "ML") == 0;
    const int32_t letter = padded[2] - 'A' + 1;
    if (prefix && letter >= 1 && letter <= 3) {
        // A group digit that is not a digit, or 0, would select a group of
        // another letter; such codes are unknown.
        const int32_t groupDigit = digitValue(padded[3]);
        const int32_t group = groupDigit >= 1 ? kMATLET[static_cast<std::size_t>(letter - 1)] + groupDigit : 0;
        if (group >= 1 && group <= 10) {
            const int32_t item = digitValue(padded[4]) + 1;  // 0 when not in DIGITS
            n = item >= 1 ? kMATGRP[static_cast<std::size_t>(group - 1)] + item : 0;
            if (n >= 1 && n <= used) {
                if (letter == 1 && groupDigit == 2 && item >= 7 && item <= 13) {
                    thickness = kMATBLK[static_cast<std::size_t>(item - 7)];
                }
                return kMATRES[static_cast<std::size_t>(n - 1)];
            }
        }
    }
    ROUTSTR(composeLine("(a,a,i5)", {" Material Code ?? =", padded, n}));
    return kUnknownResistivity;
}

float materialResistivity(std::string_view code) {
    float unused = 0.0f;
    return materialResistivity(code, unused);
}

}  // namespace ovt

void MLVAL(char* code8, float* value, float* thickness) {
    *value = ovt::materialResistivity(std::string_view(code8, 8), *thickness);
}

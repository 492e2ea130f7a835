#include <gtest/gtest.h>

#include <string>

#include "construction_fixture.h"
#include "core/codes/code_alphabet.h"
#include "core/codes/material_values.h"

namespace ovt {
namespace {

using CodeGrammar = testing::ConstructionCodesTest;

TEST(CodeAlphabet, CharactersOutsideTheAlphabetAreMinusOne) {
    EXPECT_EQ(digitValue('0'), 0);
    EXPECT_EQ(digitValue('9'), 9);
    EXPECT_EQ(digitValue('A'), 10);
    EXPECT_EQ(digitValue('V'), 31);
    for (const char c : {'a', 'v', 'W', ' ', '\0', '-'}) EXPECT_EQ(digitValue(c), -1) << int(c);
    const CodeDigits d = decodeAssemblyCode("1a2 V00000");
    EXPECT_EQ(d[1], -1);
    EXPECT_EQ(d[3], -1);
    EXPECT_EQ(d[4], 31);
}

TEST_F(CodeGrammar, NoAssemblyHasNoSlotAndALibraryCodeOverwritesSlot32) {
    EXPECT_EQ(resolveLayerSlot("0000000000"), 0);
    EXPECT_EQ(resolveLayerSlot("1211230140"), kWorkingSlot);
    EXPECT_EQ(CODAT1.NumLay()(32), 5);
    EXPECT_EQ(resolveLayerSlot("1000000000"), kWorkingSlot);
    EXPECT_EQ(CODAT1.NumLay()(32), 1);  // a framing layer from list 399 only
    EXPECT_EQ(CODAT2.uCodID(32, 2, 1).view(), "        ");
}

TEST_F(CodeGrammar, AUserCodeIsLookedUpNeverExpanded) {
    CODAT1.NumLay()(32) = int16_t{0};
    userCode(3, "1121100000", 2);
    EXPECT_EQ(resolveLayerSlot("1121100000"), 3);
    EXPECT_EQ(CODAT1.NumLay()(32), 0);
    EXPECT_EQ(resolveLayerSlot("1121100001"), 0);
    CODAT1.NumLay()(3) = int16_t{0};  // an empty slot is no code
    EXPECT_EQ(resolveLayerSlot("1121100000"), 0);
    CODAT1.NumCds() = 200;  // a count from a damaged file stops below the working slot
    EXPECT_EQ(findUserCodeSlot("1121100000"), 0);
}

struct MaterialCase {
    const char* code;
    float resistivity;
    float thickness;  // after the call; 7.0 is the value passed
};

TEST(MaterialValues, TheTableAnswersByGroupAndItem) {
    const MaterialCase cases[] = {
        {"MLA10   ", 0.00173f, 7.0f},   // index 1
        {"MLC16   ", 0.009f, 7.0f},     // index 96, the last entry
        {"MLA19   ", 0.00076f, 7.0f},   // past A1: A2 item 0
        {"MLA26   ", 0.000975f, 200.0f},
        {"MLA2C   ", 0.00693f, 254.0f},
        {"MLA2D   ", 0.00071f, 7.0f},
        {"MLB44   ", 0.02496f, 7.0f},
        {"MLA31   ", 0.0125f, 7.0f},
        {"MLC17   ", kUnknownResistivity, 7.0f},  // index 97
        {"MLD10   ", kUnknownResistivity, 7.0f},  // letter
        {"MLC20   ", kUnknownResistivity, 7.0f},  // group 11
        {"mla10   ", kUnknownResistivity, 7.0f},
        {"UserDef ", kUnknownResistivity, 7.0f},
        {"        ", kUnknownResistivity, 7.0f},
        {"MLB0A   ", kUnknownResistivity, 7.0f},  // group digit 0 would be group A5
        {"MLA2    ", kUnknownResistivity, 7.0f},  // no item character
    };
    for (const MaterialCase& c : cases) {
        float value = -1.0f, thickness = 7.0f;
        std::string code = c.code;
        MLVAL(code.data(), &value, &thickness);
        EXPECT_FLOAT_EQ(value, c.resistivity) << c.code;
        EXPECT_FLOAT_EQ(thickness, c.thickness) << c.code;
    }
}

}  // namespace
}  // namespace ovt

// Layer tables of foundation codes: boards of the foundation layer table,
// framing from lists 669 and 405, cavities cut to the framing depth, the
// interior sequence, the exterior clamp and digits past the table.
#include "core/codes/foundation_layers.h"

#include <gtest/gtest.h>

#include <vector>

#include "construction_fixture.h"
#include "core/codes/code_alphabet.h"

namespace ovt::testing {
namespace {

struct FoundationCase {
    const char* code;
    bool wall;
    std::vector<ExpectedLayer> layers;
};

using FoundationLayers = ConstructionCodesTest;

TEST_F(FoundationLayers, CodesExpandIntoTheirLayers) {
    const FoundationCase cases[] = {
        {"1000000000", true, {}},
        {"3000000000", false, {}},
        // Steel framing 38 x 235 (item 6), MLB10 in the cavity, exterior
        // board item 7, a 12.7 mm finish.
        {"1350101020", true,
         {{5, "MLB33", 38.0f}, {3, "", 235.0f, 38.0f, 305.0f, "MLB10", 65.0f}, {5, "MLA11", 12.7f}}},
        // Exterior digit A gives item 15 without a box; second insulation
        // item 3 as an insulation layer; wood 38 x 89 at 406, no cavity
        // insulation, studs 4.
        {"12210300A1", true,
         {{5, "MLB33", 50.0f}, {6, "MLB15", 152.0f}, {2, "MLC15", 89.0f, 38.0f, 406.0f, "UserDef", 0.01f}}},
        // No framing: positions 4, 5 and 10 have no effect.
        {"1200500005", true, {}},
        // Interior 3: strapping 38 x 64 at 600 with MLB10, then the finish.
        {"1000003000", true,
         {{4, "MLC15", 64.0f, 38.0f, 600.0f, "MLB10", 64.0f}, {5, "MLA11", 12.7f}}},
        // Interior 2 and 7 (two finishes) and 5 (one layer).
        {"1000002000", true, {{4, "MLC15", 19.0f, 61.0f, 400.0f, "UserDef", 0.01f}, {5, "MLA11", 12.7f}}},
        {"1000007000", true, {{5, "MLA11", 12.7f}, {5, "MLA56", 19.0f}}},
        {"1000005000", true, {{5, "MLA57", 3.0f}}},
        // A cavity insulation thicker than the framing is cut to its depth:
        // MLB15 (152 mm) in 38 x 89 framing.
        {"1220300000", true, {{2, "MLC15", 89.0f, 38.0f, 305.0f, "MLB15", 89.0f}}},
        {"3221300000", false, {{2, "MLC15", 89.0f, 38.0f, 406.0f, "MLB15", 89.0f}}},
        // Floor without framing: the insulation as a layer of its own, then
        // sheathing item 9 and the finish.
        {"3000201200", false, {{5, "MLB13", 89.0f}, {5, "MLA17", 11.1f}, {5, "MLA11", 12.7f}}},
        // Digits past the 15 items add no layer (G = 16).
        {"3000G00000", false, {}},
        {"3220G00000", false, {{2, "MLC15", 89.0f, 38.0f, 305.0f, "UserDef", 0.01f}}},
        {"10000G0000", true, {}},
    };
    for (const FoundationCase& c : cases) {
        c.wall ? LAYTAB1(kWorkingSlot, c.code) : LAYTAB2(kWorkingSlot, c.code);
        expectLayers(kWorkingSlot, c.code, c.layers);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(FoundationLayers, SteelAndWoodFramingValues) {
    LAYTAB1(kWorkingSlot, "1350101020");
    EXPECT_EQ(CODAT1.uCodInt(kWorkingSlot, 2, 3), 4);
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(kWorkingSlot, 2, 7), 1.0f);
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(kWorkingSlot, 2, 1), 0.0f);
    EXPECT_EQ(CODAT1.uCodInt(kWorkingSlot, 2, 5), 3);
    LAYTAB1(kWorkingSlot, "1220300002");
    EXPECT_EQ(CODAT1.uCodInt(kWorkingSlot, 1, 1), 2);
    EXPECT_EQ(CODAT1.uCodInt(kWorkingSlot, 1, 3), 1);
    EXPECT_EQ(CODAT1.uCodInt(kWorkingSlot, 1, 4), 1);
    EXPECT_GT(CODAT1.uCodRel(kWorkingSlot, 1, 1), 0.0f);
    for (int k : {5, 6, 7}) EXPECT_EQ(CODAT1.uCodInt(kWorkingSlot, 1, k), 5);
    // Floors keep the stud counts at 1.
    LAYTAB2(kWorkingSlot, "3220300002");
    EXPECT_EQ(CODAT1.uCodInt(kWorkingSlot, 1, 5), 1);
}

TEST_F(FoundationLayers, AnExteriorDigitPastTheTableTakesItem15WithABox) {
    LAYTAB1(kWorkingSlot, "10000000B0");
    ASSERT_EQ(CODAT1.NumLay()(kWorkingSlot), 1);
    EXPECT_EQ(CODAT2.uCodID(kWorkingSlot, 1, 1).view().substr(0, 5), "MLB33");
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(kWorkingSlot, 1, 2), 50.0f);
    EXPECT_EQ(shownWith("Problem #747"), 1);
    EXPECT_EQ(shownWith("-->B"), 1);
}

TEST_F(FoundationLayers, OtherSlotsAreLeftAlone) {
    userCode(3, "1123456789", 2);
    LAYTAB1(33, "1350101020");
    LAYTAB2(0, "3000201200");
    EXPECT_EQ(CODAT1.NumLay()(3), 2);
    LAYTAB1(3, "1000005000");
    EXPECT_EQ(CODAT1.NumLay()(3), 1);
}

}  // namespace
}  // namespace ovt::testing

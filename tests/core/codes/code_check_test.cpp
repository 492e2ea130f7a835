#include "core/codes/code_check.h"

#include <gtest/gtest.h>

#include "construction_fixture.h"

namespace ovt {
namespace {

using CodeCheck = testing::ConstructionCodesTest;

int32_t check() {
    int32_t status = -1;
    CODCHK(status);
    return status;
}

// A framed layer that passes: 38 x 89 wood studs at 400 with a batt.
void studLayer(int32_t e, int32_t l) {
    CODAT1.uCodInt(e, l, 1) = int16_t{2};
    CODAT2.uCodID(e, l, 1).assign("MLC15");
    CODAT1.uCodRel(e, l, 2) = 89.0f;
    CODAT1.uCodRel(e, l, 3) = 38.0f;
    CODAT1.uCodRel(e, l, 4) = 400.0f;
    CODAT2.uCodID(e, l, 2).assign("MLB13");
    CODAT1.uCodRel(e, l, 6) = 89.0f;
}

TEST_F(CodeCheck, NamesMustBeWallCeilingOrFloorUserCodes) {
    struct Case {
        const char* name;
        int32_t status;
    };
    for (const Case& c : {Case{"2100000001", 0}, Case{"4100000001", 0}, Case{"5100000001", 3001},
                          Case{"1200000001", 3001}}) {
        userCode(1, c.name, 1);
        studLayer(1, 1);
        EXPECT_EQ(check(), c.status) << c.name;
    }
    EXPECT_EQ(shownWith("1200000001"), 1);
    userCode(1, "1100000001", 0);  // a slot without layers is skipped
    EXPECT_EQ(check(), 0);
}

TEST_F(CodeCheck, LayerErrorsRaiseTheirAlertsAndTheLastOneIsTheStatus) {
    userCode(1, "1100000001", 1);
    layer(1, 1, 4, "MLC15", 0.0f, 19.0f);
    framing(1, 1, 38.0f, 0.0f, "UserDef ", 0.0f, 19.0f);  // strapping without spacing
    EXPECT_EQ(check(), 491);
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(1, 1, 5), 1.0e-6f);  // the user cavity's least resistivity
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(1, 1, 1), 0.0085f);  // the member's from the material table

    // Roof trusses pass in a ceiling, not in a wall.
    userCode(1, "2100000001", 1);
    studLayer(1, 1);
    CODAT1.uCodInt(1, 1, 3) = int16_t{2};
    CODAT1.uCodInt(1, 1, 4) = int16_t{3};
    EXPECT_EQ(check(), 0);
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(1, 1, 8), 50.8f);  // ridge board default
    CODAT2.uStrCd(1).assign("1100000001");
    EXPECT_EQ(check(), 498);
    CODAT1.uCodInt(1, 1, 4) = int16_t{1};
    EXPECT_EQ(check(), 475);

    // Steel without gauge or thickness; a gauge from list 431 gives the thickness.
    userCode(1, "1100000001", 1);
    studLayer(1, 1);
    CODAT1.uCodInt(1, 1, 1) = int16_t{3};
    EXPECT_EQ(check(), 443);
    CODAT1.uCodInt(1, 1, 3) = int16_t{5};
    EXPECT_EQ(check(), 0);
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(1, 1, 7), 1.087f);
    EXPECT_EQ(CODAT2.uCodID(1, 1, 1).view(), "        ");
}

TEST_F(CodeCheck, RepairsInPlaceAndCountsBadTypes) {
    userCode(2, "1100000002", 3);
    layer(2, 1, 9, "MLA23", 0.001f, 100.0f);
    layer(2, 2, 5, "MLA26", 0.5f, 12.0f);
    layer(2, 3, 6, "UserDef ", 0.0f, 0.0f);
    EXPECT_EQ(check(), 2001);
    EXPECT_EQ(CODAT1.uCodInt(2, 1, 1), 1);
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(2, 2, 2), 200.0f);  // the masonry unit's thickness
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(2, 2, 1), 0.5f);    // its stored resistivity is kept
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(2, 3, 2), 1.0e-4f);
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(2, 3, 1), 1.0e-6f);
    EXPECT_EQ(check(), 0);  // once repaired
}

}  // namespace
}  // namespace ovt

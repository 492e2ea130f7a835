// Slab-on-grade loss: the exposed share of each foundation's perimeter and
// the monthly loss of the slabs, radiant or not.
#include "core/calc/foundation/slab_on_grade.h"

#include <gtest/gtest.h>


#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "foundation_fixture.h"

namespace ovt {
namespace {

class SlabTest : public testing::FoundationTest {
protected:
    // TEFFM runs from -4 in January to 7 in December, and SECMON turns W into MJ for months of 30
    // days.
    void SetUp() override {
        RAWDAT.TMAIN = 21.0f;
        RAWDAT.TBSMNT = 18.0f;
        PARM.TGRND = 8.0f;
        for (int m = 1; m <= 12; ++m) {
            CONDAT.SECMON(m) = 30.0f * 0.0864f;
            PARM.TEFFM(m) = static_cast<float>(m) - 5.0f;
            ROOMDAT.FHLmon(1, 1, m) = 20.0f;
        }
    }
    // Makes foundation i a slab, kind 3, fully exposed unless a test adds an exposure.
    void slab(int i, float perimeter) {
        BSMT96.iFndatn(i, 1) = 3;
        BSMT96.rFndatn(i, 3) = perimeter;
        BSMT96.rFndatn(i, 10) = 10.0f;  // edge
        BSMT96.rFndatn(i, 11) = 5.0f;   // core
    }
    float share(int i) const { return BSMT96.rFndatn(i, 25); }
};

// Covers the exposed share by kind and by exposure mode, including the lower limits on the
// perimeter and the kinds that must keep the share they had.
TEST_F(SlabTest, ExposedSharesOfThePerimeter) {
    BSMT96.iFndatn(1, 1) = 7;
    BSMT96.iFndatn(1, 4) = 1;  // walkout without the two-part perimeter: 0.1 m
    BSMT96.iFndatn(2, 1) = 7;
    BSMT96.iFndatn(2, 4) = 2;
    BSMT96.rFndatn(2, 30) = 4.0f;
    BSMT96.rFndatn(2, 18) = 12.0f;  // 2 x 4 + 12 = 20 m
    BSMT96.iSpecExposed(2) = 1;
    BSMT96.rSpecExposed(2, 1) = 5.0f;
    // Against the raised perimeter of 1 m the 0.5 m exposed gives 0.5; against 0.4 m it would
    // exceed the whole.
    slab(3, 0.4f);  // raised to 1 m
    BSMT96.iSpecExposed(3) = 1;
    BSMT96.rSpecExposed(3, 1) = 0.5f;
    slab(4, 30.0f);
    BSMT96.iSpecExposed(4) = 2;
    BSMT96.iAttach(4, 5) = 1;
    BSMT96.rAttachLen(4, 5) = 30.0f;  // exactly covered
    BSMT96.iFndatn(5, 1) = 8;         // not a foundation kind of this model
    // Preset values show that SLABHL leaves the share of kinds 8 and 1 untouched.
    BSMT96.rFndatn(5, 25) = 0.7f;
    BSMT96.iFndatn(6, 1) = 1;
    BSMT96.rFndatn(6, 25) = 0.3f;
    SLABHL();
    EXPECT_FLOAT_EQ(share(1), 1.0f);
    EXPECT_FLOAT_EQ(share(2), 0.25f);
    EXPECT_FLOAT_EQ(share(3), 0.5f);
    EXPECT_FLOAT_EQ(share(4), 0.0f);
    EXPECT_FLOAT_EQ(share(5), 0.7f);
    EXPECT_FLOAT_EQ(share(6), 0.3f);
    EXPECT_TRUE(boxes.shown().empty());

    // Just past full cover: the share stays 0 as before, but now a box reports it.
    BSMT96.rAttachLen(4, 5) = 30.1f;
    SLABHL();
    EXPECT_FLOAT_EQ(share(4), 0.0f);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("Slab, foundation #  4: the attached length (     30.10 m) exceeds the perimeter (     30.00 m)"),
              std::string::npos) << boxes.shown()[0].text;
}

TEST_F(SlabTest, MonthlyLossOfTheSlabs) {
    slab(1, 40.0f);
    BSMT96.iSpecExposed(1) = 1;
    BSMT96.rSpecExposed(1, 1) = 30.0f;  // 3/4 exposed
    // Its perimeter and large edge value would show in the sum if the kind were not checked.
    BSMT96.iFndatn(2, 1) = 2;           // a basement adds no slab loss
    BSMT96.rFndatn(2, 3) = 40.0f;
    BSMT96.rFndatn(2, 10) = 99.0f;
    SLABHL();
    float year = 0.0f;
    for (int m = 1; m <= 12; ++m) {
        // Edge loss to the month's TEFFM, core loss to ground at 8 °C (21 - 8 = 13) and the ground
        // term, all scaled by the exposed share. January: 0.75 x (250 + 65 + 20) = 251.25 W.
        const float W = 0.75f * ((21.0f - (m - 5.0f)) * 10 + 13 * 5 + 20);
        EXPECT_NEAR(CALDAT.QCOMPM(m, 8), W, 1e-2f) << m;
        year += W * 30 * 0.0864f;
    }
    EXPECT_NEAR(CALDAT.QCOMP(8), year, 1e-1f);
    EXPECT_EQ(ROOMDAT.SLBQM1, CALDAT.QCOMPM(1, 8));
    EXPECT_EQ(ROOMDAT.SLBQM2, CALDAT.QCOMPM(1, 8));
}

TEST_F(SlabTest, ARadiantSlabRunsWarmerInTheHeatingShare) {
    slab(1, 40.0f);
    // The base temperature becomes 18 instead of 21, so the core term uses 18 - 8 = 10.
    RAWDAT.GenDes(80) = 2;  // slab at basement temperature
    RAWDAT.GenDes(62) = 2;
    RAWDAT.GenDat(331) = 50.0f;
    RAWDAT.GenDat(329) = 20.0f;  // below 21: 33
    // Only January gets a heating share; the other months stay at the cleared 0.
    ROOMDAT.FCOLD(1) = 0.5f;
    SLABHL();
    // The rise of 15 K counts for the 50 % of GenDat(331) and the 0.5 of FCOLD, giving 21.75 °C
    // and a January loss of 346.25 W.
    const float Ts1 = 18.0f + (33.0f - 18.0f) * 0.5f * 0.5f;
    EXPECT_NEAR(CALDAT.QCOMPM(1, 8), (Ts1 + 4) * 10 + (Ts1 - 8) * 5 + 20, 1e-2f);
    EXPECT_NEAR(CALDAT.QCOMPM(2, 8), (18.0f + 3) * 10 + 10 * 5 + 20, 1e-2f);  // no heating share in February
    // A share this small counts as no radiant slab, so January drops back to 18 °C and 290 W.
    RAWDAT.GenDat(331) = 0.01f;  // 0.0001: off
    SLABHL();
    EXPECT_NEAR(CALDAT.QCOMPM(1, 8), (18.0f + 4) * 10 + 10 * 5 + 20, 1e-2f);
}

}  // namespace
}  // namespace ovt

// Exposed shares of a basement from an entered exposed perimeter or from its
// list of attachments, and the clips reported by messages 1548 to 1550.
#include "core/calc/foundation/basement_areas.h"

#include <gtest/gtest.h>

#include "core/records/bsmt96.h"
#include "core/records/rawdat.h"
#include "foundation_fixture.h"

namespace ovt {
namespace {

// Results of one run: FAG, FWO and FBG are the exposed shares of the above-grade wall, the walkout
// and the below-grade wall; the other three are exposed areas in m2. The members are filled by
// position in run(), so their order must match the list there.
struct Shares {
    float FAG, FWO, FBG, above, below, pony;
};

class BasementAreasTest : public testing::FoundationTest {
protected:
    // Foundation i: wall 2.4 m high, 1.8 m below grade, perimeter 36 m;
    // gross above-grade 21.6, below-grade 64.8 and pony 10 m2.
    void basement(int i, int kind = 2, int walkoutType = 0) {
        // The kind also decides whether a walkout share is worked out: the tests use 2 for a plain
        // basement and 7 for a walkout, and the walkout type matters with the latter.
        BSMT96.iFndatn(i, 1) = kind;
        BSMT96.iFndatn(i, 4) = walkoutType;
        BSMT96.rFndatn(i, 1) = 2.4f;
        BSMT96.rFndatn(i, 2) = 1.8f;
        BSMT96.rFndatn(i, 3) = 36.0f;
        BSMT96.rFndatn(i, 28) = 10.0f;
        BSMT96.rFndatn(i, 30) = 4.0f;
        BSMT96.rFndatn(i, 33) = 21.6f;
        BSMT96.rFndatn(i, 34) = 64.8f;
        BSMT96.rFndatn(i, 35) = 10.0f;
    }
    // Ties pony wall p to foundation i. The count is only ever raised, so adding a wall with a
    // lower number does not hide one added earlier.
    void ponyWall(int p, int i, float height) {
        RAWDAT.NCOMP(15) = std::max<int>(RAWDAT.NCOMP(15), p);
        RAWDAT.LinRef(p) = i;
        RAWDAT.SectDim()(15, 1, p) = height;
    }
    // Setting iSpecExposed to 2 selects the list of attachments, where 1 selects an entered
    // perimeter. The area passed as above covers the main wall and the pony wall together; the
    // routine splits it between them.
    void attach(int i, int j, float above, float below, float length) {
        BSMT96.iSpecExposed(i) = 2;
        BSMT96.iAttach(i, j) = 1;
        BSMT96.rAttachAG(i, j) = above;
        BSMT96.rAttachBG(i, j) = below;
        BSMT96.rAttachLen(i, j) = length;
    }
    Shares run(int i) {
        BASEMENT_AREAS(i, 0);
        auto r = [i](int k) { return BSMT96.rFndatn(i, k).get(); };
        return {r(24), r(25), r(31), r(54), r(55), r(56)};
    }
};

TEST_F(BasementAreasTest, WithoutExposureDataTheWallsAreFullyExposed) {
    basement(1);
    Shares s = run(1);
    EXPECT_FLOAT_EQ(s.FAG, 1.0f);
    EXPECT_FLOAT_EQ(s.FBG, 1.0f);
    EXPECT_FLOAT_EQ(s.FWO, 0.0f);
    EXPECT_FLOAT_EQ(s.above, 21.6f);
    EXPECT_FLOAT_EQ(s.pony, 10.0f);
    // Only walkout types 2 and 4 have a walkout share; types 1 and 3 give 0 even with nothing
    // attached.
    for (int type : {1, 2, 3, 4}) {
        basement(2, 7, type);
        EXPECT_FLOAT_EQ(run(2).FWO, type == 2 || type == 4 ? 1.0f : 0.0f) << type;
    }
    // Areas below 1 m2 give shares equal to the area.
    BSMT96.rFndatn(1, 33) = 0.5f;
    EXPECT_FLOAT_EQ(run(1).FAG, 0.5f);
    EXPECT_TRUE(boxes.shown().empty());
}

// Exposed areas are height times entered perimeter, with 2.4 - 1.8 = 0.6 m above grade: 0.6 x 18 =
// 10.8 m2, and 10.8 / 21.6 gives the share 0.5. The pony wall of foundation 3 must stay out, since
// both heights together would give 1.2 x 18 = 21.6 m2 in place of 9.
TEST_F(BasementAreasTest, AnEnteredPerimeterExposesItsShare) {
    basement(1);
    ponyWall(1, 1, 0.5f);
    ponyWall(2, 3, 0.7f);  // another foundation's
    BSMT96.iSpecExposed(1) = 1;
    BSMT96.rSpecExposed(1, 1) = 18.0f;
    const Shares s = run(1);
    EXPECT_NEAR(s.above, 0.6f * 18.0f, 1e-4f);
    EXPECT_NEAR(s.below, 1.8f * 18.0f, 1e-4f);
    EXPECT_NEAR(s.pony, 0.5f * 18.0f, 1e-4f);
    EXPECT_NEAR(s.FAG, 0.5f, 1e-6f);
    EXPECT_NEAR(s.FBG, 0.5f, 1e-6f);
    // A perimeter below 0.1 m counts as 0.1 m.
    BSMT96.rSpecExposed(1, 1) = 0.0f;
    EXPECT_NEAR(run(1).above, 0.06f, 1e-5f);
}

TEST_F(BasementAreasTest, WalkoutPerimeterFollowsTheHouseType) {
    struct Walkout {
        int houseType, walkoutType;
        float above, pony, FWO;
    } const cases[] = {
        // Aa = 10, Ap = 4, Pe = 9, H Pe = 21.6 (off the wall for type 2, the
        // pony for type 4); Pw by house type: 6 -> 14, 8 -> 10, other -> 18.
        {1, 1, 11.6f, 6.0f, 0.0f},
        {1, 2, 33.2f, 6.0f, (18.0f - 9.0f) / 18.0f},
        {6, 4, 11.6f, 27.6f, (18.0f - 5.0f) / 18.0f},
        {8, 3, 11.6f, 6.0f, 0.0f},
        {8, 2, 33.2f, 6.0f, (18.0f - 1.0f) / 18.0f},
    };
    for (const Walkout& w : cases) {
        basement(1, 7, w.walkoutType);
        RAWDAT.GenDes(1) = static_cast<int16_t>(w.houseType);
        BSMT96.iSpecExposed(1) = 1;
        BSMT96.rSpecExposed(1, 1) = 9.0f;
        BSMT96.rSpecExposed(1, 2) = 11.6f;
        BSMT96.rSpecExposed(1, 3) = 30.0f;
        BSMT96.rSpecExposed(1, 4) = 6.0f;
        const Shares s = run(1);
        EXPECT_NEAR(s.above, w.above, 1e-4f) << w.houseType << " " << w.walkoutType;
        EXPECT_NEAR(s.pony, w.pony, 1e-4f) << w.houseType << " " << w.walkoutType;
        EXPECT_NEAR(s.below, 30.0f, 1e-4f);
        EXPECT_NEAR(s.FWO, w.FWO, 1e-5f) << w.houseType << " " << w.walkoutType;
    }
}

// The neighbour's kind decides which attachment figures count. Slabs and the crawl spaces of kinds
// 4 and 5 use only the length, taking 0.6 x 5 = 3 m2 off the wall and nothing below grade.
// Basements and walkouts use the areas: of the 8 m2, 8 x 21.6 / 31.6 = 5.47 comes off the wall and
// the remaining 2.53 off the pony. An open crawl space takes nothing.
TEST_F(BasementAreasTest, AttachmentsCountByNeighbourKind) {
    struct Neighbour {
        const char* what;
        int kind;
        float above, below, pony;
    } const cases[] = {
        // F = 21.6 / 31.6; slab and enclosed crawl spaces: along the 5 m length.
        {"slab", 3, 21.6f - 0.6f * 5, 64.8f, 10.0f - 0.5f * 5},
        {"closed crawl space", 4, 21.6f - 0.6f * 5, 64.8f, 10.0f - 0.5f * 5},
        {"vented crawl space", 5, 21.6f - 0.6f * 5, 64.8f, 10.0f - 0.5f * 5},
        {"open crawl space", 6, 21.6f, 64.8f, 10.0f},
        {"basement", 2, 21.6f - 8 * 21.6f / 31.6f, 64.8f - 20, 10.0f - 8 * 10.0f / 31.6f},
        {"walkout", 7, 21.6f - 8 * 21.6f / 31.6f, 64.8f - 20, 10.0f - 8 * 10.0f / 31.6f},
    };
    for (const Neighbour& n : cases) {
        // A fresh record for each neighbour keeps the previous case's results from passing as this
        // one's.
        BSMT96 = Bsmt96Record{};
        basement(1);
        ponyWall(1, 1, 0.5f);
        BSMT96.iFndatn(2, 1) = n.kind;
        attach(1, 2, 8.0f, 20.0f, 5.0f);
        const Shares s = run(1);
        EXPECT_NEAR(s.above, n.above, 1e-4f) << n.what;
        EXPECT_NEAR(s.below, n.below, 1e-4f) << n.what;
        EXPECT_NEAR(s.pony, n.pony, 1e-4f) << n.what;
        EXPECT_NEAR(s.FAG, n.above / 21.6f, 1e-5f) << n.what;
    }
}

// The attached areas are zero, so the share rests on the length alone: (18 - 6) / 18 = 0.667.
TEST_F(BasementAreasTest, AWalkoutAddsTheAttachedLengthToItsWalkout) {
    basement(1, 7, 2);
    BSMT96.iFndatn(2, 1) = 3;
    attach(1, 2, 0.0f, 0.0f, 6.0f);
    EXPECT_NEAR(run(1).FWO, 12.0f / 18.0f, 1e-6f);
}

// Shares are held at 0 while the areas keep their sign, so code reading the areas can meet
// negative values. Above grade the wall's part of the attachment is 40 x 21.6 / 31.6 = 27.34 m2
// against 21.6; below grade 64.8 - 70 = -5.2; along the walkout 20 m against 18.
TEST_F(BasementAreasTest, AttachmentsLargerThanTheWallsAreReportedAndClipped) {
    basement(1, 7, 4);
    BSMT96.iFndatn(2, 1) = 2;
    attach(1, 2, 40.0f, 70.0f, 20.0f);
    const Shares s = run(1);
    EXPECT_LT(s.above, 0.0f);  // kept negative
    EXPECT_NEAR(s.below, -5.2f, 1e-4f);
    EXPECT_EQ(s.FAG, 0.0f);
    EXPECT_EQ(s.FBG, 0.0f);
    EXPECT_EQ(s.FWO, 0.0f);
    // Each clip has its own message, and the checks by index fix their order: above grade, below
    // grade, walkout.
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_NE(boxes.shown()[0].text.find("Foundation #  1: the attached above-grade area (     27.34 m2) exceeds the above-grade wall area (     21.60 m2)"),
              std::string::npos)
        << boxes.shown()[0].text;
    EXPECT_NE(boxes.shown()[1].text.find("below-grade area (     70.00 m2)"), std::string::npos);
    EXPECT_NE(boxes.shown()[2].text.find("walkout length (     20.00 m) exceeds the walkout perimeter (     18.00 m)"),
              std::string::npos);
}

}  // namespace
}  // namespace ovt

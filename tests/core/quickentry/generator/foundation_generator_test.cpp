// BuildFdn and BsmParts: crawl spaces, slabs and basements sized from the
// footprint, the garage overlap, the exposed perimeter, user overrides, the
// slab step by coverage, the floor-header choices and the switch file that
// shows the configuration chosen.
#include <gtest/gtest.h>

#include <string>

#include "../../../platform/temporary_folder.h"
#include "core/quickentry/generator/build_run.h"
#include "core/quickentry/generator/foundation_generator.h"
#include "core/quickentry/generator/house_sections.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/parm.h"
#include "generator_fixture.h"

namespace ovt::testing {
namespace {

using generator::ARNET;

// Each test sets the house description in the global records QEM001 and QEM002, calls run, then
// reads what BuildFdn left in BSMT96, RAWDAT, CALDAT, RAWCHR and state.rQemRel. BuildFdn also
// writes back to its inputs: an out-of-range choice is corrected and the user flags are set or
// cleared. A test that loops over cases must therefore set every input it relies on again before
// each run, and clear any output that the generator may leave alone.
class FoundationGeneratorTest : public GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        // The switch state outlives a single run, so it is dropped here to keep one test's switch
        // file from influencing the next.
        generator::forgetParameterSetSwitch();
        QEM001.QemOpt(4) = 1;   // detached
        QEM001.QemOpt(7) = 1;   // full basement
        QEM001.DFLTD01(3, 3) = 1.0f;
        // The 0.2 comes off both ends of each side, so the 10 by 8 footprint becomes 9.6 by 7.6.
        // That gives the area of 72.96 and the perimeter of 34.4 on which nearly every expected
        // figure below rests.
        QEM001.DFLTD01(2, 3) = 0.2f;
        QEM001.DFLTD01(3, 1) = 1.0f;
        QEM001.DFLTD01(2, 1) = 0.2f;
        QEM001.DFLTD01(3, 4) = 1.0f;
        QEM001.DFLTD01(2, 4) = 0.2f;
        // Heights used in the expected figures: 0.25 for the floor header, 0.6 for the basement
        // wall above grade, 2.4 for the whole basement wall and 1.2 for the crawl space wall.
        QEM001.QemRel(130) = 0.25f;
        QEM001.QemRel(176) = 0.6f;
        QEM001.QemRel(177) = 2.4f;
        QEM001.QemRel(178) = 1.2f;
        QEM001.QemOpt(54) = 3;  // header with the user's RSI
        QEM001.QemRel(72) = 1.3f;
        QEM002.QemCod(16).assign("BL1");
        // This code is expected in cFnd10(1, 2) for a basement; a crawl space takes QemCod(8) for
        // the same place.
        QEM002.QemCod(15).assign("10FLOOR000");
    }
    // Builds the foundation from the current members and records and returns the status: 1 when
    // built, 0 when refused. A test changes W0, D0 or mode before the call, while the garage is
    // passed as arguments because only some tests have one.
    int32_t run(float garageArea = 0.0f, int32_t garage = 0) {
        // Both start at -1, a value no test expects, so a result that BuildFdn failed to set would
        // show up. The walkout check applies to every run, refused ones included.
        int32_t walkout = -1, status = -1;
        generator::BuildFdn(mode, W0, D0, state.above, state.winW, cnr, garageArea, garage, heated, state.G,
                            state.rQemRel, walkout, status);
        EXPECT_EQ(walkout, 0);
        return status;
    }
    int32_t mode = 1;
    float W0 = 10.0f, D0 = 8.0f;
    int32_t cnr = 4;
    // Goes in as the heated area so far and comes back with the basement added: 100 + 72.96 =
    // 172.96. It is not reset between runs in a loop, so only a test with a single run can check
    // it.
    float heated = 100.0f;
    // The tests below write HOMDIR, NPARM and PRMNAM into these three global records.
    Kept<DirwthRecord> dirwth{DIRWTH};
    Kept<ParmchRecord> parmch{PARMCH};
    Kept<FilnamRecord> filnam{FILNAM};
};

TEST_F(FoundationGeneratorTest, FullBasementFromTheFootprint) {
    ASSERT_EQ(run(), 1);
    // The kind of foundation built: 2 is a basement, 3 a slab, 4 to 6 the crawl spaces, and 0
    // means nothing was built.
    EXPECT_EQ(BSMT96.iFndatn(1, 1), 2);
    EXPECT_EQ(BSMT96.iFndatn(1, 3), 4);
    EXPECT_NEAR(BSMT96.rFndatn(1, 5), 72.96f, 1e-4);
    // The stored perimeter carries an extra 0.001 over the computed 34.4, while the exposed
    // perimeter checked below does not. Figures derived from the stored one, such as the wall
    // areas, use 34.401.
    EXPECT_NEAR(BSMT96.rFndatn(1, 3), 34.401f, 1e-4);
    EXPECT_NEAR(BSMT96.rFndatn(1, 1), 2.4f, 1e-6);
    // The part of the wall below grade: 2.4 less the 0.6 above grade.
    EXPECT_NEAR(BSMT96.rFndatn(1, 2), 1.8f, 1e-6);
    EXPECT_NEAR(BSMT96.rSpecExposed(1, 1), 34.4f, 1e-4);
    EXPECT_EQ(BSMT96.iSpecExposed(1), 1);
    EXPECT_NEAR(heated, 172.96f, 1e-3);
    EXPECT_EQ(CALDAT.BSMTFL, 1);
    EXPECT_EQ(RAWCHR.foundationLetters(4), 'I');
    // The floor header along the whole perimeter, with the user's RSI.
    EXPECT_EQ(RAWDAT.SectNum()(14), 1);
    EXPECT_NEAR(RAWDAT.SectDim()(14, 2, 1), 34.4f, 1e-4);
    EXPECT_NEAR(ARNET(14, 4), 0.25f * 34.4f, 1e-4);
    EXPECT_EQ(RAWCHR.SectCod()(14, 1).view(), "0000000000");
    EXPECT_NEAR(CALDAT.SectRSI(14, 1), 1.3f, 1e-6);
    EXPECT_EQ(RAWCHR.SectLbl(5, 1).view().substr(0, 7), "BWhdr01");
    EXPECT_EQ(RAWDAT.HdrFnd(1), 1);
    // Volumes and summary.
    EXPECT_NEAR(RAWDAT.GenDat(2), 72.96f * 2.65f, 1e-3);
    EXPECT_NEAR(state.rQemRel(34), 72.96f * 2.4f, 1e-3);
    EXPECT_NEAR(BSMT96.rFndatn(1, 26), 72.96f * 2.4f, 1e-3) << "the air volume";
    EXPECT_NEAR(state.rQemRel(45), 72.96f, 1e-4);
    EXPECT_NEAR(state.rQemRel(51), 34.4f, 1e-4);
    // The wall area is split at grade: 34.401 x 0.6 = 20.64 above and 34.401 x 1.8 = 61.92 below.
    EXPECT_NEAR(state.rQemRel(27), 34.401f * 0.6f, 1e-4);
    EXPECT_NEAR(state.rQemRel(44), 34.401f * 1.8f, 1e-3);
    EXPECT_EQ(state.rQemRel(39), state.rQemRel(27));
    EXPECT_EQ(RAWDAT.GenDes(128), 2);
    EXPECT_EQ(RAWDAT.GenDes(129), 1);
    // Texts.
    EXPECT_EQ(BSMT96C.FndNam(1, 1).view(), "Foundation - 1  ");
    EXPECT_EQ(BSMT96C.FndNam(1, 5).view().substr(0, 12), "Bsmnt Lintel");
    EXPECT_EQ(BSMT96C.cFnd3(1).view(), "BL1");
    EXPECT_EQ(BSMT96C.cFnd10(1, 2).view(), "10FLOOR000");
}

// With an overlapping garage of 4 by 5, its 20 of floor area leaves the basement (72.96 - 20 =
// 52.96) and becomes an exposed floor above the garage. The basement gains a wall along the two
// garage sides that lie within the footprint.
TEST_F(FoundationGeneratorTest, GarageOverlapAndTheWallFacingIt) {
    QEM001.QemOpt(34) = 1;
    QEM001.QemRel(15) = 4.0f;
    QEM001.QemRel(16) = 5.0f;
    QEM001.QemRel(107) = 0.05f;  // below the smallest wall resistance
    QEM001.QemRel(45) = 30.0f;   // a user area the garage discards
    QEM002.QemCod(28).assign("2100000000");
    ASSERT_EQ(run(20.0f, 1), 1);
    EXPECT_NEAR(BSMT96.rFndatn(1, 5), 52.96f, 1e-4);
    // The flag is cleared along with the typed 30, so the reduced area counts as computed and not
    // as the user's. The floor over the garage is likewise left unmarked.
    EXPECT_EQ(QEM001.QemRelFlg(45), 0);
    EXPECT_NEAR(QEM001.QemRel(59), 20.0f, 1e-6);
    EXPECT_EQ(QEM001.QemRelFlg(59), 0);
    EXPECT_EQ(RAWDAT.SectNum()(4), 1);
    EXPECT_NEAR(ARNET(4, 4), 20.0f, 1e-6);
    EXPECT_EQ(RAWCHR.SectLbl(4, 1).view().substr(0, 11), "EXPFloor-01");
    EXPECT_EQ(RAWCHR.SectCod()(4, 1).view(), "2100000000");
    // The basement wall along the garage: no code, a resistance, not a height.
    EXPECT_EQ(RAWDAT.SectNum()(9), 1);
    EXPECT_NEAR(RAWDAT.SectDim()(9, 1, 1), 0.6f, 1e-6);
    // The wall's length is the two garage sides together, 4 + 5 = 9, and its height is the 0.6
    // above grade.
    EXPECT_NEAR(RAWDAT.SectDim()(9, 2, 1), 9.0f, 1e-6);
    EXPECT_EQ(RAWCHR.SectCod()(9, 1).view(), "0000000000");
    // The 0.05 entered for the wall is raised to the minimum of 0.1.
    EXPECT_NEAR(CALDAT.SectRSI(9, 1), 0.1f, 1e-6);
    // The wall facing the garage is added to the area above grade: 0.6 x 9 = 5.4 on top of 20.64.
    EXPECT_NEAR(state.rQemRel(27), 34.401f * 0.6f + 5.4f, 1e-4);
}

// A garage whose floor the storeys made exposed (no overlap here): the area
// stays as they left it, the garage's unmarked and a typed one marked, so
// that the garage's goes with the garage; a trace of one is none.
TEST_F(FoundationGeneratorTest, TheFloorOverAGarageKeepsTheMarkItHad) {
    struct Case {
        const char* name;
        float area;
        int32_t mark;
        float areaAfter;
        int32_t markAfter;
        int16_t exposedFloors;
    };
    const Case cases[] = {
        {"the garage's", 20.0f, 0, 20.0f, 0, 1},
        {"typed", 25.0f, 1, 25.0f, 1, 1},
        {"a trace", 0.04f, 1, 0.0f, 0, 0},
    };
    QEM001.QemOpt(34) = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is cleared for each case, because a floor section left by the case before
        // would hide whether this run added one. The 0.04 case must add none and must also lose
        // its area and its mark.
        RAWDAT.SectNum()(4) = 0;
        QEM001.QemRel(59) = c.area;
        QEM001.QemRelFlg(59) = c.mark;
        ASSERT_EQ(run(20.0f, 1), 1);
        EXPECT_EQ(QEM001.QemRel(59), c.areaAfter);
        EXPECT_EQ(QEM001.QemRelFlg(59), c.markAfter);
        EXPECT_EQ(RAWDAT.SectNum()(4), c.exposedFloors);
    }
}

TEST_F(FoundationGeneratorTest, WallFacingTheGarageTakesThePonyWall) {
    QEM001.QemOpt(34) = 1;
    QEM001.QemRel(15) = 4.0f;
    QEM001.QemRel(16) = 5.0f;
    QEM001.QemOpt(83) = 2;
    QEM001.QemRel(176) = 1.3f;  // a part above grade the pony wall stands on
    QEM001.QemRel(96) = 0.0f;   // no pony height: 0.6
    QEM001.QemRelFlg(90) = 1;   // the user's pony-wall RSI
    QEM001.QemRel(90) = 2.1f;
    ASSERT_EQ(run(20.0f, 1), 1);
    // The default height is written back to the input record, so later readers of QemRel(96) see
    // 0.6 and not the 0 entered.
    EXPECT_NEAR(QEM001.QemRel(96), 0.6f, 1e-6);
    EXPECT_EQ(RAWDAT.SectNum()(15), 1);
    // Works out as 2 x (17.2 - 0.8) = 32.8, which is 1.6 shorter than the basement's 34.4, so the
    // pony wall area is 0.6 x 32.8 = 19.68.
    const float ponyPerimeter = 2 * ((9.6f + 7.6f) - 4 * 0.2f);
    EXPECT_NEAR(ARNET(15, 4), 0.6f * ponyPerimeter, 1e-4);
    EXPECT_NEAR(QEM001.QemRel(91), 0.6f * ponyPerimeter, 1e-4);
    EXPECT_EQ(RAWCHR.SectLbl(6, 1).view().substr(0, 11), "PonyWall-01");
    EXPECT_EQ(RAWCHR.ponyWallLintelName(1).view().substr(0, 6), "BL1-PW");
    EXPECT_NEAR(BSMT96.rFndatn(1, 1), 1.8f, 1e-6);  // wall height less the pony wall
    EXPECT_NEAR(CALDAT.SectRSI(9, 1), 2.1f, 1e-6);
    EXPECT_EQ(RAWCHR.SectCod()(9, 1).view(), "0000000000");
}

// An entered figure counts as the user's only if it differs from the computed one by more than
// rounding. 34.44 against 34.4 and 72.92 against 72.96 are both 0.04 off and are dropped, whereas
// 34.5 and 73.1 are kept and flagged. Zero means nothing was entered.
TEST_F(FoundationGeneratorTest, UserPerimeterAndAreaWithinTheRoundingAreIgnored) {
    struct Case {
        float perimeter, area;
        int32_t perimeterFlag, areaFlag;
        float P, A;
    };
    const Case cases[] = {
        {34.44f, 72.92f, 0, 0, 34.4f, 72.96f},
        {34.5f, 73.1f, 1, 1, 34.5f, 73.1f},
        {0.0f, 0.0f, 0, 0, 34.4f, 72.96f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perimeter);
        QEM001.QemRel(51) = c.perimeter;
        QEM001.QemRel(45) = c.area;
        ASSERT_EQ(run(), 1);
        EXPECT_EQ(QEM001.QemRelFlg(51), c.perimeterFlag);
        EXPECT_EQ(QEM001.QemRelFlg(45), c.areaFlag);
        // The 0.001 is added to a perimeter the user entered as well as to a computed one.
        EXPECT_NEAR(BSMT96.rFndatn(1, 3), c.P + 0.001f, 1e-4);
        EXPECT_NEAR(BSMT96.rFndatn(1, 5), c.A, 1e-4);
    }
}

// Attachment 1 is detached and ignores the attached length. Attachment 2 subtracts that length:
// 34.4 - 5 = 29.4. Attachment 3 leaves out one 7.6 side, giving 26.8, and attachment 4 leaves out
// both, giving 19.2. The floor header follows the same length as the exposed perimeter.
TEST_F(FoundationGeneratorTest, ExposedPerimeterByAttachment) {
    struct Case {
        int32_t attachment;
        float attachedLength;
        float exposed;
        float header;
    };
    const Case cases[] = {
        {1, 5.0f, 34.4f, 34.4f},
        {2, 5.0f, 29.4f, 29.4f},
        {3, 0.0f, 2 * 9.6f + 7.6f, 2 * 9.6f + 7.6f},
        {4, 0.0f, 2 * 9.6f, 2 * 9.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attachment);
        QEM001.QemOpt(4) = c.attachment;
        QEM001.QemRel(240) = c.attachedLength;
        ASSERT_EQ(run(), 1);
        EXPECT_NEAR(BSMT96.rSpecExposed(1, 1), c.exposed, 1e-4);
        EXPECT_NEAR(RAWDAT.SectDim()(14, 2, 1), c.header, 1e-4);
    }
}

// Type 0 is corrected in the input record itself, so code that reads QemOpt(7) after the generator
// sees the basement that was actually built.
TEST_F(FoundationGeneratorTest, FoundationTypeOutOfRangeIsAFullBasement) {
    QEM001.QemOpt(7) = 0;
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(QEM001.QemOpt(7), 1);
    EXPECT_EQ(BSMT96.iFndatn(1, 1), 2);
}

TEST_F(FoundationGeneratorTest, FootprintTooSmallForTheWalls) {
    // Twice the 0.2 wall is more than 0.3, so the inner width would be 0.3 - 0.4 = -0.1. The
    // generator refuses with status 0 and records no foundation.
    W0 = 0.3f;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(BSMT96.iFndatn(1, 1), 0);
}

// Types 7, 8 and 9 give kinds 6, 5 and 4. The crawl space is not counted as a basement, and its
// volume and wall area use the 1.2 height: 72.96 x 1.2 = 87.552 and 34.4 x 1.2 = 41.28.
TEST_F(FoundationGeneratorTest, CrawlSpaces) {
    struct Case {
        int32_t type, heated, kind;
        char letter;
    };
    for (const Case& c : {Case{7, 2, 6, 'U'}, Case{8, 1, 5, 'H'}, Case{9, 1, 4, 'H'}}) {
        SCOPED_TRACE(c.type);
        QEM001.QemOpt(7) = c.type;
        QEM001.QemOpt(29) = c.heated;
        QEM001.QemRel(8) = 15.0f;
        QEM001.QemRelFlg(107) = 1;
        QEM001.QemRel(107) = 1.5f;
        QEM001.QemRel(88) = 2.2f;
        QEM002.QemCod(8).assign("3300000000");
        // Cleared because two heated cases follow each other: without this, the 15 left by the
        // first would satisfy the check on the second.
        RAWDAT.TCRAWL = 0;
        ASSERT_EQ(run(), 1);
        EXPECT_EQ(BSMT96.iFndatn(1, 1), c.kind);
        EXPECT_EQ(RAWCHR.CSHEAT(), c.letter);
        EXPECT_EQ(RAWDAT.TCRAWL, c.heated == 1 ? 15.0f : 0.0f);
        // The flagged wall resistance replaces the wall's code with zeros and is stored as the
        // value 1.5. The floor above has no flag set, so its library code stays alongside its 2.2.
        EXPECT_EQ(BSMT96C.cFnd10(1, 1).view(), "0000000000");
        EXPECT_NEAR(BSMT96.rFndatn(1, 15), 1.5f, 1e-6);
        EXPECT_EQ(BSMT96C.cFnd10(1, 2).view(), "3300000000");
        EXPECT_NEAR(BSMT96.rFndatn(1, 16), 2.2f, 1e-6);
        EXPECT_NEAR(RAWDAT.GenDat(1), 72.96f * 1.2f, 1e-3);
        EXPECT_NEAR(BSMT96.rFndatn(1, 26), 72.96f * 1.2f, 1e-3) << "the air volume";
        EXPECT_NEAR(state.rQemRel(40), 34.4f * 1.2f, 1e-4);
        EXPECT_NEAR(state.rQemRel(46), 72.96f, 1e-4);
        EXPECT_EQ(CALDAT.BSMTFL, 0);
        EXPECT_EQ(RAWDAT.GenDes(128), 1);
        EXPECT_EQ(BSMT96C.FndNam(1, 5).view().substr(0, 12), "Crawl Lintel");
    }
}

// Checks how coverage, insulation choice and skirt together select the five-character slab code
// and the configuration number, and which inputs are corrected on the way. Choices 3 and 4 give
// codes 00700 and 00800, choice 12 an entered value with a code of zeros, and choice 1 under
// partial coverage the start of QemCod(10), ABCDE. A choice of 15 is brought back to 12.
TEST_F(FoundationGeneratorTest, SlabStepByCoverage) {
    QEM001.QemOpt(7) = 10;
    QEM002.QemCod(10).assign("ABCDE00000");
    struct Case {
        const char* what;
        int32_t coverage, choice, skirt;
        int32_t coverageAfter, choiceAfter;
        const char* code;
        int32_t config;
    };
    const Case cases[] = {
        {"coverage out of range", 7, 5, 1, 1, 1, "     ", 28},
        {"full coverage, choice 3", 4, 3, 2, 4, 3, "00700", 34},
        // No insulation under the whole slab: the slab is uninsulated.
        {"full coverage, choice 1", 5, 1, 2, 5, 1, "00000", 28},
        {"full coverage, choice 15", 4, 15, 2, 4, 12, "00000", 34},
        // The strip on top takes the strip on top of the slab (SCA_1), with a
        // skirt as well, where it took the whole slab on top (SCA_21, SCA_17).
        {"perimeter, first choice", 2, 1, 1, 2, 1, "ABCDE", 104},
        {"perimeter, last choice", 3, 12, 2, 3, 12, "00000", 60},
        {"perimeter, choice 4", 2, 4, 2, 2, 4, "00800", 104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Blanked so that the out-of-range case can show that the generator writes no code at all:
        // five blanks remain, which differs from the zeros written for a slab with no code.
        BSMT96C.cFnd5(1).blank();
        QEM001.QemOpt(52) = c.coverage;
        QEM001.QemOpt(51) = c.choice;
        QEM001.QemOpt(68) = c.skirt;
        QEM001.QemOpt(53) = 2;
        QEM001.QemRel(71) = 1.76f;
        ASSERT_EQ(run(), 1);
        EXPECT_EQ(QEM001.QemOpt(52), c.coverageAfter);
        EXPECT_EQ(QEM001.QemOpt(51), c.choiceAfter);
        EXPECT_EQ(BSMT96C.cFnd5(1).view(), c.code);
        EXPECT_EQ(BSMT96C.FndNam(1, 3).view().substr(5, 7), " Lumiva");
        EXPECT_EQ(BSMT96.iFndatn(1, 1), 3);
        EXPECT_EQ(BSMT96.iFndatn(1, 11), c.config);
        EXPECT_NEAR(state.rQemRel(47), 72.96f, 1e-4);
        EXPECT_NEAR(state.rQemRel(53), 34.4f, 1e-4);
        // A coverage of 7 falls back to 1, no insulation, and that also switches the skirt from 1
        // to 2 and clears the entered resistance of 1.76.
        if (c.coverage == 7) {
            EXPECT_EQ(QEM001.QemOpt(68), 2);
            EXPECT_EQ(QEM001.QemRel(71), 0.0f);
        }
    }
}

// With skirt option 1, the resistance entered for the slab is used twice: once for the slab itself
// and once for the skirt.
TEST_F(FoundationGeneratorTest, SkirtTakesTheSlabResistance) {
    QEM001.QemOpt(7) = 10;
    QEM001.QemOpt(52) = 2;
    QEM001.QemOpt(51) = 12;
    QEM001.QemOpt(68) = 1;
    QEM001.QemRel(71) = 1.76f;
    ASSERT_EQ(run(), 1);
    EXPECT_NEAR(BSMT96.rFndatn(1, 9), 1.76f, 1e-6);
    EXPECT_NEAR(BSMT96.rFndatn(1, 14), 1.76f, 1e-6);
    EXPECT_EQ(QEM001.QemOpt(53), 2);
}

// Checks where the header's code and resistance come from for each value of QemOpt(54). A header
// made from the main wall keeps characters 1, 5, 6, 8, 9 and 10 of the wall's code, zeroes 4 and
// 7, and sets 2 and 3 to 80, so 1234567890 becomes 1800560890. If the second character is 6,
// characters 2 and 3 are kept, so 1634567890 becomes 1630560890.
TEST_F(FoundationGeneratorTest, FloorHeaderChoices) {
    struct Case {
        const char* what;
        int32_t choice, userFlag;
        const char* wallCode;
        int32_t status;
        const char* header;
        float rsi;
    };
    const Case cases[] = {
        {"library header", 1, 0, "1234567890", 1, "1LIBHEADER", 1.3f},
        {"user RSI flag", 2, 1, "1234567890", 1, "0000000000", 1.3f},
        {"from the main wall", 5, 0, "1234567890", 1, "1800560890", -1.0f},
        {"from a wall of the sixth kind", 5, 0, "1634567890", 1, "1630560890", -1.0f},
        {"from a wall with the user RSI", 5, 0, "0000000000", 1, "0000000000", 2.5f},
        {"framing a header cannot have", 5, 0, "1234967890", 0, "", 0.0f},
        {"the kept header", 4, 0, "1234567890", 1, "1KEPTHEADR", -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        RAWCHR.SectCod()(14, 1).blank();
        // A resistance of -1 marks the field as untouched. The cases that expect -1 afterwards
        // show that a header with a copied or derived code gets no resistance written, while a
        // wall with a code of zeros passes on its own 2.5.
        CALDAT.SectRSI(14, 1) = -1.0f;
        QEM001.QemOpt(54) = c.choice;
        QEM001.QemRelFlg(72) = c.userFlag;
        QEM001.QemRel(106) = 2.5f;
        QEM002.QemCod(3).assign(c.wallCode);
        QEM002.QemCod(17).assign("1LIBHEADER");
        QEM002.QemCod(27).assign("1KEPTHEADR");
        EXPECT_EQ(run(), c.status);
        if (c.status == 0) {
            // The message quotes the derived header code, not the wall's code. The 9 in fifth
            // place is what the header cannot have, and the section's code stays blank because the
            // run stops before storing it.
            EXPECT_TRUE(boxHolds("1800960890"));
            EXPECT_EQ(RAWCHR.SectCod()(14, 1).view(), "          ");
            continue;
        }
        EXPECT_EQ(RAWCHR.SectCod()(14, 1).view(), c.header);
        EXPECT_NEAR(CALDAT.SectRSI(14, 1), c.rsi, 1e-6);
        if (c.choice == 5) {
            // A derived header is saved in QemCod(27), the same field that choice 4 reads, so a
            // later run can keep it.
            EXPECT_EQ(QEM002.QemCod(27).view(), c.header);
        }
    }
}

// The message appears only when Quessel.OVT exists in the home folder; an empty file is enough,
// since only its presence counts here.
TEST_F(FoundationGeneratorTest, SwitchFileShowsTheConfigurationChosen) {
    TemporaryFolder home;
    FILNAM.HOMDIR.assign(home.path().string());
    QEM001.QemOpt(7) = 10;
    QEM001.QemOpt(52) = 1;
    QEM001.QemOpt(70) = 1;  // the variant of the uninsulated slab: set 29
    DIRWTH.NPARM = 131;
    PARMCH.PRMNAM(29).assign("SCN_2");
    ASSERT_EQ(run(), 1);
    EXPECT_TRUE(boxes.shown().empty());  // no switch file

    home.write("Quessel.OVT", "");
    // The first run already looked for the file and found none. Without forgetting that result,
    // the second run would not notice the file just written.
    generator::forgetParameterSetSwitch();
    ASSERT_EQ(run(), 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxHolds("Quessel: Lumiva Parameter set #   29  SCN_2    Overlap=    0.00"));
}

}  // namespace
}  // namespace ovt::testing

namespace ovt::testing {
namespace {

// A code appears only when the resistance comes from an insulation choice; a resistance from the
// user is stored as entered, with the code 00. Choice 1 uses the user's value without a flag, and
// the flag makes it override choice 5. With no coverage or with choice 2 the result is 0, even
// though 1.9 is present in QemRel(89).
TEST_F(FoundationGeneratorTest, ExteriorInsulationCodeAndResistance) {
    struct Case {
        const char* what;
        int32_t coverage, choice, userFlag;
        const char* code;
        bool fromChoice;  // the RSI of the choice, else the value below
        float rsi;
    };
    const Case cases[] = {
        {"none", 1, 4, 0, "00", false, 0.0f},
        {"full height, insulation choice 4", 2, 4, 0, "20", true, 0.0f},
        {"full height, no insulation chosen", 2, 2, 0, "00", false, 0.0f},
        {"the user's resistance", 2, 1, 0, "00", false, 1.9f},
        {"the user's resistance over a choice", 3, 5, 1, "00", false, 1.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QEM001.QemOpt(73) = c.coverage;
        QEM001.QemOpt(74) = c.choice;
        QEM001.QemRelFlg(89) = c.userFlag;
        QEM001.QemRel(89) = 1.9f;
        ASSERT_EQ(run(), 1);
        EXPECT_EQ(BSMT96C.cFnd2(1, 2).view(), c.code);
        if (c.fromChoice) {
            EXPECT_GT(BSMT96.rFndatn(1, 19), 0.5f);
        } else {
            EXPECT_EQ(BSMT96.rFndatn(1, 19), c.rsi);
        }
        // The coverage is also copied to QemOpt(42), whatever the insulation turned out to be.
        EXPECT_EQ(QEM001.QemOpt(42), c.coverage);
    }
}

// A slab coverage with nothing in it (no insulation, a framing code of
// nothing, a value of 0) is the uninsulated slab's set, for a basement's
// floor too; one with insulation keeps its coverage's set.
TEST_F(FoundationGeneratorTest, ASlabCoverageWithNothingInItIsAnUninsulatedSlab) {
    struct Case {
        const char* what;
        int32_t type, coverage, choice;
        float value;
        int32_t config;
    };
    const Case cases[] = {
        {"slab, perimeter on top, framing code of nothing", 10, 2, 1, 0.0f, 28},
        {"slab, whole on top, entered 0", 10, 3, 12, 0.0f, 28},
        {"slab, perimeter under, none", 10, 4, 1, 0.0f, 28},
        {"slab, whole under, entered 0", 10, 5, 12, 0.0f, 28},
        {"slab, whole under, entered 1.76", 10, 5, 12, 1.76f, 52},
        {"crawl space, whole under, none", 9, 5, 1, 0.0f, 28},
        {"basement insulated inside full height, whole under, none", 1, 5, 1, 0.0f, 1},
        {"basement insulated inside full height, whole under, entered 1.76", 1, 5, 12, 1.76f, 19},
    };
    // A framing code of zeros makes choice 1 an empty choice for coverage on top of the slab, so
    // those cases reach the uninsulated set through the code, while choice 12 reaches it through a
    // value of 0.
    QEM002.QemCod(10).assign("00000");
    QEM001.QemOpt(72) = 2;
    QEM001.QemOpt(21) = 2;
    QEM001.QemOpt(22) = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QEM001.QemOpt(7) = c.type;
        QEM001.QemOpt(52) = c.coverage;
        QEM001.QemOpt(51) = c.choice;
        QEM001.QemRel(71) = c.value;
        QEM001.QemOpt(53) = 2;
        QEM001.QemOpt(68) = 2;
        ASSERT_EQ(run(), 1);
        // Only the configuration number changes: with coverage 5, a value of 1.76 gives set 52 for
        // the slab and 19 for the basement, but an empty one gives 28 and 1.
        EXPECT_EQ(BSMT96.iFndatn(1, 11), c.config);
        EXPECT_EQ(QEM001.QemOpt(52), c.coverage) << "the model keeps its choice";
    }
}

// Wood walls insulated inside above grade only, or outside below grade only
// over a concrete floor (a house stored before the basement page stopped offering it): the
// walls are calculated as insulated full height on that side, with a wood
// walls' set, and the user is told which, once a generation: by its full
// build, not by the check before it.
TEST_F(FoundationGeneratorTest, WoodWallsBelowGradeOnlyAreCalculatedInsulatedFullHeight) {
    struct Case {
        const char* what;
        int32_t woodFloor, interior, interiorInsulation, exterior, exteriorInsulation;
        int32_t config;
        const char* name;
    };
    const Case cases[] = {
        {"wood floor, inside above grade", 1, 4, 6, 1, 2, 14, "BWIN_1"},
        {"concrete floor, inside above grade", 2, 4, 6, 1, 2, 108, "BBIN_1"},
        {"concrete floor, outside below grade", 2, 1, 3, 4, 5, 88, "BBEN_1"},
    };
    DIRWTH.NPARM = 131;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PARMCH.PRMNAM(c.config).assign(c.name);
        QEM001.QemOpt(72) = 1;
        QEM001.QemOpt(69) = c.woodFloor;
        QEM001.QemOpt(21) = c.interior;
        QEM001.QemOpt(22) = c.interiorInsulation;
        QEM001.QemOpt(73) = c.exterior;
        QEM001.QemOpt(74) = c.exteriorInsulation;
        QEM001.QemOpt(52) = 1;
        // Counts the messages that name this case's configuration, so a message about another
        // configuration does not pass for it.
        const auto told = [&] {
            int count = 0;
            for (const std::string& text : boxTexts())
                count += text.find(std::string("full height (configuration ") + c.name + ").") != std::string::npos;
            return count;
        };
        // The boxes are cleared once for both runs, so the count of 1 after the full build covers
        // the check as well and shows the user is told a single time.
        boxes.clear();
        mode = kGeometryCheck;
        ASSERT_EQ(run(), 1);
        EXPECT_EQ(BSMT96.iFndatn(1, 11), c.config);
        EXPECT_EQ(told(), 0);
        mode = kFullBuild;
        ASSERT_EQ(run(), 1);
        EXPECT_EQ(BSMT96.iFndatn(1, 11), c.config);
        EXPECT_EQ(told(), 1);
        EXPECT_EQ(QEM001.QemOpt(21), c.interior) << "the model keeps its choice";
        EXPECT_EQ(QEM001.QemOpt(73), c.exterior);
    }
}

// A flagged resistance takes precedence over the wall's library code: 2121110000 is replaced by
// zeros, both in the code and at the start of the wall's text, and 1.76 is stored as the value.
TEST_F(FoundationGeneratorTest, WallCodeWithTheUsersResistance) {
    QEM001.QemRelFlg(107) = 1;
    QEM001.QemRel(107) = 1.76f;
    QEM002.QemCod(4).assign("2121110000");
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(BSMT96C.cFnd7(1).view(), "0000000");
    EXPECT_EQ(BSMT96C.FndNam(1, 2).view().substr(0, 7), "0000000");
    EXPECT_NEAR(BSMT96.rFndatn(1, 15), 1.76f, 1e-6);
}

}  // namespace
}  // namespace ovt::testing

// BuildQ as a whole, through QEMFUN on the default house: storey models,
// plan shapes, footprints by area and perimeter, the one-decimal summary,
// an imperial house back in its units, and the checks that refuse a model
// before anything is written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "../../../platform/temporary_folder.h"
#include "core/house/house_snapshot.h"
#include "core/quickentry/ceiling_height_check.h"
#include "core/quickentry/generator/build_run.h"
#include "core/quickentry/generator/foundation_generator.h"
#include "core/quickentry/generator/house_sections.h"
#include "core/quickentry/generator/windows.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/parm.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "core/services/alerts/compose.h"
#include "core/services/callbacks/host_callbacks.h"
#include "generator_fixture.h"

namespace ovt::testing {
namespace {

class BuildRunTest : public GeneratorTest {};

// The default house of the quick-entry model, checked or built through
// QEMFUN as the interactive program does.
class DefaultHouseRunTest : public GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        int32_t status = -1;
        QEMFUN(QEM_DEFHSE, status);
        ASSERT_EQ(status, 0);
        boxes.clear();
    }
    int32_t qemfun(int32_t op) {
        int32_t status = -1;
        QEMFUN(op, status);
        return status;
    }
    HouseRestoredOnExit house;
    Kept<DirwthRecord> dirwth{DIRWTH};
    Kept<ParmchRecord> parmch{PARMCH};
    Kept<FilnamRecord> filnam{FILNAM};
};

TEST_F(DefaultHouseRunTest, StoreyModelsMakeTheirWalls) {
    struct Case {
        int32_t model, halfChoice;
        std::vector<std::string> walls;
    };
    const Case cases[] = {
        {1, 1, {"MainWall-01"}},
        {2, 2, {"MainWall-01", "MWhdr-02", "MainWall-03", "KneeWall04"}},
        {3, 1, {"MainWall-01", "MWhdr-02", "MainWall-03"}},
        {4, 3, {"MainWall-01", "MWhdr-02", "MainWall-03", "MWhdr-04", "MainWall-05", "KneeWall06"}},
        {5, 1, {"MainWall-01", "MWhdr-02", "MainWall-03", "MWhdr-04", "MainWall-05"}},
        {6, 1, {"MainWall-01"}},
        {7, 1, {"MainWall-01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        SetUp();
        QEM001.QemOpt(3) = c.model;
        QEM001.QemOpt(135) = c.halfChoice;
        QEM001.QemOpt(136) = 2;
        QEM001.QemRel(62) = 1.0f;
        QEM001.QemRel(63) = 2.4f;
        QEM001.QemRel(64) = 1.0f;
        ASSERT_EQ(qemfun(QEM_GEOCHK), 0);
        EXPECT_EQ(RAWDAT.GenDes(2), c.model);
        ASSERT_EQ(RAWDAT.SectNum()(2), static_cast<int16_t>(c.walls.size()));
        for (std::size_t k = 1; k <= c.walls.size(); ++k)
            EXPECT_EQ(trimmed(RAWCHR.SectLbl(2, k).view()), c.walls[k - 1]) << k;
        // A half storey has a flat and a sloped ceiling.
        EXPECT_EQ(RAWDAT.SectNum()(1), c.halfChoice == 1 ? 1 : 2);
    }
}

TEST_F(DefaultHouseRunTest, PlanShapesScaleTheFootprint) {
    struct Case {
        int32_t shape;
        int16_t corners;
        float factor;
    };
    const float rectangle = 12.0f * 18.0f;
    const Case cases[] = {{2, 4, 1.0f}, {3, 6, 0.9f}, {4, 8, 0.85f}, {5, 6, 0.9f}, {8, 12, 0.80f}, {9, 4, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        SetUp();
        QEM001.QemOpt(5) = c.shape;
        ASSERT_EQ(qemfun(QEM_GEOCHK), 0);
        EXPECT_EQ(RAWDAT.SectInt()(2, 2, 1), c.corners);
        EXPECT_NEAR(QEM001.QemRel(21), rectangle * c.factor, 1e-2);
        EXPECT_NEAR(QEM001.QemRel(97), 12.0f * std::sqrt(c.factor), 1e-4);
    }
}

TEST_F(DefaultHouseRunTest, FootprintByAreaAndPerimeter) {
    struct Case {
        float perimeter;
        int32_t status;
    };
    for (const Case& c : {Case{60.0f, 0}, Case{58.0f, 1}}) {
        SCOPED_TRACE(c.perimeter);
        SetUp();
        QEM001.QemOpt(80) = 1;
        QEM001.QemRel(92) = 216.0f;
        QEM001.QemRel(93) = c.perimeter;
        EXPECT_EQ(qemfun(QEM_GEOCHK), c.status);
        if (c.status == 0) {
            EXPECT_NEAR(QEM001.QemRel(97), 12.0f, 1e-3);
            EXPECT_NEAR(QEM001.QemRel(98), 18.0f, 1e-3);
            EXPECT_NEAR(QEM001.QemRel(21), 216.0f, 1e-2);
        } else {
            // The pair named with its units.
            EXPECT_TRUE(boxHolds("No rectangle has a perimeter of     58.00 m and an area of    216.00 m2"));
        }
    }
}

TEST_F(DefaultHouseRunTest, SummaryHoldsOneDecimal) {
    ASSERT_EQ(qemfun(QEM_GEOCHK), 0);
    for (int n = 45; n <= 59; ++n) {
        const float tenfold = QEM001.QemRel(n) * 10.0f;
        EXPECT_NEAR(tenfold, std::round(tenfold), 1e-3) << n;
    }
    EXPECT_GT(QEM001.QemRel(48), 0.0f);
    EXPECT_NEAR(QEM001.QemRel(22), QEM001.QemRel(26) + QEM001.QemRel(45), 0.2f);
    EXPECT_NEAR(QEM001.QemRel(33), QEM001.QemRel(29) + QEM001.QemRel(30) + QEM001.QemRel(31) + QEM001.QemRel(32),
                1e-3);
    EXPECT_EQ(RAWDAT.HSEVOL, QEM001.QemRel(114));
}

TEST_F(DefaultHouseRunTest, AHouseBeyondEveryNumberIsNotGenerated) {
    // A storey ratio of 3.4e38 gives that storey's areas beyond every real;
    // a house 1e30 m wide stays within them and is generated.
    const float ratio = QEM001.DFLTD01(3, 4);
    QEM001.DFLTD01(3, 4) = 3.4e38f;
    EXPECT_EQ(qemfun(QEM_GEOCHK), 1);
    EXPECT_TRUE(boxHolds("The house could not be generated"));
    EXPECT_EQ(qemfun(QEM_BUILD), 3);
    QEM001.DFLTD01(3, 4) = ratio;
    QEM001.QemRel(1) = 1.0e30f;
    boxes.clear();
    EXPECT_EQ(qemfun(QEM_GEOCHK), 0);
    EXPECT_FALSE(boxHolds("The house could not be generated"));
}

TEST_F(DefaultHouseRunTest, ImperialHouseEndsInItsUnits) {
    struct Case {
        const char* what;
        int32_t doors;  // customised doors in row 1; ten end the run past the metric conversion
        int32_t status;
    };
    for (const Case& c : {Case{"completed", 2, 0}, Case{"ended by the doors", 10, 1}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        int32_t status = 0;
        QEMCHK(CHK_TOIMPERIAL, status);
        QEM001.QemOpt(6) = 2;
        const float width = QEM001.QemRel(1);
        QEM001.QemOptFlg(2) = 1;
        QEM001.QemOpt(92) = c.doors;
        const auto found = QEM001.QemRel;
        EXPECT_EQ(qemfun(QEM_GEOCHK), c.status);
        EXPECT_NEAR(QEM001.QemRel(1), width, 1e-3);
        EXPECT_NEAR(width, 12.0f / 0.3048f, 1e-3);
        EXPECT_EQ(QEM001.QemOpt(6), 2);
        EXPECT_EQ(ECODEA.UNTSYS, 2);
        // A completed run leaves its areas to one decimal; a run that ended
        // leaves the model's as it found them.
        for (int n = 45; n <= 59; ++n) {
            const float tenfold = QEM001.QemRel(n) * 10.0f;
            if (c.status == 0) EXPECT_NEAR(tenfold, std::round(tenfold), 1e-2) << n;
            else EXPECT_EQ(QEM001.QemRel(n).get(), found(n).get()) << n;
        }
        if (c.status == 0) {
            EXPECT_EQ(RAWCHR.IUNITS.view(), "I");
            EXPECT_NEAR(QEM001.QemRel(21), 216.0f / 0.09290304f, 0.5f);
        }
    }
}

// A half storey whose flat ceiling does not stay below its ridge, or whose
// kneewall does not stay below its flat ceiling, is refused, naming the
// flat ceiling as the user enters it; the model keeps the areas, volumes
// and values the last check found, not zeros, in both units.
TEST_F(DefaultHouseRunTest, AHalfStoreyThatCannotBeBuiltLeavesTheModelAsItWas) {
    struct Case {
        const char* what;
        int32_t units;
        float kneewall, ceiling;  // m
        const char* box;
    };
    const Case cases[] = {
        {"flat ceiling above the ridge", 1, 1.0f, 6.0f, "must be above its flat ceiling height"},
        {"kneewall as high as the flat ceiling", 1, 2.4f, 2.4f, "must be below its flat ceiling height"},
        {"the same in feet", 2, 2.4f, 2.4f, "must be below its flat ceiling height"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const float shown = c.units == 1 ? 1.0f : 1.0f / 0.3048f;
        if (c.units != 1) {
            int32_t status = 0;
            QEMCHK(CHK_TOIMPERIAL, status);
            QEM001.QemOpt(6) = c.units;
        }
        QEM001.QemOpt(3) = 4;  // two and a half storeys
        QEM001.QemOpt(135) = 3;
        QEM001.QemOpt(136) = 2;  // with kneewall
        QEM001.QemRel(62) = 1.0f * shown;
        QEM001.QemRel(63) = 2.4f * shown;
        QEM001.QemRel(64) = 1.0f;
        ASSERT_EQ(qemfun(QEM_GEOCHK), 0);
        ASSERT_GT(QEM001.QemRel(45), 0.0f);
        QEM001.QemRel(62) = c.kneewall * shown;
        QEM001.QemRel(63) = c.ceiling * shown;
        QEM001.QemRelFlg(63) = 1;
        const Qem001Record found = QEM001;
        boxes.clear();
        EXPECT_NE(qemfun(QEM_GEOCHK), 0);
        EXPECT_TRUE(boxHolds(c.box));
        EXPECT_EQ(std::memcmp(&QEM001, &found, sizeof found), 0) << "the model as the check found it";
        EXPECT_EQ(ECODEA.UNTSYS, c.units);
    }
}

int32_t gAlertsAnswered = 0;
int32_t answerGeometry(int32_t* answer) {
    ++gAlertsAnswered;
    *answer = 2;
    return 0;
}

// The change alert's Geometry on a house made narrower than its half
// storey's flat ceiling allows: the builder names the flat ceiling, the
// model stays as it was, its areas included, and the change is asked about
// again; once the flat ceiling is lowered, Geometry resets the geometry.
TEST_F(DefaultHouseRunTest, TheChangeAlertsGeometryKeepsAHalfStoreyThatNoLongerFits) {
    OvtRegisterQuestionReceiver(answerGeometry);
    gAlertsAnswered = 0;
    Qem001Record& m = QEM001;
    m.QemOpt(3) = 4;  // two and a half storeys with a kneewall
    m.QemOpt(135) = 6;
    m.QemOpt(136) = 2;
    m.QemRel(1) = 12.0f;
    m.QemRel(2) = 14.0f;
    m.QemRel(62) = 1.0f;
    m.QemRel(63) = 5.2f;  // below the 12 m house's ridge
    m.QemRelFlg(63) = 1;
    m.QemRel(64) = 1.0f;
    ASSERT_EQ(qemfun(QEM_GEOCHK), 0) << (boxes.shown().empty() ? "" : boxes.shown().back().text);
    m.QemRel(132) = m.QemRel(133) = 0.0f;
    ASSERT_EQ(qemfun(QEM_STOREY), 2);
    ASSERT_EQ(gAlertsAnswered, 0) << "the footprint kept";
    m.QemRel(1) = 8.0f;
    const Qem001Record found = m;
    boxes.clear();
    EXPECT_EQ(qemfun(QEM_STOREY), 2);
    EXPECT_EQ(gAlertsAnswered, 1);
    EXPECT_TRUE(boxHolds("must be above its flat ceiling height")) << boxes.shown().size();
    EXPECT_EQ(std::memcmp(&m, &found, sizeof found), 0) << "the model as it was";
    EXPECT_GT(m.QemRel(45), 0.0f);
    EXPECT_EQ(qemfun(QEM_STOREY), 2);
    EXPECT_EQ(gAlertsAnswered, 2) << "asked again";
    m.QemRel(63) = 3.0f;
    EXPECT_EQ(qemfun(QEM_STOREY), 2);
    EXPECT_EQ(m.QemRel(45), 0.0f) << "the geometry reset";
    EXPECT_FLOAT_EQ(m.QemRel(132), 8.0f) << "the change taken";
    EXPECT_EQ(qemfun(QEM_GEOCHK), 0);
    EXPECT_GT(m.QemRel(45), 0.0f);
    OvtRegisterQuestionReceiver(nullptr);
}

// An imperial house's values come back as typed however often the builder
// checks or builds it (the metric round trip moves none of them), and a
// height typed as 0 takes its default as a default, not as the user's.
TEST_F(DefaultHouseRunTest, AnImperialHouseKeepsWhatTheUserTyped) {
    int32_t status = 0;
    QEMCHK(CHK_TOIMPERIAL, status);
    QEM001.QemOpt(6) = 2;
    QEM001.QemRel(102) = 10000.0f;  // a fan flow, cfm
    QEM001.QemRelFlg(102) = 1;
    QEM001.QemRel(180) = 0.0f;  // the main floor's wall height, typed as 0
    QEM001.QemRelFlg(180) = 1;
    QEM001.QemRel(2) = 33.3f;  // the house depth, ft
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        ASSERT_EQ(qemfun(QEM_GEOCHK), 0);
        EXPECT_EQ(QEM001.QemRel(102).get(), 10000.0f);
        EXPECT_EQ(QEM001.QemRel(2).get(), 33.3f);
        EXPECT_FLOAT_EQ(QEM001.QemRel(180), QEM001.QemRel(187)) << "the default height";
        EXPECT_EQ(QEM001.QemRelFlg(180), 0) << "shown as a default";
    }
}

// What the user did not type follows the house each time it is built: the
// storey heights the defaults of its storey model (a half storey's kept
// from another model included), the highest ceiling the height its storeys
// make, a row unit's shared foundation wall that of its described depth, in
// the house's units; what the user typed stays where it still applies, and
// the default heights of DFLTD01 stay the defaults.
TEST_F(DefaultHouseRunTest, WhatWasNotTypedFollowsTheHouseAtEachBuild) {
    for (const int32_t units : {1, 2}) {
        SCOPED_TRACE(units);
        SetUp();
        Qem001Record& m = QEM001;
        const float unit = units == 1 ? 1.0f : 1.0f / 0.3048f;
        if (units != 1) {
            int32_t status = 0;
            QEMCHK(CHK_TOIMPERIAL, status);
            m.QemOpt(6) = units;
        }
        ASSERT_EQ(m.QemOpt(3), 3) << "two storeys";
        const auto defaults = m.DFLTD01;
        const float second = m.DFLTD01(1, 5), wall = m.DFLTD01(2, 3);
        for (const int32_t n : {181, 182, 240, 241}) m.QemRelFlg(n) = 0;
        m.QemOpt(4) = 4;  // a middle unit
        m.QemRel(2) = 10.0f * unit;
        m.QemRel(240) = 35.2f * unit;  // of the default house's 18 m depth
        m.QemRel(181) = 1.3f * unit;   // a half storey's, kept
        m.QemRel(182) = 2.0f * unit;   // a third storey's, kept
        m.QemRel(241) = 9.0f * unit;   // an earlier build's
        ASSERT_EQ(qemfun(QEM_GEOCHK), 0) << (boxes.shown().empty() ? "" : boxes.shown().back().text);
        EXPECT_NEAR(m.QemRel(240), (20.0f - 4 * wall) * unit, 1e-3f);
        EXPECT_NEAR(m.QemRel(181), second * unit, 1e-4f);
        EXPECT_EQ(m.QemRel(182), 0.0f);
        EXPECT_NEAR(m.QemRel(241), qem::houseHeight(units == 1), 1e-3f);
        EXPECT_NEAR(m.QemRel(241), RAWDAT.BLDGHT(), 1e-3f);
        EXPECT_EQ(m.QemRelFlg(241), 0);

        m.QemRel(181) = 2.9f * unit;
        m.QemRelFlg(181) = 1;
        m.QemRel(240) = 5.0f * unit;
        m.QemRelFlg(240) = 1;
        ASSERT_EQ(qemfun(QEM_GEOCHK), 0);
        EXPECT_NEAR(m.QemRel(181), 2.9f * unit, 1e-4f) << "typed";
        EXPECT_NEAR(m.QemRel(240), 5.0f * unit, 1e-4f) << "typed";
        EXPECT_EQ(std::memcmp(&m.DFLTD01, &defaults, sizeof defaults), 0) << "the defaults stay the defaults";
    }
}

TEST_F(DefaultHouseRunTest, FullBuildEndsAtTheSystemsNotBuiltYet) {
    EXPECT_EQ(qemfun(QEM_BUILD), QEM_BUILD);
    EXPECT_GT(RAWDAT.SectNum()(2), 0);
    EXPECT_EQ(ECODEA.UNTSYS, 1);
    EXPECT_EQ(QEM001.QemRel(21), 0.0f);  // no summary from an incomplete run
}

TEST_F(DefaultHouseRunTest, AttachedHouseGlazesNoPartyWall) {
    QEM001.QemOpt(4) = 2;  // row end: the right side is shared
    ASSERT_EQ(qemfun(QEM_GEOCHK), 0);
    EXPECT_EQ(RAWDAT.SectNum()(17 + generator::facadeOrientation(2)), 0);
    EXPECT_GT(RAWDAT.SectNum()(17 + generator::facadeOrientation(4)), 0);
    EXPECT_EQ(QEM001.QemRel(30), 0.0f);
}

TEST_F(DefaultHouseRunTest, BasementConfigurationFromItsInsulation) {
    struct Case {
        const char* what;
        int32_t interior, exterior, slab, slabInsulation;
        int32_t config;
    };
    const Case cases[] = {
        {"interior above grade only", 4, 0, 0, 1, 4},
        {"exterior full height, perimeter slab", 1, 2, 2, 4, 129},
        {"exterior full height, perimeter slab with nothing in it", 1, 2, 2, 12, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        QEM001.QemOpt(21) = c.interior;
        QEM001.QemOpt(73) = c.exterior;
        QEM001.QemOpt(74) = 4;
        QEM001.QemOpt(52) = c.slab;
        QEM001.QemOpt(51) = c.slabInsulation;
        QEM001.QemRel(71) = 0.0f;
        ASSERT_EQ(qemfun(QEM_GEOCHK), 0);
        EXPECT_EQ(BSMT96.iFndatn(1, 11), c.config);
    }
}

TEST_F(DefaultHouseRunTest, SwitchFileNamesASetBeyondTheFirst128) {
    TemporaryFolder home;
    home.write("Quessel.OVT", "");
    FILNAM.HOMDIR.assign(home.path().string());
    generator::forgetParameterSetSwitch();
    DIRWTH.NPARM = 131;
    PARMCH.PRMNAM(129).assign("BCEB_9");
    QEM001.QemOpt(21) = 1;
    QEM001.QemOpt(73) = 2;
    QEM001.QemOpt(74) = 4;
    QEM001.QemOpt(52) = 2;
    QEM001.QemOpt(51) = 4;  // a board on the slab's perimeter
    ASSERT_EQ(qemfun(QEM_GEOCHK), 0);
    generator::forgetParameterSetSwitch();
    EXPECT_TRUE(boxHolds("Quessel: Lumiva Parameter set #  129  BCEB_9  "));
}

TEST_F(DefaultHouseRunTest, AttachedGarage) {
    struct Case {
        const char* what;
        int32_t floorOverGarage;  // QemOpt(34): 2 the floor over the garage is exposed
        float basementLess, firstStoreyLess;
        int16_t garageWalls;
    };
    const Case cases[] = {
        {"beside the basement", 1, 24.0f, 0.0f, 1},
        {"under the first storey", 2, 24.0f, 24.0f, 0},
    };
    float basement = 0, firstStorey = 0;
    {
        ASSERT_EQ(qemfun(QEM_GEOCHK), 0);
        basement = QEM001.QemRel(45);
        firstStorey = QEM001.QemRel(48);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        QEM001.QemOpt(8) = 1;
        QEM001.QemOpt(34) = c.floorOverGarage;
        QEM001.QemRel(13) = 12.0f;
        QEM001.QemRel(14) = 18.0f;
        QEM001.QemRel(15) = 6.0f;
        QEM001.QemRel(16) = 4.0f;
        ASSERT_EQ(qemfun(QEM_GEOCHK), 0) << (boxTexts().empty() ? "" : boxTexts()[0]);
        EXPECT_NEAR(QEM001.QemRel(45), basement - c.basementLess, 0.11f);
        EXPECT_NEAR(QEM001.QemRel(48), firstStorey - c.firstStoreyLess, 0.11f);
        EXPECT_NEAR(QEM001.QemRel(59), 24.0f, 1e-4);
        EXPECT_EQ(RAWDAT.SectNum()(4), 1);
        EXPECT_EQ(RAWDAT.SectNum()(9), c.garageWalls);
        EXPECT_EQ(RAWDAT.SectNum()(3), 3);  // a third door to the garage
    }
}

TEST_F(BuildRunTest, AttachedHouseNeedsARectangularPlan) {
    struct Case {
        int32_t attachment, shape;
    };
    for (const Case& c : {Case{2, 3}, Case{4, 8}}) {
        SCOPED_TRACE(c.shape);
        boxes.clear();
        QEM001.QemOpt(4) = c.attachment;
        QEM001.QemOpt(5) = c.shape;
        QEM001.QemOpt(6) = 2;
        QEM001.QemRel(1) = 30.0f;
        int32_t ok = -1;
        BuildQ(kGeometryCheck, ok);
        EXPECT_EQ(ok, 0);
        EXPECT_TRUE(boxHolds("An attached house must have a rectangular plan."));
        // Nothing written, the model still in the user's units.
        for (int t = 1; t <= 26; ++t) EXPECT_EQ(RAWDAT.SectNum()(t), 0);
        EXPECT_EQ(QEM001.QemRel(1), 30.0f);
        EXPECT_EQ(RAWDAT.HSEVOL, 0.0f);
        EXPECT_EQ(RAWDAT.GenDes(86), 4);
    }
}

TEST_F(BuildRunTest, NewHousesRatingFileIsMarked) {
    struct Case {
        const char* info6;
        int32_t option162;
        int16_t mark;
    };
    for (const Case& c : {Case{"VKNH rating", 0, 1}, Case{"other", 1, 1}, Case{"other", 0, 2}}) {
        SCOPED_TRACE(c.info6);
        QEM005.QemInfo6.assign(c.info6);
        QEM001.QemOpt(162) = c.option162;
        QEM001.QemOpt(4) = 2;
        QEM001.QemOpt(5) = 4;
        int32_t ok = -1;
        BuildQ(kFullBuild, ok);
        EXPECT_EQ(RAWDAT.GenDes(166), c.mark);
    }
}

}  // namespace
}  // namespace ovt::testing

// BuildQ as a whole: the checks that refuse a model before anything is
// written.
#include <gtest/gtest.h>

#include "core/quickentry/generator/build_run.h"
#include "generator_fixture.h"

namespace ovt::testing {
namespace {

class BuildRunTest : public GeneratorTest {};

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
        EXPECT_EQ(generator::generatorState().notNH, c.mark == 1 ? 0 : 1);
        EXPECT_TRUE(generator::generatorState().build);
    }
}

}  // namespace
}  // namespace ovt::testing

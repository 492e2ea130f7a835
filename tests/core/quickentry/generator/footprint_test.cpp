// FootPrint: the plan scaled by its shape factor, the walkout plan, and the
// rectangle of a plan given by area and perimeter.
#include <gtest/gtest.h>

#include <cmath>

#include "core/quickentry/generator/footprint.h"
#include "generator_fixture.h"

namespace ovt::testing {
namespace {

// Checks how FootPrint turns the entered plan into an equivalent rectangle, from two sides or from
// area and perimeter, and what it leaves when no rectangle exists. The inputs go into QEM001, and
// the result comes back both in the arguments and in values 97 and 98.
class FootPrintTest : public GeneratorTest {};

// The shape factor scales the area, so each side takes its root: 8 * 12 * 0.9 = 86.4. From area
// and perimeter the sides are 10 -+ sqrt(10 * 10 - 96) = 8 and 12, the shorter one being the
// width, and the factor of 0.8 is ignored.
TEST_F(FootPrintTest, EquivalentRectangles) {
    struct Case {
        const char* what;
        int32_t byArea, walkout;
        float shape;
        float planArea;  // QemRel(92); the perimeter is 40
        float width, depth;
    };
    const Case cases[] = {
        {"rectangle", 0, 0, 1.0f, 0.0f, 8.0f, 12.0f},
        {"six corners", 0, 0, 0.9f, 0.0f, 8.0f * std::sqrt(0.9f), 12.0f * std::sqrt(0.9f)},
        {"walkout plan", 0, 1, 1.0f, 0.0f, 7.0f, 11.0f},
        {"area 100, perimeter 40", 1, 0, 0.8f, 100.0f, 10.0f, 10.0f},
        {"area 96, perimeter 40", 1, 0, 1.0f, 96.0f, 8.0f, 12.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QEM001.QemOpt(80) = c.byArea;
        QEM001.QemOpt(81) = c.walkout;
        QEM001.QemRel(1) = 8.0f;
        QEM001.QemRel(2) = 12.0f;
        QEM001.QemRel(231) = 7.0f;
        QEM001.QemRel(230) = 11.0f;
        QEM001.QemRel(92) = c.planArea;
        QEM001.QemRel(93) = 40.0f;
        float w = 0, d = 0, a = 0;
        int32_t status = -1;
        generator::FootPrint(c.shape, w, d, a, status);
        EXPECT_EQ(status, 0);
        EXPECT_NEAR(w, c.width, 1e-4);
        EXPECT_NEAR(d, c.depth, 1e-4);
        EXPECT_NEAR(a, c.width * c.depth, 1e-3);
        EXPECT_EQ(QEM001.QemRel(97), w);
        EXPECT_EQ(QEM001.QemRel(98), d);
    }
}

// A perimeter of 39 encloses at most 9.75 * 9.75 = 95.06, less than 100. The arguments must keep
// their values.
TEST_F(FootPrintTest, AreaAndPerimeterWithoutARectangle) {
    QEM001.QemOpt(80) = 1;
    QEM001.QemRel(92) = 100.0f;
    QEM001.QemRel(93) = 39.0f;
    float w = 3, d = 4, a = 5;
    int32_t status = 0;
    generator::FootPrint(1.0f, w, d, a, status);
    EXPECT_EQ(status, generator::kNoRectangle);
    EXPECT_EQ(w, 3.0f);
    EXPECT_EQ(a, 5.0f);
    EXPECT_EQ(QEM001.QemRel(97), 0.0f);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxHolds("39.0"));
    EXPECT_TRUE(boxHolds("100.0"));
}

}  // namespace
}  // namespace ovt::testing

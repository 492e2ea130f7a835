/*
 * Checks the share of a layer taken up by framing, comparing framedFraction and strappingFraction
 * with hand-worked formulas. Each test builds a geometry with wall or floorOf, adjusts the few
 * fields it is about, and passes it on with a framed layer. Walls are described in millimetres but
 * floors in metres, while net and gross areas are in square metres for both. framedFraction may
 * return more than 1, because holding it at 1 is left to the layer loop.
 */
#include "core/codes/framing_fraction.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "construction_fixture.h"
#include "core/records/device.h"

namespace ovt {
namespace {

using FramingFraction = testing::ConstructionCodesTest;

const std::array<int32_t, 8> kIntegers{};
const std::array<float, 8> kReals{};

ComponentGeometry wall(float height, float perimeter) {
    ComponentGeometry g;
    g.type = 2;
    g.number = 1;
    g.kind = kWallAssembly;
    g.height = g.heightAsGiven = height;
    g.perimeter = perimeter;
    g.corners = 4;
    g.intersections = 2;
    g.code = "1211230140";
    // Millimetres to square metres: 2400 x 10000 gives 24 m2.
    g.gross = g.net = height * perimeter * 1.0e-6f;
    g.integerArguments = kIntegers;
    g.realArguments = kReals;
    return g;
}

ComponentGeometry floorOf(float area, float across) {
    ComponentGeometry g;
    g.type = 4;
    g.number = 1;
    g.kind = kFloorAssembly;
    g.framingMode = 2;
    g.gross = g.net = area;
    g.dimension1 = across;
    g.integerArguments = kIntegers;
    g.realArguments = kReals;
    return g;
}

FramedLayer libraryStuds() {
    FramedLayer layer;
    layer.width = 38.0f;
    layer.spacing = 406.0f;
    // The library wall tests expect corner and intersection counts of 2, so these 3s are not what
    // enters their formula.
    layer.cornerStuds = layer.topPlates = layer.intersectionStuds = 3;
    layer.workingSlot = true;
    return layer;
}

TEST_F(FramingFraction, LibraryWallsHaveThreePlatesUnlessTheirStructureIsADeck) {
    ComponentGeometry g = wall(2400.0f, 10000.0f);
    // [3 P + (H - 3w)(P/s + 1 + (cs - 1) NC + ci NI)] w / (P H), cs = ci = 2.
    EXPECT_NEAR(framedFraction(g, libraryStuds()), 0.169226f, 1e-5f);
    g.code = "1811230140";
    // No plates are left: 29.63 studs of the full 2400 mm, times 38 over 24e6.
    EXPECT_NEAR(framedFraction(g, libraryStuds()), 0.112596f, 1e-5f);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(FramingFraction, FloorsAndCeilingsFromTheirDimensions) {
    FramedLayer joists;
    joists.width = 38.0f;
    joists.spacing = 400.0f;
    ComponentGeometry g = floorOf(60.0f, 6.0f);
    // Floors lose one joist and 89 mm of span: (6000/400 - 1) x 38 / (6000 - 89) = 532 / 5911.
    EXPECT_NEAR(framedFraction(g, joists), 0.0900f, 1e-4f);
    g.framingMode = 3;
    g.dimension1 = 4.0f;
    g.dimension2 = 6.0f;  // B = 5000, L = 12000
    // B is the mean of 4 and 6 m, so there are 5000/400 - 1 = 11.5 joists over 5000 - 89 mm.
    EXPECT_NEAR(framedFraction(g, joists), 11.5f * 38.0f / 4911.0f, 1e-5f);
    g.framingMode = 1;
    g.dimension1 = 120.0f;  // a percentage; the layer loop holds it at 100 %
    EXPECT_FLOAT_EQ(framedFraction(g, joists), 1.2f);
    // An attic ceiling: (B/s + 1) L w / (L B).
    g = floorOf(60.0f, 6.0f);
    g.kind = kCeilingAssembly;
    g.shape = 1;
    // Unlike a floor, a ceiling gains a member, 15 + 1 = 16, and keeps its full 6000 mm.
    EXPECT_NEAR(framedFraction(g, joists), 16.0f * 38.0f / 6000.0f, 1e-5f);
    // A library cathedral ceiling gets a 50.8 mm ridge board.
    g.shape = kCathedralCeiling;
    joists.workingSlot = true;
    // Half of the ridge board's 50.8 mm.
    const float z = 25.4f;
    EXPECT_NEAR(framedFraction(g, joists), (z * 6000.0f + (10000.0f - z) * 16.0f * 38.0f) / 60.0e6f, 1e-5f);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(FramingFraction, OpeningsCountStudsByRoundedWidthOverSpacing) {
    FramedLayer studs = libraryStuds();
    studs.spacing = 400.0f;
    auto withOpening = [&](float width) {
        ComponentGeometry g = wall(2400.0f, 10000.0f);
        static float widths[1], heights[1];
        widths[0] = width;
        heights[0] = 1200.0f;
        g.lintels = true;
        g.widths = widths;
        g.heights = heights;
        // The summed widths and the opening area stay fixed while the single width varies, so a
        // change in the result can come only from the stud count.
        g.openingWidths = 1000.0f;
        g.openingArea = 1.2e6f;
        return framedFraction(g, studs);
    };
    // The count is width / spacing + 0.5 with the fraction cut off.
    EXPECT_FLOAT_EQ(withOpening(1200.0f), withOpening(1000.0f));  // 3.5 and 3.0 both count 3
    // 1400/400 + 0.5 = 4, one stud more than before: 1200 mm long, 38 mm wide, over the wall area
    // less the opening.
    EXPECT_NEAR(withOpening(1400.0f) - withOpening(1200.0f), 1200.0f * 38.0f / (24.0e6f - 1.2e6f), 1e-6f);
}

TEST_F(FramingFraction, MissingAreasAndDimensionsAreReportedAndReplaced) {
    ComponentGeometry g = wall(2400.0f, 10000.0f);
    g.openingArea = 24.0e6f;  // P H - A_o = 0
    const float f = framedFraction(g, libraryStuds());
    EXPECT_EQ(shownWith("Program ERROR"), 1);
    EXPECT_GT(f, 1000.0f);  // over the 0.9 mm2 substitute; the layer loop holds it at 1
    boxes.clear();
    FramedLayer joists;
    joists.width = 38.0f;
    joists.spacing = 400.0f;
    g = floorOf(64.0f, 0.0f);  // B from the area: 8000 mm
    // The square root of 64 m2 gives 8000 mm, hence 20 - 1 joists over 8000 - 89 mm, about 0.0913.
    const float substituted = (20.0f - 1.0f) * 38.0f / 7911.0f;
    // The missing joist dimension is a developer's note: boxes only with the
    // diagnostics switch set.
    const int32_t diagnostics = DEVICE.diagnosticsSwitch();
    for (const int32_t on : {0, 1}) {
        SCOPED_TRACE(on);
        boxes.clear();
        DEVICE.diagnosticsSwitch() = on;
        // The switch changes only what is shown; the substituted dimension gives the same fraction
        // either way.
        EXPECT_NEAR(framedFraction(g, joists), substituted, 1e-5f);
        EXPECT_EQ(shownWith("Zero SectAD(j,1,iC)="), on);
        EXPECT_EQ(shownWith(" NCALLAY - Calculate effective RSI for LayCode="), on);
        EXPECT_EQ(boxes.shown().size(), 2u * static_cast<std::size_t>(on));
    }
    DEVICE.diagnosticsSwitch() = diagnostics;
}

TEST_F(FramingFraction, StrappingOfCeilingsAndFloorsIsHeldAtOne) {
    ComponentGeometry g = floorOf(60.0f, 6.0f);
    EXPECT_FLOAT_EQ(strappingFraction(g, 38.0f, 600.0f), 38.0f / 600.0f);
    // Without a spacing there is nothing to divide by, and the fraction becomes 1.
    EXPECT_FLOAT_EQ(strappingFraction(g, 38.0f, 0.0f), 1.0f);
    g = wall(2400.0f, 10000.0f);
    // [(H/s + 1) P + 2 (NC + NI)(H - (H/s + 1) w)] w / (A_n 10^6)
    const float rows = 2400.0f / 600.0f + 1.0f;
    EXPECT_NEAR(strappingFraction(g, 38.0f, 600.0f),
                (rows * 10000.0f + 12.0f * (2400.0f - rows * 38.0f)) * 38.0f / 24.0e6f, 1e-5f);
}

}  // namespace
}  // namespace ovt

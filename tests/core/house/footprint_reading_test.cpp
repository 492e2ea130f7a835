// The quick-entry footprint as a house file gives it back, in every edition
// the readers take: a model entered by width and depth keeps them as saved,
// a house wider than it is deep included, and has its area and perimeter
// worked out from them; one entered by area and perimeter has its width and
// depth worked out from those, the longer side the depth.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/records/qem001.h"
#include "core/records/rawdat.h"
#include "house_file_support.h"
#include "older_edition_file.h"

namespace ovt::testing {
namespace {

constexpr const char* kFile = "footprint.hdf";

// How the model's footprint was entered, and the sizes the file holds.
struct Footprint {
    int16_t byArea;  // QemOpt(80)
    float width, depth, area, perimeter;
};

void enter(const Footprint& footprint) {
    QEM001.QemOpt(80) = footprint.byArea;
    QEM001.QemRel(1) = footprint.width;
    QEM001.QemRel(2) = footprint.depth;
    QEM001.QemRel(92) = footprint.area;
    QEM001.QemRel(93) = footprint.perimeter;
}

// A house wider than it is deep, 12.2 x 8.5 m, entered by its sides, with an
// area and perimeter saved that are not its own (an older entry by area): the
// sides stay and give the area and perimeter.
constexpr Footprint kWide{.byArea = 0, .width = 12.2f, .depth = 8.5f, .area = 80.0f, .perimeter = 36.0f};

void expectSides(float width, float depth) {
    EXPECT_EQ(QEM001.QemRel(1), width) << "width";
    EXPECT_EQ(QEM001.QemRel(2), depth) << "depth";
}

void expectAreaAndPerimeterOf(float width, float depth) {
    EXPECT_FLOAT_EQ(QEM001.QemRel(92), width * depth);
    EXPECT_FLOAT_EQ(QEM001.QemRel(93), 2.0f * (width + depth));
}

class FootprintReadingTest : public HouseFileTest {
protected:
    // A house with every statement of the file present (a rectangular,
    // metric, plain plan), its footprint entered as given, saved by the
    // current writer and read back over a new house.
    void saveAndRead(const Footprint& footprint) {
        fillEveryStatement();
        enter(footprint);
        ASSERT_EQ(save(kFile), 0);
        NEWHSE();
        ASSERT_EQ(read(kFile), 0);
    }
};

TEST_F(FootprintReadingTest, HouseWiderThanDeepKeepsItsWidthAndDepth) {
    saveAndRead(kWide);
    expectSides(12.2f, 8.5f);
    expectAreaAndPerimeterOf(12.2f, 8.5f);
}

// A side typed to three decimals comes back with all of them, not through a
// square root that loses the last.
TEST_F(FootprintReadingTest, TypedSideKeepsEveryDigit) {
    saveAndRead({.byArea = 0, .width = 12.345f, .depth = 8.5f, .area = 0.0f, .perimeter = 0.0f});
    expectSides(12.345f, 8.5f);
}

TEST_F(FootprintReadingTest, HouseEnteredByAreaGetsItsSidesFromAreaAndPerimeter) {
    // 80 m2 and 36 m are the rectangle of 8 x 10 m, the depth the longer side,
    // whatever sides the file held.
    saveAndRead({.byArea = 1, .width = 12.2f, .depth = 8.5f, .area = 80.0f, .perimeter = 36.0f});
    expectSides(8.0f, 10.0f);
    EXPECT_EQ(QEM001.QemRel(92), 80.0f);
    EXPECT_EQ(QEM001.QemRel(93), 36.0f);
}

// The older editions, the 8.7x generation and the early second edition,
// read the footprint the same way.
struct Older {
    const char* name;
    OlderEdition edition;
    int16_t formatLevel;  // GenDes(63)
};

class OlderFootprintReadingTest : public HouseFileTest, public ::testing::WithParamInterface<Older> {
protected:
    void writeAndRead(const Footprint& footprint) {
        fillEveryStatement();
        // The markers and counts of an older file of that level holding
        // every statement it can.
        const std::pair<int, int16_t> words[] = {
            {26, 0},    {27, 0},  {46, 3},    {47, 2},  {60, 1},    {63, GetParam().formatLevel}, {72, 73},
            {73, 73},   {78, 3},  {107, 107}, {110, 2}, {112, 112}, {115, 115},  {116, 116},
            {124, 256}, {130, 2}, {131, 3},   {138, 1}, {164, 2},   {170, 1},    {171, 1}};
        for (const auto& [k, value] : words) RAWDAT.GenDes(k) = value;
        enter(footprint);
        OlderEditionFile file;
        file.edition = GetParam().edition;
        writeOlderEditionFile(pathOf(std::string("Houses/") + kFile), file);
        NEWHSE();
        ASSERT_EQ(read(kFile), 0);
    }
};

INSTANTIATE_TEST_SUITE_P(Editions, OlderFootprintReadingTest,
                         ::testing::Values(Older{"Release87x", OlderEdition::Release87x, 3},
                                           Older{"Edition2", OlderEdition::EarlyEdition2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(OlderFootprintReadingTest, HouseWiderThanDeepKeepsItsWidthAndDepth) {
    writeAndRead(kWide);
    expectSides(12.2f, 8.5f);
    expectAreaAndPerimeterOf(12.2f, 8.5f);
}

TEST_P(OlderFootprintReadingTest, HouseEnteredByAreaGetsItsSidesFromAreaAndPerimeter) {
    writeAndRead({.byArea = 1, .width = 12.2f, .depth = 8.5f, .area = 80.0f, .perimeter = 36.0f});
    expectSides(8.0f, 10.0f);
}

}  // namespace
}  // namespace ovt::testing

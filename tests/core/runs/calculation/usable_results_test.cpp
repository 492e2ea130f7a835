// The last check of a calculation before its results count: the reference
// house's results pass it; a result that is not finite, or a heating load or
// an end use's energy below zero, ends the run without results, the value
// named, and leaves none of the values it read to be saved.
#include "core/runs/calculation/usable_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "core/records/caldat.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"
#include "reference_house_fixture.h"

namespace ovt::testing {
namespace {

constexpr int32_t kUnusableResultMessage = 1436;
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

class UsableResults : public ReferenceHouseTest {};

std::string namedIn(int32_t item) { return listItemText(kUnusableResultMessage, item); }

TEST_F(UsableResults, AReferenceHouseRunKeepsItsResults) {
    ASSERT_EQ(calculate(), 1);
    EXPECT_TRUE(resultsUsable());
    EXPECT_EQ(RAWDAT.resultsFlag(), 1);
}

TEST_F(UsableResults, AResultNoHouseCanHaveEndsTheRunWithoutResults) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        int32_t name;  // item of list 1436
    };
    const Case cases[] = {
        {"a month's heating load below zero", [] { HEATPM.HTLODM(3) = -1.0f; }, 1},
        {"the space-heating energy not a number", [] { SUMMR1.SPCON = kNan; }, 2},
        {"the heating system's energy below zero", [] { SUMMR1.ENDUSE(2) = -5.0f; }, 3},
        {"the base loads' energy not a number", [] { SUMMR1.ENDUSE(1) = kNan; }, 4},
        {"the hot water's energy below zero", [] { SUMMR1.ENDUSE(3) = -1.0e6f; }, 4},
        {"a fuel's consumption infinite", [] { SUMMR1.FULANN(2) = kInfinity; }, 5},
        {"end uses adding up beyond the largest real",
         [] { SUMMR1.ENDUSE(3) = SUMMR1.ENDUSE(4) = 3.0e38f; }, 6},
        {"the energy as designed not a number", [] { SUMMR1.ASDHEC = kNan; }, 7},
        {"the target infinite", [] { SUMMR1.Z7KTAR = -kInfinity; }, 8},
        {"a rating term not a number", [] { RAWDAT.GenDat(70) = kNan; }, 9},
        {"the fuel costs not a number", [] { FUELC01.FCTOT(6) = kNan; }, 10},
        {"the design heat loss not a number", [] { CALDAT.DSGNHL() = kNan; }, 11},
        {"the design capacity infinite", [] { RAWDAT.GenDat(56) = kInfinity; }, 12},
        {"an annual balance sum not a number", [] { CALDAT.ANNBAL(5) = kNan; }, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(calculate(), 1);
        boxes.clear();
        c.spoil();
        EXPECT_FALSE(resultsUsable());
        EXPECT_EQ(RAWDAT.resultsFlag(), 0);
        ASSERT_EQ(boxTexts().size(), 1U);
        EXPECT_NE(boxTexts()[0].find(" The calculation gave " + namedIn(c.name) + " of"), std::string::npos)
            << boxTexts()[0];
        // Nothing is left that a house file could not hold.
        for (const float value : {HEATPM.HTLODM(3).get(), SUMMR1.SPCON.get(), SUMMR1.ENDUSE(2).get(),
                                  SUMMR1.FULANN(2).get(), SUMMR1.ENDUSE(3).get(), SUMMR1.ASDHEC.get(),
                                  SUMMR1.Z7KTAR.get(), RAWDAT.GenDat(70).get(), FUELC01.FCTOT(6).get(),
                                  CALDAT.DSGNHL().get(), RAWDAT.GenDat(56).get(), CALDAT.ANNBAL(5).get()}) {
            EXPECT_EQ(value, 0.0f);
        }
    }
}

// 100 - 20 x 6: an old house in a cold climate may use over five times its
// target, and its rating is then below zero; that is a result, not a fault.
TEST_F(UsableResults, ARatingBelowZeroIsAResult) {
    ASSERT_EQ(calculate(), 1);
    RAWDAT.GenDat(69) = 6.0f * RAWDAT.GenDat(70);
    EXPECT_TRUE(resultsUsable());
    EXPECT_EQ(RAWDAT.resultsFlag(), 1);
}

TEST_F(UsableResults, ThePhotovoltaicCreditMayTakeTheBaseLoadsBelowZero) {
    ASSERT_EQ(calculate(), 1);
    SUMMR1.ENDUSE(1) = -12.0f;
    EXPECT_TRUE(resultsUsable());
    EXPECT_EQ(RAWDAT.resultsFlag(), 1);
}

// The house check refuses the set point before the calculation runs.
TEST_F(UsableResults, AMainFloorSetPointNoHouseHasGivesNoResults) {
    RAWDAT.TMAIN = 1.0e9f;
    EXPECT_EQ(calculate(), 0);
    EXPECT_TRUE(shownBox("A value of the house is outside what any house has."));
    EXPECT_TRUE(shownBox(" Main floors temperature:  1.000E+09 C, outside -60 to 150."));
    for (int k = 1; k <= 22; ++k) EXPECT_TRUE(std::isfinite(SUMMR1.ENDUSE(k))) << k;
}

}  // namespace
}  // namespace ovt::testing

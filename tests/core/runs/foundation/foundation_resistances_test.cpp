/*
 * The tests run foundations through operation 1 of BsmChk, then ABVCHK, then operation 2, and
 * examine the resistances that come out. The correlation routine is replaced by a recorder that
 * logs its arguments and writes fixed answers into the foundation record, so a test can check both
 * what the correlation is given and how its answers are combined. State passes between the steps
 * through global records and one shared AssemblyArguments object, which is why the order of the
 * steps matters.
 */
#include "core/runs/foundation/foundation_resistances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/codes/above_grade_check.h"
#include "core/records/dirwth.h"
#include "core/runs/foundation/foundation_check.h"
#include "core/runs/house_check/house_check_fixture.h"

namespace ovt {
namespace {

// The fields stand in the order of the recorder's parameters, because each entry is built from a
// braced list; reordering them would silently swap values of the same type. The RSI is stored as
// it was at the moment of the call, though the recorder receives it by reference.
struct CorrelationCall {
    int32_t foundation, set;
    float height, depth, length, width, insulationDepth, rsi, soil, water;
};
// The recorder is a free function with no access to the fixture, so its log is global. The fixture
// empties it for each test, and a test that runs the check again clears it itself before counting
// calls.
std::vector<CorrelationCall> correlationCalls;

// Records the arguments and answers {1, 2, 3, 4} for an insulated call and
// {5, 6, 7, 8} for R 0.
void recorder(const int32_t& f, const int32_t& set, const float& height, const float& depth, const float& length,
              const float& width, const float& insulationDepth, float& rsi, const float& soil, const float& water) {
    correlationCalls.push_back({f, set, height, depth, length, width, insulationDepth, rsi, soil, water});
    // The answers go to slots 10 to 13. The two series differ by 4 in each slot, which gives the
    // interpolation test a simple expected value.
    for (int32_t k = 0; k < 4; ++k) BSMT96.rFndatn(f, 10 + k) = rsi == 0.0f ? 5.0f + k : 1.0f + k;
}

class FoundationResistances : public testing::HouseCheckTest {
protected:
    FoundationResistances() {
        correlationCalls.clear();
        setCorrelationCall(recorder);
        DIRWTH.NPARM = 50;
        for (int32_t p = 1; p <= 50; ++p) {
            PARM.iUnInsul(p) = 0;
            for (int32_t k = 1; k <= 3; ++k) PARM.partPresent(p, k) = 1;
            PARMCH.PRMNAM(p).assign("SCB_1");
        }
        // Set 40 is the only one with a non-zero entry here; the interpolation test expects its
        // second call, at RSI 0, to be made with set 7.
        PARM.iUnInsul(40) = 7;
        RAWDAT.GenDes(5) = 1;
        RAWDAT.GenDes(79) = 3;
    }
    ~FoundationResistances() override {
        setCorrelationCall(nullptr);
        DIRWTH.NPARM = nparm_;
        // The saved copies come from default member initialisers, which run before the
        // constructor's body, so they hold the values from before the fixture changed them.
        PARMCH = *parmch_;
    }

    // Only the fields below are written. RSI slots such as 14, 15 and 19 keep their contents, so
    // each test enters the ones it depends on.
    static void foundation(int32_t f, int32_t t, int32_t set, float length, float width, float height, float depth) {
        BSMT96.iFndatn(f, 1) = t;
        BSMT96.iFndatn(f, 2) = 1;
        BSMT96.iFndatn(f, 11) = set;
        BSMT96.iFndatn(f, 12) = 1;
        BSMT96.rFndatn(f, 4) = length;
        BSMT96.rFndatn(f, 18) = width;
        BSMT96.rFndatn(f, 1) = height;
        BSMT96.rFndatn(f, 2) = depth;
        BSMT96C.cFnd10(f, 1).assign("0000000000");
        BSMT96C.cFnd10(f, 2).assign("0000000000");
        BSMT96C.cFnd7(f).assign("0000000");
        BSMT96C.cFnd5(f).assign("00000");
        BSMT96C.cFnd2(f, 2).assign("00");
    }

    int32_t run(int32_t op) {
        int32_t units = 1;
        // The start value is neither 0 nor a status expected here, so a check that left the status
        // unset would fail the test.
        int32_t status = -99;
        BsmChk(op, units, status, arguments_);
        return status;
    }
    // The order of the house check: the foundations, the above-grade
    // components (which leave the net areas), the resistances.
    int32_t both() {
        if (const int32_t first = run(1); first != 0) return first;
        return aboveGradeAndResistances();
    }
    // Kept apart from both() so that a test can change the records after operation 1 and before
    // the later steps.
    int32_t aboveGradeAndResistances() {
        int32_t messages = 0;
        int32_t status = 0;
        ABVCHK(messages, status, arguments_);
        return status != 0 ? status : run(2);
    }
    AssemblyArguments arguments_;  // the check's, from the foundations to the resistances
    static float rf(int32_t f, int32_t k) { return BSMT96.rFndatn(f, k); }

private:
    int32_t nparm_ = DIRWTH.NPARM;
    std::unique_ptr<ParmchRecord> parmch_ = std::make_unique<ParmchRecord>(PARMCH);
};

// The entered 0.8 is not passed on: the correlation is called at RSI 1.5 and at 0, and each
// coefficient becomes the insulated answer plus the difference divided by exp(1.77 * 0.8). For the
// first one that is 1 + 4 / 4.1206, about 1.971.
TEST_F(FoundationResistances, ASlabInTheCorrelationsRangeIsInterpolated) {
    foundation(1, 3, 40, 10.0f, 8.0f, 0.0f, 0.0f);
    BSMT96.rFndatn(1, 14) = 0.8f;
    EXPECT_EQ(both(), 0);
    ASSERT_EQ(correlationCalls.size(), 2u);
    EXPECT_EQ(correlationCalls[0].set, 40);
    EXPECT_FLOAT_EQ(correlationCalls[0].rsi, 1.5f);
    EXPECT_EQ(correlationCalls[1].set, 7);
    EXPECT_FLOAT_EQ(correlationCalls[1].rsi, 0.0f);
    for (const CorrelationCall& c : correlationCalls) {
        EXPECT_FLOAT_EQ(c.height, 0.0f);
        EXPECT_FLOAT_EQ(c.depth, 0.05f);
        EXPECT_FLOAT_EQ(c.length, 10.1f);  // no main walls: T = 0.05
        EXPECT_FLOAT_EQ(c.width, 8.1f);
        EXPECT_FLOAT_EQ(c.soil, 0.85f);
        EXPECT_FLOAT_EQ(c.water, 12.0f);
    }
    const float f = std::exp(1.77f * 0.8f);
    for (int32_t k = 0; k < 4; ++k) EXPECT_NEAR(rf(1, 10 + k), (1.0f + k) + 4.0f / f, 1e-5f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(125), 0.05f);

    // A basement set ("B...") interpolates with 2.29.
    correlationCalls.clear();
    // Only the set's name changes, so the first letter alone moves the result: 1 + 4 / exp(1.832),
    // about 1.640.
    PARMCH.PRMNAM(40).assign("BCIN_2");
    EXPECT_EQ(both(), 0);
    EXPECT_NEAR(rf(1, 10), 1.0f + 4.0f / std::exp(2.29f * 0.8f), 1e-5f);
}

// At RSI 2.0 there is no interpolation: the single call gets the entered value, and its answers
// stay in the record unchanged.
TEST_F(FoundationResistances, OutsideTheRangeOneCall) {
    foundation(1, 3, 40, 10.0f, 8.0f, 0.0f, 0.0f);
    BSMT96.rFndatn(1, 14) = 2.0f;
    RAWDAT.GenDes(5) = 7;  // taken as 2
    EXPECT_EQ(both(), 0);
    ASSERT_EQ(correlationCalls.size(), 1u);
    EXPECT_FLOAT_EQ(correlationCalls[0].rsi, 2.0f);
    EXPECT_FLOAT_EQ(correlationCalls[0].soil, 1.275f);
    EXPECT_FLOAT_EQ(rf(1, 10), 1.0f);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(8, 1), 2.0f);

    correlationCalls.clear();
    BSMT96.iFndatn(1, 11) = 28;  // a set whose slab has no insulation
    EXPECT_EQ(both(), 0);
    ASSERT_EQ(correlationCalls.size(), 1u);
    EXPECT_FLOAT_EQ(correlationCalls[0].rsi, 0.0f);
}

TEST_F(FoundationResistances, FloorCodeOptions) {
    struct Case {
        const char* code;
        float rsi;
    };
    // The third character selects the RSI, and only "00000" leaves the typed 0.9 standing.
    for (const Case c : {Case{"00300", 1.285f}, Case{"00C00", 0.7625f}, Case{"00600", 1.285f},
                         Case{"00F00", 1.4035f}, Case{"00000", 0.9f}}) {
        foundation(1, 3, 40, 10.0f, 8.0f, 0.0f, 0.0f);
        BSMT96C.cFnd5(1).assign(c.code);
        // Entered again on each pass, because an option's RSI replaces it in the same slot.
        BSMT96.rFndatn(1, 14) = 0.9f;
        EXPECT_EQ(both(), 0);
        EXPECT_FLOAT_EQ(rf(1, 14), c.rsi) << c.code;
    }
}

// The entered exterior code, through the check and the resistances: "00"
// with the typed RSI, an option of the insulation table, a letter.
TEST_F(FoundationResistances, AddedExteriorInsulationOfTheBelowGradeWall) {
    struct Case {
        const char* code;
        float added;
        int shown;
    };
    // The added RSI is expected on top of the wall's entered 1.0 in both types 10 and 11, so "30"
    // gives 3.1052. The unknown letter X still gets an RSI, 1.285, and is reported twice.
    for (const Case c : {Case{"F0", 1.4035f, 0}, Case{"A0", 1.4035f, 0}, Case{"30", 2.1052f, 0},
                         Case{"X0", 1.285f, 2}, Case{"00", 0.7f, 0}}) {
        boxes.clear();
        foundation(1, 2, 40, 12.0f, 8.0f, 2.4f, 1.8f);
        BSMT96C.cFnd2(1, 2).assign(c.code);
        BSMT96.rFndatn(1, 15) = 1.0f;
        BSMT96.rFndatn(1, 19) = 0.7f;
        PARM.partPresent(40, 2) = 1;
        EXPECT_EQ(both(), 0);
        EXPECT_EQ(BSMT96C.cFnd2(1, 2).view(), c.code);
        EXPECT_FLOAT_EQ(rf(1, 19), c.added) << c.code;
        EXPECT_FLOAT_EQ(CALDAT.ELANET(11, 1), 1.0f + c.added) << c.code;
        EXPECT_FLOAT_EQ(CALDAT.ELANET(10, 1), 1.0f + c.added) << c.code;
        // Category 4 reads the character again for the correlation.
        EXPECT_EQ(shownWith("unknown option"), c.shown) << c.code;
    }
}

TEST_F(FoundationResistances, ABasementWithoutHeightIsGuarded) {
    foundation(1, 2, 40, 12.0f, 8.0f, 2.4f, 1.8f);
    EXPECT_EQ(run(1), 0);
    // Cleared only after operation 1 has passed, so the guard being tested is one in the later
    // steps.
    BSMT96.rFndatn(1, 1) = 0.0f;
    EXPECT_EQ(aboveGradeAndResistances(), 0);
    EXPECT_FLOAT_EQ(rf(1, 1), 1.76f);
    EXPECT_EQ(shownWith("it will be set to 1.76"), 1);
}

TEST_F(FoundationResistances, BasementGeometryAndWallThickness) {
    // Foundation 2 uses set 40, so its index and its set number differ. The opposite category
    // words below would expose a lookup by the wrong one.
    foundation(2, 2, 40, 12.0f, 8.0f, 2.4f, 1.8f);
    BSMT96.rFndatn(2, 15) = 3.0f;
    PARM.categoryWord(40) = 1;  // the foundation's own set
    PARM.categoryWord(2) = 0;   // the set at the foundation's index
    // The RSI of 3 adds 0.2 to a base of 50, giving 0.0502; with category word 0 the base is 200,
    // giving 0.2002. The correlation's length and width grow by twice this, 12 becoming 12.1004.
    const float t = (3.0f / 15.0f + 50.0f) / 1000.0f;
    EXPECT_FLOAT_EQ(FNDWTH(2), t);
    EXPECT_EQ(both(), 0);
    ASSERT_FALSE(correlationCalls.empty());
    EXPECT_FLOAT_EQ(correlationCalls[0].height, 2.4f);
    EXPECT_FLOAT_EQ(correlationCalls[0].depth, 1.8f);
    EXPECT_FLOAT_EQ(correlationCalls[0].length, 12.0f + 2.0f * t);
    EXPECT_FLOAT_EQ(correlationCalls[0].width, 8.0f + 2.0f * t);
    PARM.categoryWord(40) = 0;
    EXPECT_FLOAT_EQ(FNDWTH(2), (3.0f / 15.0f + 200.0f) / 1000.0f);
}

TEST_F(FoundationResistances, ThicknessOfACode) {
    // A code of zeros and a code that matches no entry both give the default of 0.6.
    EXPECT_FLOAT_EQ(FNDTHK("0000000000"), 0.6f);
    EXPECT_FLOAT_EQ(FNDTHK("21NoSuchCd"), 0.6f);
    userCode(3, "21MyWall", 2);
    layer(3, 1, 1, "MLA01", 0.01f, 90.0f);
    layer(3, 2, 1, "MLA01", 0.01f, 13.0f);
    // The two layers' 90 and 13 add up to 103, which is divided by 1000.
    EXPECT_FLOAT_EQ(FNDTHK("21MyWall"), 0.103f);
}

// The short form reads no exterior code: the code and the typed RSI stand,
// and the below-grade wall keeps the RSI entered for it.
TEST_F(FoundationResistances, TheShortFormOfABasementKeepsItsEntries) {
    foundation(1, 2, 40, 12.0f, 8.0f, 2.4f, 1.8f);
    BSMT96.iFndatn(1, 2) = 2;
    BSMT96C.cFnd2(1, 2).assign("30");
    BSMT96.rFndatn(1, 19) = 0.7f;
    EXPECT_EQ(run(1), 0);
    // Set between the operations, so the test shows that neither ABVCHK nor operation 2 replaces
    // it.
    CALDAT.ELANET(11, 1) = 2.5f;
    EXPECT_EQ(aboveGradeAndResistances(), 0);
    EXPECT_TRUE(correlationCalls.empty());
    EXPECT_EQ(BSMT96C.cFnd2(1, 2).view(), "30");
    EXPECT_FLOAT_EQ(rf(1, 19), 0.7f);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(11, 1), 2.5f);
}

TEST_F(FoundationResistances, InputWayTwoMakesNoCorrelation) {
    foundation(1, 5, 40, 10.0f, 5.0f, 1.0f, 0.0f);
    BSMT96.iFndatn(1, 2) = 2;
    BSMT96.rFndatn(1, 15) = 1.2f;
    BSMT96.rFndatn(1, 16) = 2.5f;
    EXPECT_EQ(both(), 0);
    EXPECT_TRUE(correlationCalls.empty());
    EXPECT_FLOAT_EQ(CALDAT.ELANET(5, 1), 1.2f);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(7, 1), 2.5f);
    // The wall area is the perimeter of 30 times the height of 1. The 1e-6 in the denominator
    // shifts the result from 1.2 by far less than the tolerance.
    EXPECT_NEAR(CALDAT.RSITYP(5), 30.0f / (30.0f / 1.2f + 1e-6f), 1e-4f);
}

}  // namespace
}  // namespace ovt

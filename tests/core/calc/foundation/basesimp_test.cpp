// The below-grade heat-loss correlation on the shipped configuration sets,
// against values worked independently from the published coefficients and
// the corner-correction table.
#include "core/calc/foundation/basesimp.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/foundation/corner_correction.h"
#include "core/records/bsmt96.h"
#include "core/records/dirwth.h"
#include "core/records/parm.h"
#include "foundation_fixture.h"

namespace ovt {
namespace {

// The four results in the order of foundation entries 10 to 13, which run() relies on when it
// fills the struct by position.
struct Correlation {
    float Sag, SbgAvg, SbgVar, Phase;
};

// One worked case: the set number, the inputs of run() and the expected results. Slab cases pass 0
// for height and depth.
struct CorrelationCase {
    const char* what;
    int32_t set;
    float height, depth, length, width, overlap, rsi;
    bool slab;
    Correlation expected;
};

class BasesimpTest : public testing::FoundationTest {
protected:
    void SetUp() override { loadShippedSets(); }

    // Runs the correlation for foundation 1 and reads the results back from its record. The caller
    // sets the foundation type, entry (1, 1), beforehand. rsi is a reference because BASESIMP
    // writes the limited value back.
    Correlation run(int32_t set, float height, float depth, float length, float width, float overlap, float& rsi,
                    float soil = 1.5f, float water = 8.0f) {
        BASESIMP(1, set, height, depth, length, width, overlap, rsi, soil, water);
        return {BSMT96.rFndatn(1, 10), BSMT96.rFndatn(1, 11), BSMT96.rFndatn(1, 12), BSMT96.rFndatn(1, 13)};
    }
};

void expectCorrelationNear(const Correlation& got, const Correlation& want, const char* what) {
    // The margin is relative to the expected value, with a small fixed part for values near 0: for
    // 67.4 it is about 0.0135.
    auto near = [](float a, float b) { return std::fabs(a - b) <= 2e-4f * std::fabs(b) + 1e-5f; };
    EXPECT_TRUE(near(got.Sag, want.Sag)) << what << " Sag " << got.Sag << " want " << want.Sag;
    EXPECT_TRUE(near(got.SbgAvg, want.SbgAvg)) << what << " SbgAvg " << got.SbgAvg << " want " << want.SbgAvg;
    EXPECT_TRUE(near(got.SbgVar, want.SbgVar)) << what << " SbgVar " << got.SbgVar << " want " << want.SbgVar;
    EXPECT_TRUE(near(got.Phase, want.Phase)) << what << " Phase " << got.Phase << " want " << want.Phase;
}

// Soil conductivity 1.5 W/(m K) and water table 8 m throughout.
const CorrelationCase kCorrelationCases[] = {
    {"insulated concrete basement BCIN_1 (column 3)", 1, 2.4f, 1.8f, 10, 8, 0, 2.1f, false,
     {10.9541197f, 67.4004674f, 25.0259358f, 2.81768460f}},
    {"uninsulated concrete basement BCNN_2 (column 1)", 10, 2.4f, 1.8f, 12, 7, 0, 0.0f, false,
     {67.6488667f, 134.409806f, 77.6967152f, 3.065f}},
    {"slab SCN_1 on column 98", 28, 0, 0, 12, 9, 0, 0.0f, true, {1.176f, 70.7655175f, 33.9129193f, 2.878f}},
    {"overlap 0.6 m, deep: column 5", 11, 2.4f, 1.8f, 10, 8, 0.6f, 2.1f, false,
     {15.4883112f, 66.8492968f, 22.9334848f, 2.80592555f}},
    {"overlap 0.59 m: column 4", 11, 2.4f, 1.8f, 10, 8, 0.59f, 2.1f, false,
     {15.5289777f, 71.5356180f, 22.3535249f, 2.80592555f}},
    {"overlap 0.6 m, shallow: column 3", 11, 2.4f, 0.9f, 10, 8, 0.6f, 2.1f, false,
     {29.0904722f, 57.2173275f, 23.5911857f, 2.80592555f}},
    {"corner variables limited, correlation not", 1, 3.5f, 2.6f, 30, 24, 0, 6.0f, false,
     {22.1729491f, 232.458923f, 44.7655585f, 2.72181646f}},
};

TEST_F(BasesimpTest, ShippedSetsGiveTheWorkedValues) {
    for (const CorrelationCase& c : kCorrelationCases) {
        // 3 is a slab and 2 a basement; it has to be set before each run because the table mixes
        // both.
        BSMT96.iFndatn(1, 1) = c.slab ? 3 : 2;
        // A copy, since the table is const and BASESIMP may change its argument.
        float rsi = c.rsi;
        expectCorrelationNear(run(c.set, c.height, c.depth, c.length, c.width, c.overlap, rsi), c.expected, c.what);
    }
    // None of the worked cases may raise a warning, not even the one whose corner variables are
    // limited.
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(BasesimpTest, PlanDimensionsMayComeEitherWay) {
    BSMT96.iFndatn(1, 1) = 2;
    float rsi = 2.1f;
    const Correlation wide = run(1, 2.4f, 1.8f, 10, 8, 0, rsi);
    const Correlation swapped = run(1, 2.4f, 1.8f, 8, 10, 0, rsi);
    // Exact equality is meant: swapping length and width may not even change the rounding.
    EXPECT_EQ(wide.Sag, swapped.Sag);
    EXPECT_EQ(wide.SbgAvg, swapped.SbgAvg);
    EXPECT_EQ(wide.SbgVar, swapped.SbgVar);
    EXPECT_EQ(wide.Phase, swapped.Phase);
}

// Each row is run twice, once with the raw inputs and once with the limits already applied. Equal
// results show that the limit acts before the correlation. In the third row H - D is 0.05, so the
// depth drops from 0.95 to 0.9.
TEST_F(BasesimpTest, ClampsMatchTheirLimitedInputs) {
    BSMT96.iFndatn(1, 1) = 2;
    struct Clamp {
        float height, depth, rsi, clampedHeight, clampedDepth, clampedRsi;
    } const clamps[] = {
        {0.5f, 0.65f, 2.0f, 1.0f, 0.65f, 2.0f},   // height raised to 1
        {2.4f, 0.3f, 2.0f, 2.4f, 0.65f, 2.0f},    // depth raised to 0.65
        {1.0f, 0.95f, 2.0f, 1.0f, 0.9f, 2.0f},    // H - D kept at 0.1
        {2.4f, 1.8f, 0.0f, 2.4f, 1.8f, 0.01f},    // RSI raised to 0.01
    };
    for (const Clamp& c : clamps) {
        float rsi = c.rsi;
        const Correlation clamped = run(1, c.height, c.depth, 10, 8, 0, rsi);
        // The limited RSI must reach the caller too: 0 comes back as 0.01.
        EXPECT_EQ(rsi, c.clampedRsi);
        float same = c.clampedRsi;
        const Correlation limited = run(1, c.clampedHeight, c.clampedDepth, 10, 8, 0, same);
        EXPECT_FLOAT_EQ(clamped.Sag, limited.Sag) << c.height << " " << c.depth;
        EXPECT_FLOAT_EQ(clamped.SbgAvg, limited.SbgAvg) << c.height << " " << c.depth;
        EXPECT_FLOAT_EQ(clamped.SbgVar, limited.SbgVar) << c.height << " " << c.depth;
    }
}

TEST_F(BasesimpTest, ANegativeOverlapCountsAsNone) {
    BSMT96.iFndatn(1, 1) = 2;
    float rsi = 2.1f;
    // Set 11 is used because its results depend on the overlap, as the worked cases at 0.6 and
    // 0.59 m show.
    const Correlation none = run(11, 2.4f, 1.8f, 10, 8, 0, rsi);
    const Correlation negative = run(11, 2.4f, 1.8f, 10, 8, -0.3f, rsi);
    EXPECT_EQ(none.SbgAvg, negative.SbgAvg);
    EXPECT_EQ(none.Sag, negative.Sag);
}

TEST_F(BasesimpTest, AnOutOfRangeSetIsReportedAndSetOneUsed) {
    BSMT96.iFndatn(1, 1) = 2;
    float rsi = 2.1f;
    const Correlation first = run(1, 2.4f, 1.8f, 10, 8, 0, rsi);
    boxes.clear();
    // One number below the range and one above it. Each call shows its own box and then gives the
    // results of set 1.
    for (int32_t set : {0, DIRWTH.NPARM + 1}) {
        const Correlation other = run(set, 2.4f, 1.8f, 10, 8, 0, rsi);
        EXPECT_EQ(other.SbgAvg, first.SbgAvg);
        EXPECT_EQ(other.Sag, first.Sag);
    }
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_TRUE(shownBox(" BASESIMP argument NumCC is out of Range, PROGRAM ERROR [Report to authorities] --==-->"));
    // The box prints the rejected set number and then the number of sets, here 145.
    EXPECT_NE(boxes.shown()[0].text.find("         0       145"), std::string::npos) << boxes.shown()[0].text;
}

TEST_F(BasesimpTest, ADamagedCornerColumnIsNeverAnIndex) {
    BSMT96.iFndatn(1, 1) = 2;
    float rsi = 2.1f;
    const Correlation first = run(1, 2.4f, 1.8f, 10, 8, 0, rsi);
    // Value 39 of set 5 is overwritten with a column that is not accepted, although the table
    // itself has 16 columns. The run must show one box and return the results of set 1.
    PARM.PRMVAL(39, 5) = 12.0f;
    const Correlation damaged = run(5, 2.4f, 1.8f, 10, 8, 0, rsi);
    EXPECT_EQ(damaged.SbgAvg, first.SbgAvg);
    EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST_F(BasesimpTest, PowersWithoutARealValueAreTakenAsZero) {
    // A hand-made set whose above-grade term raises the slab's negative H - D
    // to a fractional power, and zero overlap to a negative one.
    BSMT96.iFndatn(1, 1) = 3;
    const int set = 146;
    // The count has to include the new set, or it would be out of range and set 1 would be used.
    DIRWTH.NPARM = set;
    for (int n = 1; n <= 40; ++n) PARM.PRMVAL(n, set) = PARM.PRMVAL(n, 28);
    // The slab's H - D is -0.05, and -0.05 to the power 0.5 has no real value; without the rule
    // the result would be NaN.
    PARM.PRMVAL(8, set) = 0.5f;
    PARM.PRMVAL(9, set) = 1.0f;
    float rsi = 1.0f;
    const Correlation c = run(set, 0, 0, 12, 9, 0, rsi);
    EXPECT_TRUE(std::isfinite(c.Sag));
    const float U1 = (-0.05f * PARM.PRMVAL(2, set) + PARM.PRMVAL(3, set) / 1.5f + PARM.PRMVAL(1, set));
    // The power term is gone: what remains is the perimeter, 2 x (12 + 9), times the rest of the
    // above-grade formula at soil conductivity 1.5.
    EXPECT_FLOAT_EQ(c.Sag, 2 * 21 * (U1 / PARM.PRMVAL(5, set) + PARM.PRMVAL(10, set)));
    // Zero to the power -1 would be infinite. Value 8 goes back to 1 so that only the overlap
    // power is tested here.
    PARM.PRMVAL(6, set) = -1.0f;
    PARM.PRMVAL(8, set) = 1.0f;
    EXPECT_TRUE(std::isfinite(run(set, 0, 0, 12, 9, 0, rsi).Sag));
}

// Three rows are compared in full. For the others only the places of the zeros are checked, so a
// wrong non-zero number there would not be noticed.
TEST(CornerCorrectionTable, ShipsTheTellingRowsAndZeroPattern) {
    const float row1[16] = {0.7840434f, 0.7557278f, 0.89231277f, 0.85653204f, 0.71725273f, 0.66286117f,
                            0.7939941f, 0.7530495f, 0.8682674f, 0.8599288f, 0.5959323f, 0.5516162f,
                            0.67369795f, 0.6504382f, 0.7718479f, 0.7768284f};
    const float row2[16] = {0, 0, -0.0059005f, 0.00560896f, -0.0220381f, -0.01117f, -0.0059004f, -0.0039446f,
                            -0.0154041f, -0.0011788f, -0.0473268f, -0.0407162f, -0.0074701f, -0.0062673f,
                            -0.0386561f, -0.0288403f};
    const float row14[16] = {-0.0188404f, -0.0194828f, -0.0207572f, -0.0198742f, -0.0182123f, -0.0155533f,
                             -0.0156874f, -0.0147802f, -0.0189528f, -0.0179804f, -0.0159747f, -0.0145808f,
                             -0.0112623f, -0.0099758f, -0.0197778f, -0.019556f};
    for (int col = 0; col < 16; ++col) {
        EXPECT_FLOAT_EQ(kCornerCorrection[0][col], row1[col]) << col;
        EXPECT_FLOAT_EQ(kCornerCorrection[1][col], row2[col]) << col;
        EXPECT_FLOAT_EQ(kCornerCorrection[13][col], row14[col]) << col;
    }
    // Row numbers count from 1, the array from 0.
    for (int m : {2, 7, 8, 9, 12, 16}) {
        EXPECT_EQ(kCornerCorrection[m - 1][0], 0.0f);
        EXPECT_EQ(kCornerCorrection[m - 1][1], 0.0f);
    }
    EXPECT_EQ(kCornerCorrection[14][2], 0.0f);
    EXPECT_EQ(kCornerCorrection[14][3], 0.0f);
    int zeros = 0;
    for (const auto& row : kCornerCorrection) {
        for (float v : row) zeros += v == 0.0f;
    }
    // Six rows with two zeros each and two more in row 15 make 14, so no other entry may be 0.
    EXPECT_EQ(zeros, 14);
}

}  // namespace
}  // namespace ovt

// The crawl-space zone: set-up of closed, vented and open crawl spaces with
// their exposure, the monthly balance by bin (heated or floating, the mean
// inflow over the bins above Tcap), and the reports 1557, 1558 and the floor
// resistance line.
#include "core/calc/foundation/crawl_space.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "foundation_fixture.h"

namespace ovt {
namespace {

// Checks CRAWLHL on one foundation whose inputs all sit in global records. A test changes a few of
// them, calls CRAWLHL and compares the records it wrote with a balance worked out again here. The
// first argument is the month; -1 and 0 run the set-up alone.
class CrawlSpaceTest : public testing::FoundationTest {
protected:
    // A closed crawl space 0.9 m high, perimeter 40 m, walls 36 m2 of RSI 1.5
    // with a 1 m2 window, floor 100 m2 of RSI 2 below the main floors.
    void SetUp() override {
        // Kind 4 is the closed crawl space; the first test also runs kind 5, the vented one.
        BSMT96.iFndatn(1, 1) = 4;
        BSMT96.iFndatn(1, 10) = 1;
        // The explicit R4& return lets the lines below assign into the record; a plain auto return
        // would yield a copy.
        auto r = [](int k) -> R4& { return BSMT96.rFndatn(1, k); };
        r(1) = 0.9f;
        r(3) = 40.0f;
        r(5) = 100.0f;
        r(10) = 5.0f;
        r(11) = 30.0f;
        r(16) = 2.0f;
        r(26) = 45.0f;
        // Equals height times perimeter, 0.9 x 40. Keep the three in step, because attached walls
        // are taken off as length times height.
        CALDAT.SectArea(5, 1) = 36.0f;
        CALDAT.SectRSI(5, 1) = 1.5f;
        RAWDAT.NCOMP(5) = 1;
        // Starts above zero so that the 0 expected after a run can only come from the run.
        RAWDAT.NCOMP(6) = 3;
        RAWDAT.NCOMP(20) = 1;
        SUMMR1.WHSTYP(3, 1) = 5;
        SUMMR1.WHSENT(3, 1) = 1;
        CALDAT.SectArea(20, 1) = 1.0f;
        CALDAT.ARNET(7) = 100.0f;
        RAWDAT.GenDat(19) = 2.0f;
        RAWDAT.TMAIN = 21.0f;
        COOLCM.COOLTS = 25.0f;  // Tcap 23
        PARM.TGRND = 8.0f;
        CALDAT.QSUN3(1) = 20.0f;
        ROOMDAT.FHLmon(1, 1, 1) = 10.0f;
        PAGBRK.NBIN = 3;
        const float w[] = {0.5f, 0.3f, 0.2f}, Tout[] = {10, 0, -10};
        for (int k = 1; k <= 3; ++k) {
            PAGBRK.FBIN(k) = w[k - 1];
            ROOMDAT.TBIN(k) = Tout[k - 1];
            ROOMDAT.TINBIN(k) = 21.0f;
        }
    }
    // H in the first position means heated and O in the second means open, so the blanks in the
    // text count.
    void letters(const char* text) { RAWCHR.crawlSpaceLetters.assign(text); }
    // Crawl-space temperature of a bin for the conductance to outdoors.
    static float floating(float UAcs, float Tout) {
        // Steady balance solved for the zone temperature: floor 100 / 2 = 50 W/K to 21 °C, gains
        // of 30 W (the argument of CRAWLHL) plus 20 W of sun, less the 10 W ground term, and 30
        // W/K to ground at 8 °C. Closed, with UAcs about 31.67 and 10 °C outdoors, this gives
        // about 14.75 °C.
        return (50 * 21 + 50 - 10 + Tout * UAcs + 8 * 30) / (50 + 30 + UAcs);
    }
};

constexpr float kWalls = 35.0f / 1.5f;
constexpr float kSag = 5.0f * 35.0f / 36.0f;
constexpr float kAir = 45.0f * 0.328579f;  // per air change per hour

TEST_F(CrawlSpaceTest, ClosedAndVentedCrawlSpacesLeakTheirOwnAirChanges) {
    for (int kind : {4, 5}) {
        BSMT96.iFndatn(1, 1) = kind;
        // The kinds differ only in air changes, 0.1 against 0.5 per hour, or about 1.48 against
        // 7.39 W/K. The final 2 W/K is the window, which CRAWLQM reports by itself.
        const float UAcs = kWalls + kSag + kAir * (kind == 4 ? 0.1f : 0.5f) + 2.0f;
        CRAWLHL(1, 30.0f);
        float T = 0, loss = 0, windows = 0;
        for (int k = 1; k <= 3; ++k) {
            const float Tc = floating(UAcs, ROOMDAT.TBIN(k));
            T += PAGBRK.FBIN(k) * Tc;
            loss += PAGBRK.FBIN(k) * (21 - Tc) * 50;
            windows += PAGBRK.FBIN(k) * (Tc - ROOMDAT.TBIN(k)) * 2;
            EXPECT_NEAR(ROOMDAT.QLBIN1(k), (21 - Tc) * 50, 1e-2f) << kind << " " << k;
        }
        EXPECT_NEAR(CALDAT.TCRAWLM(1), T, 1e-3f) << kind;
        EXPECT_NEAR(CALDAT.QCOMPM(1, 7), loss, 1e-2f) << kind;
        EXPECT_NEAR(ROOMDAT.CRAWLQM(1), windows, 1e-3f) << kind;
        EXPECT_NEAR(BSMT96.rFndatn(1, 24), 35.0f / 36.0f, 1e-6f);
        EXPECT_EQ(BSMT96.rFndatn(1, 25), 1.0f);
        EXPECT_EQ(CALDAT.RSIEFF(7), 2.0f);
        EXPECT_EQ(RAWDAT.NCOMP(6), 0);
        EXPECT_EQ(RAWDAT.NCOMP(5), 1);
        // Stays zero for a crawl space that is a zone; only the open case below expects a value
        // here.
        EXPECT_EQ(ROOMDAT.crawlFloorConductance(), 0.0f);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(CrawlSpaceTest, AHeatedCrawlSpaceIsHeldAtItsSetPoint) {
    letters("H  ");
    RAWDAT.TCRAWL = 15.0f;
    CALDAT.componentTable(7, 2) = 4.0f;  // ARNET(33)
    // At the 10 °C of SetUp this bin would float at about 14.75 and need heat; at 22 it floats at
    // about 18.15, above the set point.
    ROOMDAT.TBIN(1) = 22.0f;  // floats above 15 here
    CRAWLHL(1, 30.0f);
    const float UAcs = kWalls + kSag + kAir * 0.1f + 2.0f;
    const float warm = floating(UAcs, 22.0f);
    ASSERT_GT(warm, 15.0f);
    // Heat needed to hold 15 °C: losses to outdoors and ground plus the ground term, less the 6 K
    // x 50 W/K coming through the floor and the 50 W of gains.
    const float Qh2 = 15 * UAcs + 7 * 30 + 10 - 6 * 50 - 50;        // outdoors 0
    const float Qh3 = 25 * UAcs + 7 * 30 + 10 - 6 * 50 - 50;        // outdoors -10
    EXPECT_NEAR(ROOMDAT.QLBIN1(1), (21 - warm) * 50, 1e-2f);          // no heat
    // The load is the floor loss plus the crawl-space heat, so the 6 x 50 cancels and the zone's
    // own losses less its gains remain.
    EXPECT_NEAR(ROOMDAT.QLBIN1(2), 6 * 50 + Qh2, 1e-2f);
    EXPECT_NEAR(ROOMDAT.QLBIN1(3), 6 * 50 + Qh3, 1e-2f);
    EXPECT_NEAR(CALDAT.TCRAWLM(1), 0.5f * warm + 0.5f * 15, 1e-3f);
    // Gross wall 36 and net wall 35 m2, each with the 4 m2 set above.
    EXPECT_NEAR(RAWDAT.GenDat(141), 36.0f + 4.0f, 1e-5f);
    EXPECT_NEAR(RAWDAT.GenDat(142), 35.0f + 4.0f, 1e-5f);
}

TEST_F(CrawlSpaceTest, OnlyBinsAboveTcapCountInTheMeanInflow) {
    CRAWLHL(1, 30.0f);
    EXPECT_EQ(ROOMDAT.crawlInflow(), 0.0f);  // every bin below 23
    ROOMDAT.TBIN(1) = 24.0f;
    const float UAcs = kWalls + kSag + kAir * 0.1f + 2.0f;
    CRAWLHL(1, 30.0f);
    const float Tc = floating(UAcs, 24.0f);
    // About -114 W, negative because the zone at 18.7 °C is colder than the house. Weighting by
    // 0.5 without dividing by the counted hours would give half of that.
    EXPECT_NEAR(ROOMDAT.crawlInflow(), (Tc - 21) * 50, 1e-2f);  // mean over the counted bin only
    EXPECT_NEAR(ROOMDAT.QCSBIN(1), (Tc - 21) * 50, 1e-2f);
    EXPECT_EQ(ROOMDAT.QCSBIN(2), 0.0f);
    // Later months run on the set-up kept from January.
    BSMT96.rFndatn(1, 10) = 500.0f;
    // Sun and ground terms are stored by month, so February needs January's values to reach the
    // same Tc. The edge value of 500 must have no effect.
    CALDAT.QSUN3(2) = 20.0f;
    ROOMDAT.FHLmon(1, 1, 2) = 10.0f;
    CRAWLHL(2, 30.0f);
    EXPECT_NEAR(ROOMDAT.QCSBIN(1), (Tc - 21) * 50, 1e-2f);
}

TEST_F(CrawlSpaceTest, AnOpenCrawlSpaceIsNoZone) {
    letters(" O ");
    // A marker no balance would give, to show below that the open case leaves the month's
    // temperature alone.
    CALDAT.TCRAWLM(1) = -99.0f;
    CRAWLHL(1, 30.0f);
    // The floor counts with RSI 2.5 here instead of 2, so 40 W/K instead of 50, and it faces
    // outdoor air directly: 40 x (5.5 + 6.3 + 6.2) = 720 W.
    const float UAfl = 100.0f / 2.5f;
    EXPECT_EQ(ROOMDAT.crawlFloorConductance(), UAfl);
    EXPECT_NEAR(CALDAT.QCOMPM(1, 7), UAfl * (0.5f * 11 + 0.3f * 21 + 0.2f * 31), 1e-2f);
    // All three bins count here although none is above Tcap.
    EXPECT_NEAR(ROOMDAT.crawlInflow(), UAfl * (0.5f * 11 + 0.3f * 21 + 0.2f * 31), 1e-2f);
    EXPECT_EQ(CALDAT.TCRAWLM(1), -99.0f);
    EXPECT_EQ(RAWDAT.NCOMP(5), 0);
}

TEST_F(CrawlSpaceTest, AttachmentsBeyondTheCrawlSpaceAreReported) {
    // Mode 2 derives the exposed part from attached lengths; mode 1, used further down, gives the
    // exposed length itself.
    BSMT96.iSpecExposed(1) = 2;
    BSMT96.iAttach(1, 2) = 1;
    BSMT96.rAttachLen(1, 2) = 45.0f;
    CRAWLHL(-1, 0.0f);
    ASSERT_EQ(boxes.shown().size(), 1u);
    // The blanks belong to the fixed number widths of the line, so a changed width breaks the
    // match.
    EXPECT_NE(boxes.shown()[0].text.find("Crawl space, foundation #  1: the attached length (     45.00 m) exceeds the perimeter (     40.00 m)"),
              std::string::npos) << boxes.shown()[0].text;
    EXPECT_EQ(BSMT96.rFndatn(1, 25), 0.0f);

    boxes.clear();
    BSMT96.iSpecExposed(1) = 1;
    // 10 of 40 m exposed leaves 30 m x 0.9 m = 27 m2 attached, and 36 - 10 - 27 = -1. The net
    // share is then held at 0 while the exposed share stays 10 / 40.
    BSMT96.rSpecExposed(1, 1) = 10.0f;  // 27 m2 attached; with 10 m2 of windows nothing is left
    CALDAT.SectArea(20, 1) = 10.0f;
    CRAWLHL(-1, 0.0f);
    ASSERT_EQ(boxes.shown().size(), 1u);
    const std::string& text = boxes.shown()[0].text;
    EXPECT_NE(text.find("the windows and attachments exceed the wall"), std::string::npos) << text;
    EXPECT_NE(text.find("Wall area=     36.00 m2  Windows=     10.00 m2  Attached=     27.00 m2  Net=     -1.00 m2"),
              std::string::npos) << text;
    EXPECT_EQ(BSMT96.rFndatn(1, 24), 0.0f);
    EXPECT_EQ(BSMT96.rFndatn(1, 25), 0.25f);
}

TEST_F(CrawlSpaceTest, TheSetUpAloneNeverShowsTheFloorResistanceBox) {
    BSMT96.rFndatn(1, 5) = 0.0f;  // no floor above any foundation
    CRAWLHL(-1, 0.0f);
    CRAWLHL(0, 0.0f);
    EXPECT_TRUE(boxes.shown().empty());
    // Without a floor area the resistance falls back to 0.1 even though GenDat(19) still holds 2.
    EXPECT_FLOAT_EQ(CALDAT.RSIEFF(7), 0.1f);
    CRAWLHL(1, 0.0f);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("OvtCore ERROR in C/S Floor"), std::string::npos);
}

TEST_F(CrawlSpaceTest, NoConductanceLeavesTheTemperatureAtZero) {
    CALDAT.ARNET(7) = 0.0f;
    BSMT96.rFndatn(1, 11) = 0.0f;
    BSMT96.rFndatn(1, 10) = 0.0f;
    BSMT96.rFndatn(1, 26) = 0.0f;
    // Shrinks the wall to the 1 m2 of its window, so no net wall is left to divide by the zero
    // resistance set below.
    CALDAT.SectArea(5, 1) = 1.0f;
    RAWDAT.GenDat(19) = 0.0f;
    CALDAT.SectRSI(5, 1) = 0.0f;  // and no wall resistance
    CRAWLHL(1, 0.0f);
    EXPECT_EQ(CALDAT.TCRAWLM(1), 0.0f);
    EXPECT_TRUE(std::isfinite(CALDAT.QCOMPM(1, 7)));
}

}  // namespace
}  // namespace ovt

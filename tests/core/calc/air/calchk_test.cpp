/*
 * Checks the preparation step CALCHK, whose op number selects the part of the house data to check
 * and complete, such as leakage, required ventilation, volume, pre-heater or ceilings. A test
 * fills the global records, calls run with an op, then examines the returned ok and error values,
 * the records CALCHK has changed and the message boxes it has shown. Some tests run several ops in
 * a row and rely on what the earlier runs left in the records. Three tests leave CALCHK out and
 * look at the leakage table, the foundation class or the required flow directly.
 */
#include "core/calc/air/calchk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "../calc_fixture.h"
#include "core/calc/air/calchk_steps.h"
#include "core/calc/air/required_flow.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/hrvdat.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"

namespace ovt {
namespace {

// Gives the tests a common house: 400 m3, a blower-door result of 3.5 air changes with a leakage
// area of 600 cm2, no crawl space and no foundations. SetUp calls the base class first, so these
// values replace whatever it puts in the same fields. A test changes only the fields it is about.
class CalchkTest : public testing::CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        RawdatRecord& r = RAWDAT;
        r.HSEVOL = 400.0f;
        r.GenDes(127) = 0;
        RAWCHR.CRWLTR() = ' ';
        RAWCHR.HSETYP(1) = 'X';
        r.GenDes(58) = 1;
        r.GenDes(103) = 0;
        r.AIR50P = 3.5f;
        r.LEAKAR = 600.0f;
        BSMT96.iFndatn = {};
        BSMT96.rFndatn = {};
    }

    struct Answer {
        int32_t ok;
        int32_t error;
    };

    // The start values -1 and -7 are markers: an error still at -7 afterwards shows that CALCHK
    // did not write it. The boxes are cleared before the call so that only those of this run are
    // seen.
    Answer run(int32_t op) {
        Answer a{-1, -7};
        boxes.clear();
        CALCHK(op, a.ok, a.error);
        return a;
    }
};

TEST_F(CalchkTest, ShippedTypeRowsReproduceTheirAirChangesAt50Pa) {
    for (std::size_t r = 1; r <= 4; ++r) {
        const double c = CONDAT.airTightnessRows(1, r);
        const double n = CONDAT.airTightnessRows(2, r);
        // The table holds the coefficient per m3 of house volume, so the flow at 50 Pa times 3600
        // is already in air changes per hour. The tolerance is relative, 0.02 % of the row's
        // value.
        EXPECT_NEAR(c * std::pow(50.0, n) * 3600.0, CONDAT.airTightnessACH50(r), 2e-4 * CONDAT.airTightnessACH50(r))
            << "row " << r;
    }
}

TEST_F(CalchkTest, BlowerDoorHouseGivesCoefficientAndExponentOfItsTest) {
    const Answer a = run(10);
    EXPECT_EQ(a.ok, 1);
    EXPECT_EQ(a.error, -7) << "the error number is set only on a failure";
    // By hand: n = ln(400 x 3.5 x 1.1155 / 600) / ln 5 = 0.594369;
    // C = 600 / (10^(n - 0.5) x 12699.1) = 0.0380197.
    EXPECT_NEAR(CALDAT.E1, 0.594369f, 1e-5f);
    EXPECT_NEAR(CALDAT.C, 0.0380197f, 1e-6f);
    EXPECT_FLOAT_EQ(CALDAT.ELACAL, 600.0f);
    // The way back from the result to the test: 0.0380197 x 50^0.594369 x 3600 / 400 gives the 3.5
    // air changes that were entered.
    EXPECT_NEAR(CALDAT.C * std::pow(50.0f, CALDAT.E1) * 3600.0f / CALDAT.VolHse, 3.5f, 1e-4f);
}

TEST_F(CalchkTest, StandardTypeRowSetsTheHousesLeakage) {
    RAWCHR.HSETYP(1) = CTLCHR.HSELET(2);
    // A zero area shows that op 1 fills it in from the row, instead of keeping the 600 cm2 of
    // SetUp.
    RAWDAT.LEAKAR = 0.0f;
    const Answer a = run(1);
    EXPECT_EQ(a.ok, 1);
    EXPECT_FLOAT_EQ(CALDAT.C, 400.0f * CONDAT.airTightnessRows(1, 2));
    EXPECT_FLOAT_EQ(CALDAT.E1, 0.65f);
    EXPECT_FLOAT_EQ(RAWDAT.AIR50P, 4.55f);
    // The relation used for a tested house, solved for the area with n - 0.5 = 0.15. For 4.55 air
    // changes C is about 0.0398 and the area about 713 cm2.
    const float area = std::pow(10.0f, 0.15f) * CALDAT.C * 12699.1f;
    EXPECT_NEAR(RAWDAT.LEAKAR, area, 1e-3f);
    EXPECT_FLOAT_EQ(CALDAT.ELACAL, RAWDAT.LEAKAR);
}

TEST_F(CalchkTest, EdgeCasesOfThePreparation) {
    struct Case {
        const char* name;
        int32_t op;
        std::function<void()> arrange;
        Answer expected;
        // A null pointer requires that no box at all was shown, not merely that the text is of no
        // interest.
        const char* box;  // part of the text of the one box shown, or none
        std::function<void()> check;
    };
    // The exponent formula solved for the area: 1561.7 / 5^0.45 is about 757 cm2, which gives an
    // exponent of 0.45.
    const float lowExponentArea = 400.0f * 3.5f * 1.1155f / std::pow(5.0f, 0.45f);
    // Sets the second fan power so that the difference from the first is the heat that warms 50
    // L/s from -25 C to the set-point, 59.14 W per degree. For -0.5 C that is 24.5 x 59.14 = 1449
    // W, so HRVPW2 is 1549 W.
    auto preheater = [](float setPoint) {
        HrvdatRecord& h = HRVDAT;
        h.HRVSUP = 50.0f;
        h.HRVT2 = -25.0f;
        h.HRVPRE = 2000.0f;
        h.HRVPW1 = 100.0f;
        h.HRVPW2 = 100.0f + (setPoint + 25.0f) * 1005.0f * 1.177f * 50.0f / 1000.0f;
    };
    // Gives room counts of 4, 1, 1, 1 and 1, eight in all. With a basement counted as 3 rooms, the
    // 55 L/s expected below matches 5 L/s x (8 + 3).
    auto rooms = [](int16_t basementRooms, int16_t hasBasement) {
        for (std::size_t k = 1; k <= 5; ++k) RAWDAT.ROOMCT(k) = k == 1 ? 4 : 1;
        RAWDAT.BSMRM() = basementRooms;
        CALDAT.BSMTFL = hasBasement;
        HRVDAT.HRVF326 = 1;
    };
    // One ceiling of 100 m2 at a slope of 0.5. Only the shape varies, and it decides whether the
    // ceiling counts as an attic or as flat.
    auto ceiling = [](int16_t shape) {
        RAWDAT.NTRIES()(1) = 1;
        RAWDAT.WCFint()(1, 1, 1) = shape;
        CALDAT.ARENT(1, 1) = 100.0f;
        RAWDAT.RoofSlp(1) = 0.5f;
        RAWDAT.ATCSW() = 0;
    };
    const Case cases[] = {
        {"volume below 10 m3 is raised", 3, [] { RAWDAT.HSEVOL = 5.0f; }, {1, -7}, nullptr,
         [] {
             EXPECT_FLOAT_EQ(RAWDAT.HSEVOL, 10.0f);
             EXPECT_FLOAT_EQ(CALDAT.VolHse, 10.0f);
         }},
        {"a heated crawl space leaves the volume", 3,
         [] {
             RAWCHR.CRWLTR() = 'C';
             RAWCHR.CSHEAT() = 'H';
             RAWCHR.CRWLET() = 'C';
             // The crawl space is 10 x 8 x 1 = 80 m3, which comes off the 400 m3 of the house and
             // leaves 320.
             BSMT96.iFndatn(2, 1) = 4;
             BSMT96.rFndatn(2, 1) = 1.0f;
             BSMT96.rFndatn(2, 18) = 10.0f;
             BSMT96.rFndatn(2, 4) = 8.0f;
         },
         {1, -7}, nullptr, [] { EXPECT_FLOAT_EQ(CALDAT.VolHse, 320.0f); }},
        {"missing leakage area of a blower-door house", 1,
         [] {
             // With GenDes(103) at 1 the missing area stops op 1 with an error and a box. The next
             // case keeps the flag at 0 and has op 10 fill the area in.
             RAWDAT.LEAKAR = 0.0f;
             RAWDAT.GenDes(103) = 1;
         },
         {0, 1075}, "leakage area", nullptr},
        {"missing leakage area takes the default area", 10, [] { RAWDAT.LEAKAR = 0.0f; }, {1, -7}, nullptr,
         [] { EXPECT_NEAR(CALDAT.ELACAL, 400.0f * 3.5f * 0.373398f, 1e-3f); }},
        {"quick-entry exponent gives the area", 10,
         [] {
             // With the area at 0, op 10 would take the default of the case above, 1400 x 0.373398
             // = 522.8 cm2. The settings below make it use the exponent 0.6 instead.
             RAWDAT.LEAKAR = 0.0f;
             DEVICE.IODFLT(23) = 2001;
             QEM001.QemOpt(152) = 1;
             QEM001.QemRel(243) = 0.6f;
         },
         {1, -7}, nullptr,
         [] {
             // n = 0.6: k = 10^0.1 x sqrt(1.2040973) x 11.57294 / (50^0.6 x 3.6)
             const float k = std::pow(10.0f, 0.1f) * std::sqrt(1.2040973f) * 11.57294f /
                             (std::pow(50.0f, 0.6f) * 3.6f);
             // k is about 0.4247, so the area is about 594.6 cm2. Put back into the test formula,
             // ln(1561.7 / 594.6) / ln 5 returns 0.6, which the next check confirms.
             EXPECT_NEAR(CALDAT.ELACAL, 400.0f * 3.5f * k, 1e-2f);
             EXPECT_NEAR(CALDAT.E1, 0.6f, 1e-3f) << "the house takes the quick-entry exponent";
         }},
        {"exponent 0.45 alerts in op 1", 1, [&] { RAWDAT.LEAKAR = lowExponentArea; }, {0, 1}, "exponent",
         nullptr},
        {"exponent 0.45 fails quietly in op 10", 10, [&] { RAWDAT.LEAKAR = lowExponentArea; }, {0, 1}, nullptr,
         nullptr},
        {"capacity with a basement", 2, [&] { rooms(0, 1); }, {1, -7}, nullptr,
         [] {
             EXPECT_FLOAT_EQ(CALDAT.F326FL, 55.0f);
             EXPECT_FLOAT_EQ(CALDAT.F326AC, 55.0f * 3.6f / 400.0f);
             EXPECT_EQ(RAWDAT.NROOMS(), 8);
             EXPECT_EQ(air::countedRooms().basement, 3) << "the basement's rooms counted";
             EXPECT_EQ(RAWDAT.BSMRM(), 0) << "the house keeps its own count";
         }},
        {"capacity without a basement", 2, [&] { rooms(0, 0); }, {1, -7}, nullptr,
         [] { EXPECT_FLOAT_EQ(CALDAT.F326FL, 45.0f); }},
        {"pre-heater set-point of -0.5 C warns", 5, [&] { preheater(-0.5f); }, {1, -7}, "above -1 C", nullptr},
        {"pre-heater set-point of 6 C fails", 5, [&] { preheater(6.0f); }, {0, 1}, "42.8 F", nullptr},
        {"fan powers that do not fit the pre-heater", 5,
         [&] {
             // The helper has set HRVPW2 to about 987 W for -10 C. Lowering it to 150 W afterwards
             // leaves a difference of 50 W, less than one degree of heating, so the call order
             // matters.
             preheater(-10.0f);
             HRVDAT.HRVPW2 = 150.0f;
         },
         {0, 1}, "pre-heater capacity", nullptr},
        {"attic of shape 2", 8, [&] { ceiling(2); }, {1, -7}, nullptr,
         [] {
             // The roof is 100 x sqrt(1 + 0.5^2) = 111.80 m2. The other two values fit a plan 1.5
             // times as long as wide, 12.25 by 8.16 m: two gables of 8.33 m2 each, and 8.33 x
             // 12.25 = 102.06 m3.
             EXPECT_NEAR(RAWDAT.ATCROF(), 111.80f, 0.01f);
             EXPECT_NEAR(RAWDAT.ATCGBL(), 16.67f, 0.01f);
             EXPECT_NEAR(RAWDAT.ATCVOL(), 102.06f, 0.01f);
             EXPECT_EQ(RAWDAT.NATCLG(), 1);
             EXPECT_FLOAT_EQ(RAWDAT.RSCLG(1), 0.0826f);
             EXPECT_FLOAT_EQ(RAWDAT.RSCLG(2), 0.11f);
             EXPECT_EQ(RAWDAT.ATCCOD(2), 3);
             EXPECT_FLOAT_EQ(RAWDAT.ATCACH(), 0.5f);
         }},
        {"attic of shape 6", 8, [&] { ceiling(6); }, {1, -7}, nullptr,
         [] {
             EXPECT_NEAR(RAWDAT.ATCROF(), 108.47f, 0.01f);
             EXPECT_FLOAT_EQ(RAWDAT.ATCGBL(), 0.0f);
             EXPECT_NEAR(RAWDAT.ATCVOL(), 48.76f, 0.01f);
         }},
        {"flat ceilings only", 8, [&] { ceiling(4); }, {1, -7}, nullptr,
         [] {
             EXPECT_EQ(RAWDAT.NFLCLG(), 1);
             EXPECT_EQ(RAWDAT.NATCLG(), 0);
             EXPECT_FLOAT_EQ(RAWDAT.RSCLG(1), 0.0f);
             EXPECT_EQ(RAWDAT.ATCCOD(1), 1);
             EXPECT_EQ(RAWDAT.ATCCOD(2), 1);
             EXPECT_FLOAT_EQ(RAWDAT.RSCLG(3), 0.1105f);
             EXPECT_FLOAT_EQ(RAWDAT.RSCLG(4), 0.078f);
             EXPECT_EQ(RAWDAT.ABSOP2(), 4);
             EXPECT_FLOAT_EQ(RAWDAT.ABSVL2(), 0.84f);
         }},
        {"roof absorptance of the energy-code host", 8,
         [&] {
             ceiling(4);
             DEVICE.IODFLT(23) = 2002;
         },
         {1, -7}, nullptr,
         [] {
             // The same flat ceiling as above gets code 1 and a tiny absorptance instead of code 4
             // and 0.84, so the host number in IODFLT(23) alone makes the difference.
             EXPECT_EQ(RAWDAT.ABSOP2(), 1);
             EXPECT_FLOAT_EQ(RAWDAT.ABSVL2(), 0.00002f);
         }},
        {"an entered layer resistance stays", 8,
         [&] {
             ceiling(2);
             // Layer 3 has code 1 and must keep the typed 0.5, while layer 4 has a table code and
             // must be filled from the table.
             RAWDAT.ATCSW() = 2;
             RAWDAT.ATCCOD(3) = 1;
             RAWDAT.RSCLG(3) = 0.5f;
             RAWDAT.ATCCOD(4) = 4;
         },
         {1, -7}, nullptr,
         [] {
             EXPECT_FLOAT_EQ(RAWDAT.RSCLG(3), 0.5f);
             EXPECT_FLOAT_EQ(RAWDAT.RSCLG(4), 0.058f) << "code 4 takes row 3 of table C";
         }},
        {"an op outside 1..10 only sets the volume", 11, [] { RAWDAT.LEAKAR = 0.0f; }, {1, -7}, nullptr,
         [] { EXPECT_FLOAT_EQ(RAWDAT.LEAKAR, 0.0f); }},
    };
    // CALCHK and the arrange steps both write to these records. The copies, taken after SetUp, are
    // put back before each case so that the cases stay independent of their order.
    const RawdatRecord house = RAWDAT;
    const RawchrRecord texts = RAWCHR;
    const CaldatRecord calculation = CALDAT;
    const HrvdatRecord ventilation = HRVDAT;
    const DeviceRecord device = DEVICE;
    const Qem001Record quick = QEM001;
    const Bsmt96Record foundations = BSMT96;
    for (const Case& c : cases) {
        RAWDAT = house;
        RAWCHR = texts;
        CALDAT = calculation;
        HRVDAT = ventilation;
        DEVICE = device;
        QEM001 = quick;
        BSMT96 = foundations;
        c.arrange();
        const Answer a = run(c.op);
        EXPECT_EQ(a.ok, c.expected.ok) << c.name;
        EXPECT_EQ(a.error, c.expected.error) << c.name;
        if (c.box == nullptr) {
            EXPECT_TRUE(boxes.shown().empty()) << c.name;
        } else {
            EXPECT_TRUE(shownBox(c.box)) << c.name;
        }
        // An empty std::function converts to false, so cases without a check of their own skip
        // this call.
        if (c.check) c.check();
    }
}

TEST_F(CalchkTest, LeakageFoundationClassIsThatOfTheLargestFloor) {
    struct Foundation {
        int32_t type;
        float area;
        float depth;
    };
    struct Case {
        const char* name;
        std::vector<Foundation> foundations;
        int32_t expected;
    };
    // A basement's class depends on its depth, 2.0 m giving 4 and 0.8 m giving 3. A walkout gives
    // 4 when it is alone but 3 when it is the largest of several. Without any floor area to
    // compare, the class is the one for no foundation, 2.
    const Case cases[] = {
        {"no foundation", {}, 2},
        {"one deep basement", {{2, 100, 2.0f}}, 4},
        {"one shallow basement", {{2, 100, 0.8f}}, 3},
        {"one slab", {{3, 100, 0}}, 2},
        {"one walkout", {{7, 100, 0}}, 4},
        {"one crawl space", {{4, 100, 0}}, 1},
        {"the larger of a slab and a basement", {{2, 80, 2.0f}, {3, 100, 0}}, 2},
        {"a tie keeps the earlier", {{4, 100, 0}, {2, 100, 2.0f}}, 1},
        {"the largest of several is a walkout", {{3, 50, 0}, {7, 100, 0}}, 3},
        {"several without floor areas", {{2, 0, 2.0f}, {3, 0, 0}}, 2},
    };
    for (const Case& c : cases) {
        // Cleared for each case, since a shorter list would otherwise leave foundations of the
        // previous case in the later rows.
        BSMT96.iFndatn = {};
        BSMT96.rFndatn = {};
        std::size_t f = 1;
        for (const Foundation& x : c.foundations) {
            BSMT96.iFndatn(f, 1) = x.type;
            BSMT96.rFndatn(f, 2) = x.depth;
            // A walkout's floor is stored as two factors, here area / 10 and 10, whereas the other
            // types keep the area in field 5.
            if (x.type == 7) {
                BSMT96.rFndatn(f, 18) = x.area / 10.0f;
                BSMT96.rFndatn(f, 28) = 10.0f;
            } else {
                BSMT96.rFndatn(f, 5) = x.area;
            }
            ++f;
        }
        EXPECT_EQ(air::leakageFoundationClass(), c.expected) << c.name;
    }
}

TEST_F(CalchkTest, LeakageModelDefaultsOfOp1) {
    RawdatRecord& r = RAWDAT;
    r.GenDes(2) = 2;
    r.GenDes(1) = 1;
    r.GenDes(16) = 0;
    // Zero means not entered for these shares, heights and site classes, so op 1 has to supply
    // them all. The foundation set below, 2.0 m deep, is what gives class 4 in the choice of
    // shares.
    r.FRCCEL() = r.FRCWAL() = r.FRCFLR() = 0.0f;
    r.BLDGHT() = 0.0f;
    r.AIMHGT() = 0.0f;
    for (std::size_t k = 1; k <= 4; ++k) r.AIMSIT(k) = 0;
    BSMT96.iFndatn(1, 1) = 2;
    BSMT96.rFndatn(1, 2) = 2.0f;
    BSMT96.rFndatn(1, 5) = 100.0f;
    ASSERT_EQ(run(1).ok, 1);
    EXPECT_FLOAT_EQ(r.BLDGHT(), 4.25f);
    EXPECT_FLOAT_EQ(r.FLUEHT(), 5.75f);
    EXPECT_EQ(r.GenDes(16), 1);
    EXPECT_FLOAT_EQ(r.FRCCEL(), 0.2f) << "storey code 2, class 4, type 1";
    EXPECT_FLOAT_EQ(r.FRCWAL(), 0.6f);
    EXPECT_FLOAT_EQ(r.FRCFLR(), 0.2f);
    EXPECT_FLOAT_EQ(r.AIMHGT(), 10.0f);
    for (std::size_t k = 1; k <= 4; ++k) EXPECT_EQ(r.AIMSIT(k), 1);

    // The first run left GenDes(16) at 1, so it goes back to 0 before the second. Shares that are
    // not zero are divided by their sum: 1, 2 and 1 add up to 4, and the walls get 2 / 4 = 0.5.
    r.GenDes(16) = 0;
    r.FRCCEL() = 1.0f;
    r.FRCWAL() = 2.0f;
    r.FRCFLR() = 1.0f;
    ASSERT_EQ(run(1).ok, 1);
    EXPECT_FLOAT_EQ(r.FRCWAL(), 0.5f) << "entered shares are normalised";
}

TEST_F(CalchkTest, VentilationRatesAndTheirCapacityCheck) {
    RawdatRecord& r = RAWDAT;
    HrvdatRecord& h = HRVDAT;
    DEVICE.IODFLT(47) = 1;
    h.HRVF326 = 1;
    r.NROOMS() = 8;
    // The requirement is entered by hand, 55 L/s or 0.495 air changes, because op 2, which works
    // it out, is not run here.
    CALDAT.F326AC = 55.0f * 3.6f / 400.0f;
    CALDAT.F326FL = 55.0f;
    r.VNTTYP = 3;
    r.VNTFLO = 40.0f;
    h.HRVSUP = 40.0f;
    h.HRVEXH = 40.0f;
    h.HRVSUP2 = 0.0f;
    r.GenDat(63) = 0.0f;
    Answer a = run(4);
    EXPECT_EQ(a.ok, 0);
    EXPECT_EQ(a.error, 1);
    EXPECT_EQ(h.HRVPASS, 0);
    EXPECT_FLOAT_EQ(r.VNTACH, 40.0f * 3.6f / 400.0f);
    // The text is matched with its spaces, so the width of the number's column is part of what is
    // checked.
    EXPECT_TRUE(shownBox("Required   55.0"));

    // The supplementary flow counts as well: 40 + 20 = 60 L/s covers the 55 required, and the same
    // op now passes without a box.
    h.HRVSUP2 = 20.0f;
    a = run(4);
    EXPECT_EQ(a.ok, 1);
    EXPECT_EQ(h.HRVPASS, 1);
    EXPECT_TRUE(boxes.shown().empty());

    // Without central ventilation the flow fields are no central fans: no
    // continuous flows for the infiltration model, and only the
    // supplementary flow counts against the requirement.
    r.VNTTYP = 1;
    a = run(4);
    EXPECT_FLOAT_EQ(h.HRVACS, 0.0f);
    EXPECT_FLOAT_EQ(h.HRVACE, 0.0f);
    EXPECT_EQ(a.ok, 0);
    EXPECT_TRUE(shownBox("Required   55.0"));
}

// The required flow a run takes whatever the house holds: its room counts
// as the rule raises them; else the result of its Ventilation Targets of the
// F-326 kind (in L/s, whatever the model's units); else the rule's least
// counts. The house's counts stay as they were.
TEST_F(CalchkTest, TheRequiredFlowOfAHouseIsTakenFromWhatItHolds) {
    using air::RequiredFlowSource;
    struct Case {
        const char* name;
        int16_t firstRooms;       // ROOMCT(1), the others 0
        int16_t basement;         // BSMTFL
        int32_t targetKind, units;
        float target;             // QemRel(113)
        float flow;
        RequiredFlowSource source;
    };
    // In the first row the rooms and the target both give 45 L/s, so only the source shows that
    // the room counts come first. The cfm row is the same flow, 95.3496 / 2.11888 = 45 L/s.
    const Case cases[] = {
        {"room counts", 4, 1, 2, 1, 45.0f, 5.0f * (4 + 1 + 1 + 3), RequiredFlowSource::RoomCounts},
        {"F-326 target", 0, 1, 2, 1, 45.0f, 45.0f, RequiredFlowSource::VentilationTargets},
        {"F-326 target in cfm", 0, 1, 2, 2, 95.3496f, 45.0f, RequiredFlowSource::VentilationTargets},
        {"a capacity target is no F-326 target", 0, 1, 4, 1, 45.0f, 40.0f, RequiredFlowSource::LeastRoomCounts},
        {"an F-326 target of nothing", 0, 1, 2, 1, 0.0f, 40.0f, RequiredFlowSource::LeastRoomCounts},
        {"no target, no basement", 0, 0, 1, 1, 0.0f, 30.0f, RequiredFlowSource::LeastRoomCounts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t k = 1; k <= 5; ++k) RAWDAT.ROOMCT(k) = k == 1 ? c.firstRooms : 0;
        RAWDAT.BSMRM() = 0;
        CALDAT.BSMTFL = c.basement;
        QEM001.QemOpt(98) = c.targetKind;
        QEM001.QemOpt(6) = c.units;
        QEM001.QemRel(113) = c.target;
        const air::RequiredFlow required = air::requiredFlowOfHouse();
        EXPECT_NEAR(required.litresPerSecond, c.flow, 1e-3f);
        EXPECT_EQ(required.source, c.source);
        EXPECT_EQ(RAWDAT.ROOMCT(1), c.firstRooms);
        EXPECT_EQ(RAWDAT.BSMRM(), 0);
    }
}

TEST_F(CalchkTest, CentralFlowsAndTheLowTemperatureTerm) {
    HrvdatRecord& h = HRVDAT;
    RAWDAT.VNTTYP = 2;
    h.HRVSUP = 30.0f;
    h.HRVEXH = 45.0f;
    h.HRVCLE = 0.0f;
    EXPECT_EQ(run(7).ok, 1);
    // The central flow is the larger of supply and exhaust, max(30, 45), and op 7 also raises the
    // supply to it.
    EXPECT_FLOAT_EQ(RAWDAT.VNTFLO, 45.0f);
    EXPECT_FLOAT_EQ(h.HRVSUP, 45.0f);
    EXPECT_EQ(RAWCHR.HRVFLG(1), 'Y');
    EXPECT_FLOAT_EQ(h.HRVCLE, 25.0f);

    h.HRVT1 = 0.0f;
    h.HRVT2 = -25.0f;
    h.heatExchangerValue = 0.0f;
    CALDAT.F326AC = 0.4f;
    EXPECT_EQ(run(6).ok, 1);
    // Without a ventilator term the rate is the required one unchanged. It serves as the base for
    // the next run, where the gain in air changes is turned into L/s by 400 / 3.6.
    EXPECT_FLOAT_EQ(h.ventilatorRate, 0.4f);
    h.heatExchangerValue = 300.0f;
    EXPECT_EQ(run(6).ok, 1);
    EXPECT_GT(h.ventilatorEffectiveness, 0.0f) << "a ventilator cold term raises the rate";
    EXPECT_NEAR(CALDAT.ventilatorFlow, (h.ventilatorRate - 0.4f) * 400.0f / 3.6f, 1e-3f);

    // Both test temperatures are now -25 C. With no interval between them op 6 refuses the test
    // data.
    h.HRVT1 = -25.0f;
    const Answer a = run(6);
    EXPECT_EQ(a.ok, 0);
    EXPECT_TRUE(shownBox("test data"));

    // Without central ventilation there is no central flow, whatever the
    // fields hold (an exhaust-only house's exhaust, a greyed supply).
    RAWDAT.VNTTYP = 1;
    h.HRVEF1 = 60.0f;
    EXPECT_EQ(run(7).ok, 1);
    EXPECT_FLOAT_EQ(RAWDAT.VNTFLO, 0.0f);
    EXPECT_FLOAT_EQ(h.HRVSUP, 45.0f) << "the house keeps its flows";
    EXPECT_EQ(RAWCHR.HRVFLG(1), 'N');
    EXPECT_FLOAT_EQ(h.HRVEF1, 0.0f);
    EXPECT_FLOAT_EQ(h.heatExchangerValue, 0.0f);
}

}  // namespace
}  // namespace ovt

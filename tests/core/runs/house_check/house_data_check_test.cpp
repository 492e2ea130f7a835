/*
 * Runs the whole house data check on a house with one ceiling and one main wall and looks at what
 * it leaves in the shared records. Each test sets a few fields, calls check() and compares the
 * returned status, the corrected values and the message boxes shown. The records are global and
 * the check writes to them, so cases in a loop set their inputs afresh on each turn, and the
 * fixture puts the records back at the end. Some problems end the check early, which tests detect
 * by a later correction that was not made.
 */
#include "core/runs/house_check/house_data_check.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "core/records/coolcm.h"
#include "core/records/dirwth.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/runs/foundation/foundation_check.h"
#include "house_check_fixture.h"

namespace ovt {
namespace {

// A new house with one ceiling and one main wall, volumes that agree, and
// the ventilation, heat-pump and cooling records put back afterwards.
class HouseDataCheck : public testing::HouseCheckTest {
protected:
    // By language order the base has already reset the house and the copies below are taken before
    // this body, so NPARM is saved before it becomes 5.
    HouseDataCheck() {
        ceilingAndWallHouse(300.0f);
    }
    ~HouseDataCheck() override {
        DIRWTH.NPARM = nparm_;
        HRVDAT = *hrvdat_;
        HEATPM = *heatpm_;
        COOLCM = *coolcm_;
        SUMMR1 = *summr1_;
    }

    // HSECHK overwrites the unit system with its status; the parameter is a local copy, so the
    // caller's value stays as it was.
    int32_t check(int32_t mode = 3, int32_t units = 1) {
        HSECHK(mode, units);
        return units;
    }
    // A plain 10 x 10 m basement 2.5 m high: 250 m3.
    static void basement() {
        // The house volume is left alone here. It starts at 300 m3, so a test that needs main
        // floors above the basement sets HSEVOL itself: 500 leaves them 250 m3.
        BSMT96.iFndatn(1, 1) = 2;
        BSMT96.iFndatn(1, 11) = 1;
        BSMT96.iFndatn(1, 12) = 1;
        BSMT96.rFndatn(1, 4) = 10.0f;
        BSMT96.rFndatn(1, 18) = 10.0f;
        BSMT96.rFndatn(1, 1) = 2.5f;
        BSMT96.rFndatn(1, 2) = 1.8f;
        BSMT96C.cFnd10(1, 2).assign("0000000000");
    }

private:
    int32_t nparm_ = DIRWTH.NPARM;
    std::unique_ptr<HrvdatRecord> hrvdat_ = std::make_unique<HrvdatRecord>(HRVDAT);
    std::unique_ptr<HeatpmRecord> heatpm_ = std::make_unique<HeatpmRecord>(HEATPM);
    std::unique_ptr<CoolcmRecord> coolcm_ = std::make_unique<CoolcmRecord>(COOLCM);
    std::unique_ptr<Summr1Record> summr1_ = std::make_unique<Summr1Record>(SUMMR1);
};

TEST_F(HouseDataCheck, APlainHousePassesAndSumsItsComponents) {
    EXPECT_EQ(check(), 0);
    EXPECT_NEAR(CALDAT.ARNET(1), 100.0f, 1e-3f);
    EXPECT_NEAR(CALDAT.RSITYP(2), 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(RAWDAT.VNTFLO, 0.0f);
}

TEST_F(HouseDataCheck, WithoutWeatherModeOneWarnsAndGoesOn) {
    RAWDAT.GenDes(320) = 0;
    // Mode 1 reports the missing location in both the status and a box, while mode 3 passes the
    // same house without a word.
    EXPECT_EQ(check(1), 1);
    EXPECT_EQ(shownWith("No weather location"), 1);
    boxes.clear();
    EXPECT_EQ(check(3), 0);
    EXPECT_EQ(shownWith("No weather location"), 0);
}

TEST_F(HouseDataCheck, HouseTypesOutOfRange) {
    struct Case {
        int16_t type;
        int16_t codeRun;
        int16_t expected;
        int errors;
    };
    // With GenDes(155) at 1 the types 9, 12 and 13 are translated to 3, 4 and 5. Without it 9 is
    // an error. A type that fits neither way, such as 14 or 0, is reported and becomes 1.
    for (const Case c : {Case{8, 0, 8, 0}, Case{9, 1, 3, 0}, Case{9, 0, 1, 1}, Case{12, 1, 4, 0},
                         Case{13, 1, 5, 0}, Case{14, 1, 1, 1}, Case{0, 0, 1, 1}}) {
        SCOPED_TRACE(c.type);
        boxes.clear();
        RAWDAT.GenDes(1) = c.type;
        RAWDAT.GenDes(155) = c.codeRun;
        check();
        EXPECT_EQ(RAWDAT.GenDes(1), c.expected);
        EXPECT_EQ(shownWith("PROGRAM ERROR: House Type"), c.errors);
    }
}

TEST_F(HouseDataCheck, CentralVentilationFlows) {
    struct Case {
        int16_t type;
        float supply, exhaust;
        int32_t status;
        float flow;
        int unbalanced;
    };
    // The flow kept is the larger of the two, so 10 and 10.2 give 10.2. For type 2 a difference of
    // 0.05 passes quietly and 0.2 is reported; type 3 may differ by 10 without a message. No flow
    // at all gives status 165.
    for (const Case c : {Case{2, 10.0f, 10.05f, 0, 10.05f, 0}, Case{2, 10.0f, 10.2f, 0, 10.2f, 1},
                         Case{3, 10.0f, 20.0f, 0, 20.0f, 0}, Case{2, 0.0f, 0.0f, 165, 0.0f, 0}}) {
        SCOPED_TRACE(c.exhaust);
        boxes.clear();
        RAWDAT.VNTTYP = c.type;
        HRVDAT.HRVSUP = c.supply;
        HRVDAT.HRVEXH = c.exhaust;
        const int32_t status = check();
        if (c.status != 0) {
            EXPECT_EQ(status, c.status);
            EXPECT_EQ(shownWith("no supply or exhaust flow"), 1);
            continue;
        }
        EXPECT_NE(status, 165);
        EXPECT_FLOAT_EQ(RAWDAT.VNTFLO, c.flow);
        EXPECT_EQ(shownWith("equal supply"), c.unbalanced);
    }
}

TEST_F(HouseDataCheck, AHouseSmallerThanItsZonesStops) {
    struct Case {
        float below;
        int32_t units;
        int32_t status;
        const char* shown;
    };
    // The zones hold 250 m3. A house of 249.8 m3 is accepted and one of 249.6 stops with status 4.
    // The unit system changes only the unit printed in the message.
    for (const Case c : {Case{0.2f, 1, 0, nullptr}, Case{0.4f, 1, 4, "m3"}, Case{0.4f, 2, 4, "ft3"}}) {
        SCOPED_TRACE(c.below);
        boxes.clear();
        basement();
        RAWDAT.HSEVOL = 250.0f - c.below;
        RAWDAT.DHWTMP() = 10.0f;
        EXPECT_EQ(check(3, c.units), c.status);
        // Stopped, the later corrections are not made.
        EXPECT_FLOAT_EQ(RAWDAT.DHWTMP(), c.status == 0 ? 55.0f : 10.0f);
        if (c.shown != nullptr) {
            EXPECT_EQ(shownWith("smaller than the volumes of its zones"), 1);
            EXPECT_EQ(shownWith(c.shown), 1);
        }
    }
}

TEST_F(HouseDataCheck, EquipmentCorrections) {
    RAWDAT.DHWTMP() = 95.0f;
    RAWDAT.FUREFF() = 0.0f;
    RAWDAT.GenDat(67) = 0.0f;
    RAWDAT.GenDat(80) = 0.0f;
    HEATPM.Cop = 0.0f;
    RAWCHR.AIRCON.assign("Y");
    // The rated 0.4 is first copied to COOLCM.COP and then judged too low, so the value stays
    // there while AIRCON turns to "N".
    RAWDAT.GenDat(81) = 0.4f;
    RAWDAT.GenDes(93) = 1;
    COOLCM.ACSHRU = 0.0f;
    EXPECT_EQ(check(), 0);
    EXPECT_FLOAT_EQ(RAWDAT.DHWTMP(), 55.0f);
    EXPECT_FLOAT_EQ(RAWDAT.FUREFF(), 50.0f);
    EXPECT_EQ(RAWDAT.GenDes(85), 1);
    EXPECT_FLOAT_EQ(HEATPM.Cop, 2.0f);
    EXPECT_FLOAT_EQ(COOLCM.COP, 0.4f);
    EXPECT_EQ(RAWCHR.AIRCON.view(), "N");
    EXPECT_FLOAT_EQ(COOLCM.ACSHRU, 0.76f);
    EXPECT_EQ(shownWith("A/C COP is Bad"), 1);
}

TEST_F(HouseDataCheck, CorrectionsReplaceANaNAsAnyValueOutOfTheirRange) {
    // Every ordered comparison with a NaN is false, so a test for "below the minimum or above the
    // maximum" lets it through. The corrections have to ask whether the value lies inside the
    // range and replace it when it does not.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    basement();
    RAWDAT.HSEVOL = 500.0f;
    RAWDAT.BSMFRC = nan;
    RAWDAT.DHWTMP() = nan;
    // The rated efficiency is zeroed so that it cannot replace the NaN in FUREFF before the range
    // correction sees it; GenDat(80) is zeroed for Cop likewise.
    RAWDAT.GenDat(67) = 0.0f;
    RAWDAT.FUREFF() = nan;
    RAWDAT.GenDat(80) = 0.0f;
    HEATPM.Cop = nan;
    RAWDAT.GenDat(117) = nan;
    RAWDAT.GenDat(118) = nan;
    CALDAT.EffMF = nan;
    EXPECT_EQ(check(), 20000617);
    EXPECT_EQ(shownWith("effective mass fraction"), 1);
    EXPECT_FLOAT_EQ(RAWDAT.BSMFRC, 0.15f);
    EXPECT_FLOAT_EQ(RAWDAT.DHWTMP(), 55.0f);
    EXPECT_FLOAT_EQ(RAWDAT.FUREFF(), 50.0f);
    EXPECT_FLOAT_EQ(HEATPM.Cop, 2.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(117), 1.1f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(118), 1.0f);
}

TEST_F(HouseDataCheck, RatedValuesBecomeSteadyStateOnes) {
    RAWDAT.GenDat(67) = 92.0f;
    // With this code at 1 the rated 92 is taken unchanged as the furnace efficiency; GenDes(92)
    // does the same for the heat pump's 3.1.
    RAWDAT.GenDes(85) = 1;
    RAWDAT.GenDat(80) = 3.1f;
    RAWDAT.GenDes(92) = 1;
    EXPECT_EQ(check(), 0);
    EXPECT_FLOAT_EQ(RAWDAT.FUREFF(), 92.0f);
    EXPECT_FLOAT_EQ(HEATPM.Cop, 3.1f);
}

TEST_F(HouseDataCheck, ABasementWithoutFloorsAboveGetsOne) {
    basement();
    RAWDAT.HSEVOL = 500.0f;
    RAWDAT.BSMFRC = 2.0f;
    CALDAT.ARGROS(26) = 0.0f;
    EXPECT_EQ(check(), 0);
    EXPECT_FLOAT_EQ(RAWDAT.BSMFRC, 0.15f);
    // The basement gave its own floor above: nothing defaulted.
    EXPECT_EQ(shownWith("Floors Above defaulted"), 0);
    EXPECT_NEAR(CALDAT.ARGROS(26), 100.0f, 1e-3f);
}

TEST_F(HouseDataCheck, HotWaterDrawAndOccupants) {
    struct Case {
        int16_t byOccupants;
        int16_t adults;
        float draw;
        float expectedDraw;
        float occupants;
    };
    // The cases fit a draw of 85 + 35 litres per occupant: three adults give 190, and an entered
    // 225 gives four occupants. A draw of 50 would give -1, which is held at 0.
    for (const Case c : {Case{1, 3, 0.0f, 190.0f, 3.0f}, Case{0, 3, 225.0f, 225.0f, 4.0f},
                         Case{0, 0, 50.0f, 50.0f, 0.0f}}) {
        SCOPED_TRACE(c.draw);
        RAWDAT.GenDes(17) = c.byOccupants;
        RAWDAT.GenDes(257) = c.adults;
        RAWDAT.GenDes(258) = 0;
        RAWDAT.GenDes(259) = 0;
        RAWDAT.DHWUSE = c.draw;
        EXPECT_EQ(check(), 0);
        EXPECT_FLOAT_EQ(RAWDAT.DHWUSE, c.expectedDraw);
        EXPECT_FLOAT_EQ(RAWDAT.DHWOCC(), c.occupants);
    }
}

TEST_F(HouseDataCheck, TheSurfaceSumsTheEnvelopeAndTheBasement) {
    basement();
    RAWDAT.HSEVOL = 500.0f;
    EXPECT_EQ(check(), 0);
    // Ceiling 100 and wall 120 above grade; the basement's areas as the
    // foundation check left them.
    const float basementAreas = BSMT96.rFndatn(1, 54) + BSMT96.rFndatn(1, 56) + BSMT96.rFndatn(1, 36) +
                                BSMT96.rFndatn(1, 37) + BSMT96.rFndatn(1, 55);
    EXPECT_NEAR(CALDAT.Sarea, 220.0f + basementAreas, 1e-3f);
    // This sum takes the ceiling and only entry 55 of the basement; the wall's 120 m2 stays out of
    // it.
    EXPECT_NEAR(RAWDAT.GenDat(140), 100.0f + BSMT96.rFndatn(1, 55), 1e-3f);
}

TEST_F(HouseDataCheck, FanPowers) {
    struct Case {
        int16_t asEntered;
        int16_t fan;
        int16_t rule;
        const char* heatPump;
        float furnace, heatPump_, continuous;
    };
    // Capacity 10 kW, heat pump 2 kW, an entered furnace fan of 300 W.
    for (const Case c : {Case{1, 2, 1, "Y", 300.0f, 300.0f, 0.0f}, Case{2, 0, 1, "Y", 0.0f, 0.0f, 0.0f},
                         Case{2, 3, 1, "N", 194.0f, 0.0f, 155.2f}, Case{2, 2, 2, "Y", 119.68f, 119.68f, 0.0f},
                         Case{2, 2, 1, "Y", 194.0f, 194.0f, 0.0f}}) {
        SCOPED_TRACE(c.rule * 10 + c.fan);
        RAWDAT.GenDes(104) = c.asEntered;
        HEATPM.FURFANY = c.fan;
        RAWDAT.GenDes(122) = c.rule;
        RAWCHR.HTPUMP.assign(c.heatPump);
        RAWDAT.HTGCAP = 10.0f;
        HEATPM.HPcap = 2.0f;
        // The check overwrites the furnace fan power, so the entered 300 W is set again for each
        // case. Only the first case keeps it, and there the heat pump takes the same 300. Fan code
        // 3 runs continuously at 0.8 of the furnace figure: 194 x 0.8 = 155.2.
        HEATPM.QFFAN = 300.0f;
        HEATPM.QHPFAN = 0.0f;
        check();
        EXPECT_NEAR(HEATPM.QFFAN, c.furnace, 1e-3f);
        EXPECT_NEAR(HEATPM.QHPFAN, c.heatPump_, 1e-3f);
        EXPECT_NEAR(RAWDAT.GenDat(97), c.continuous, 1e-3f);
    }
    // A large heat pump keeps its own fan power.
    HEATPM.HPcap = 10.0f;
    check();
    EXPECT_NEAR(HEATPM.QHPFAN, 467.0f, 1e-2f);
}

TEST_F(HouseDataCheck, NoAirConditionerTakesTheDefaults) {
    RAWCHR.AIRCON.assign("N");
    COOLCM.COP = 0.2f;
    RAWDAT.GenDes(12) = 13;
    EXPECT_EQ(check(), 0);
    EXPECT_FLOAT_EQ(COOLCM.COP, 3.0f);
    EXPECT_FLOAT_EQ(COOLCM.COOLTS, 24.0f);
    EXPECT_EQ(RAWDAT.GenDes(12), 7);
}

TEST_F(HouseDataCheck, MassFractionOutOfRangeIsReportedAndGoesOn) {
    for (const float mf : {0.0f, 1.2f}) {
        boxes.clear();
        CALDAT.EffMF = mf;
        // This value is corrected after the mass fraction is looked at, so finding 1.1 shows that
        // the check did not stop at the status it returns.
        RAWDAT.GenDat(117) = 2.0f;
        EXPECT_EQ(check(), 20000617);
        EXPECT_EQ(shownWith("effective mass fraction"), 1);
        EXPECT_FLOAT_EQ(RAWDAT.GenDat(117), 1.1f);
    }
}

TEST_F(HouseDataCheck, WindowsAndDoorsAreSummedByGainGroup) {
    // The areas are 2 windows x 1 x 1 = 2 m2 and a door of 1 x 2 = 2 m2. Sharing address M1 puts
    // both in gain group 1, with the door in column 9 of WSUM; the last index is 1 for the area
    // and 2 for the resistance.
    window(1, 1, "M1", 2, 1.0f, 1.0f);
    door(1, "M1", 1.0f, 2.0f, 0.8f);
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(SUMMR1.WGROUP(1, 1), 1);
    EXPECT_NEAR(SUMMR1.WSUM(1, 1, 1), 2.0f, 1e-5f);
    // One window: the group's resistance is the one the window list gave it.
    EXPECT_GT(CALDAT.ELANET(18, 1), 0.1f);
    EXPECT_NEAR(SUMMR1.WSUM(1, 1, 2), CALDAT.ELANET(18, 1), 1e-5f);
    EXPECT_NEAR(SUMMR1.WSUM(1, 9, 1), 2.0f, 1e-5f);
    EXPECT_NEAR(SUMMR1.WSUM(1, 9, 2), 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(41), 0.0f);
}

TEST_F(HouseDataCheck, TracingRaisesTheMessageLevelOnlyForTheCall) {
    DEVICE.IODFLT(42) = 1;
    DEVICE.IODFLT(7) = 2;
    QEM005.QemInfo6.assign("HSECHK");
    check();
    // The HouseDataCheck fixture holds no copy of QEM005, so the line is blanked here, or tracing
    // would stay on in later tests.
    QEM005.QemInfo6.blank();
    EXPECT_EQ(DEVICE.IODFLT(7), 2);
}

}  // namespace
}  // namespace ovt

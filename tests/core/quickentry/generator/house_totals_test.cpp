// The steps after the foundation: the building height with the user's
// highest ceiling, the air tightness by choice, the exposed floor of a
// house without garage, and the summary with the house back in its units.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/quickentry/generator/house_sections.h"
#include "core/quickentry/generator/house_totals.h"
#include "core/records/ctlchr.h"
#include "generator_fixture.h"

namespace ovt::testing {
namespace {

using generator::ARNET;

// Checks the steps that finish a generated house: building height, exposed floor, volume and air
// tightness, and the closing summary. Each test puts numbered choices in QEM001.QemOpt and values
// in QEM001.QemRel, calls one generator function on the shared state, and reads the result from
// RAWDAT, RAWCHR, CALDAT or QEM001 itself. Some functions write their result back over the entry
// they read, so the loops set those entries again for every case. SetUp gives a metric house of
// two storeys, and its dimensions feed the height tests.
class HouseTotalsTest : public GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        QEM001.QemOpt(6) = 1;
        // The dimensions differ from one another so that a wrong entry in a sum shows up as a
        // wrong height. The third storey height, QemRel(182), is 0 until a test needs it.
        QEM001.QemRel(130) = 0.25f;
        QEM001.QemRel(131) = 0.3f;
        QEM001.QemRel(176) = 0.6f;
        QEM001.QemRel(178) = 0.9f;
        QEM001.QemRel(180) = 2.5f;
        QEM001.QemRel(181) = 2.4f;
        QEM001.QemRel(182) = 0.0f;
        QEM001.QemRel(234) = 2.6f;
        QEM001.QemRel(235) = 1.2f;
        QEM001.QemRel(236) = 0.8f;
        QEM001.QemRel(237) = 0.4f;
        QEM001.QemRel(238) = 1.0f;
        QEM001.QemOpt(3) = 3;  // two storeys
        state.NumFlr = 2;
    }
};

TEST_F(HouseTotalsTest, BuildingHeightByFoundation) {
    struct Case {
        const char* what;
        int32_t type, walkoutKind, walkoutPlan, heated;
        float below;  // what the foundation adds under the storeys
    };
    // The storeys and the 0.3 m between them make 2.5 + 2.4 + 0.3 = 5.2 m, and the foundation is
    // added to that: a full basement gives 5.2 + 0.85 = 6.05 m. For the walkout of plan 2 the
    // amount taken off is 0.8 although QemRel(237) holds 0.4, so that entry must stay out of the
    // minimum there.
    const Case cases[] = {
        {"full basement", 1, 0, 0, 0, 0.25f + 0.6f},
        {"shallow basement", 2, 0, 0, 0, 0.25f + 0.6f},
        {"walkout of the second kind", 3, 2, 0, 0, 0.25f + 2.6f},
        {"walkout, lowest of four heights", 4, 1, 1, 0, 0.25f + 2.6f - 0.4f},
        {"walkout, lowest of two heights", 5, 1, 2, 0, 0.25f + 2.6f - 0.8f},
        {"heated crawl space", 8, 0, 0, 1, 0.9f},
        {"unheated crawl space", 9, 0, 0, 2, 0.0f},
        {"slab", 10, 0, 0, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QEM001.QemOpt(7) = c.type;
        QEM001.QemOpt(82) = c.walkoutKind;
        QEM001.QemOpt(81) = c.walkoutPlan;
        QEM001.QemOpt(29) = c.heated;
        // setBuildingHeight writes the height back into this entry, so it is cleared to keep the
        // result of one foundation from standing as an entered height for the next.
        QEM001.QemRel(241) = 0.0f;
        generator::setBuildingHeight(state);
        const float height = 2.5f + 2.4f + 0.3f + c.below;
        EXPECT_NEAR(QEM001.QemRel(241), height, 1e-5);
        EXPECT_NEAR(RAWDAT.BLDGHT(), height, 1e-5);
        // A flag of 0 marks the height as worked out rather than typed by the user.
        EXPECT_EQ(QEM001.QemRelFlg(241), 0);
    }
}

// Heights kept for storeys the storey model does not have (a house made
// one storey, or one and a half) are no part of the building's height.
TEST_F(HouseTotalsTest, BuildingHeightCountsTheStoreysOfTheModel) {
    // With the slab, which adds nothing below the storeys, the expected heights come from the
    // storeys and the floors between them alone.
    QEM001.QemOpt(7) = 10;
    QEM001.QemRel(182) = 2.2f;
    // Model 1 counts one storey, model 2 two storeys with one 0.3 m floor between them, and model
    // 4 three storeys with two such floors, 7.7 m in total. The 2.2 m of the third storey is
    // present in all three cases and may count only in the last.
    const std::pair<int32_t, float> cases[] = {{1, 2.5f}, {2, 2.5f + 2.4f + 0.3f}, {4, 2.5f + 2.4f + 2.2f + 0.6f}};
    for (const auto& [model, height] : cases) {
        SCOPED_TRACE(model);
        QEM001.QemOpt(3) = model;
        QEM001.QemRel(241) = 0.0f;
        generator::setBuildingHeight(state);
        EXPECT_NEAR(RAWDAT.BLDGHT(), height, 1e-5);
    }
}

TEST_F(HouseTotalsTest, UserHighestCeiling) {
    QEM001.QemOpt(7) = 10;  // slab: 5.2 m computed
    struct Case {
        float entered;
        int32_t typed;  // QemRelFlg(241) before the run
        int32_t check;  // IODFLT(43)
        int32_t flag;
        float height, top;
    };
    // A typed height of 5.24 is only 0.04 m from the computed 5.2, so it counts as the same: the
    // flag drops to 0 and the computed height is used. At 5.3 the typed height stands and the flue
    // top becomes 5.3 + 1.5 = 6.8. With the check on, 3.0 is 2.2 m too low and gives way to 5.2,
    // yet its flag stays 1 and the flue top is still set, to 6.7.
    const Case cases[] = {
        {5.24f, 1, 0, 0, 5.2f, 0.0f},
        {5.3f, 1, 0, 1, 5.3f, 6.8f},
        {4.3f, 1, 1, 1, 4.3f, 5.8f},   // within a metre of the computed height
        {3.0f, 1, 1, 1, 5.2f, 6.7f},   // too low: the check puts the computed height
        // Not typed: the height an earlier run wrote back, of a house with
        // another storey or foundation, is worked out again.
        {5.3f, 0, 0, 0, 5.2f, 0.0f},
        {3.0f, 0, 1, 0, 5.2f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.entered << (c.typed == 1 ? " typed" : ""));
        DEVICE.IODFLT(43) = c.check;
        QEM001.QemRel(241) = c.entered;
        QEM001.QemRelFlg(241) = c.typed;
        // Starting from 0 lets the cases that expect 0 show that the flue height is left alone
        // when the height is not the user's.
        RAWDAT.FLUEHT() = 0.0f;
        generator::setBuildingHeight(state);
        EXPECT_EQ(QEM001.QemRelFlg(241), c.flag);
        EXPECT_NEAR(QEM001.QemRel(241), c.height, 1e-5);
        EXPECT_NEAR(RAWDAT.FLUEHT(), c.top, 1e-5);
        // The choice of units must come out of the call as it went in, since the final summary
        // still needs it to convert the house.
        EXPECT_EQ(QEM001.QemOpt(6), 1);
    }
}

TEST_F(HouseTotalsTest, StoreyEntriesKeptOnlyWithoutGarage) {
    struct Case {
        bool garage;
        int32_t flag;
        int32_t optionFlag;
        float kept;
    };
    // The entry of 55 survives only when it is flagged as typed and there is no garage. A garage
    // or a missing flag clears it to 0 and leaves the option flag of the storey model at 0.
    for (const Case& c : {Case{false, 1, 1, 55.0f}, Case{true, 1, 0, 0.0f}, Case{false, 0, 0, 0.0f}}) {
        SCOPED_TRACE(c.garage);
        state.garage = c.garage;
        QEM001.QemRel(49) = 55.0f;
        QEM001.QemRelFlg(49) = c.flag;
        generator::setBuildingHeight(state);
        EXPECT_EQ(QEM001.QemOptFlg(3), c.optionFlag);
        EXPECT_EQ(QEM001.QemRel(49), c.kept);
    }
}

TEST_F(HouseTotalsTest, ExposedFloorOfAHouseWithoutGarage) {
    struct Case {
        float entered;
        int16_t floors;
        int32_t flag;
    };
    // An area of 0.1 is too small to count: no floor is made and the entry becomes 0. An area of
    // 12 makes one floor and sets the flag of the entry.
    for (const Case& c : {Case{0.1f, 0, 0}, Case{12.0f, 1, 1}}) {
        SCOPED_TRACE(c.entered);
        QEM001.QemRel(59) = c.entered;
        QEM001.QemRel(73) = 4.4f;
        generator::exposedFloorWithoutGarage(state);
        EXPECT_EQ(RAWDAT.SectNum()(4), c.floors);
        EXPECT_EQ(QEM001.QemRelFlg(59), c.flag);
        // Without a floor there is no section whose area, insulation and label could be compared,
        // so the remaining checks are skipped.
        if (c.floors == 0) {
            EXPECT_EQ(QEM001.QemRel(59), 0.0f);
            continue;
        }
        EXPECT_EQ(ARNET(4, 4), 12.0f);
        // The insulation value entered in QemRel(73) has to arrive at the first floor section.
        EXPECT_NEAR(CALDAT.SectRSI(4, 1), 4.4f, 1e-6);
        EXPECT_EQ(RAWCHR.SectLbl(4, 1).view().substr(0, 11), "EXPFloor-01");
    }
}

TEST_F(HouseTotalsTest, SummaryAndSwitches) {
    // The areas set here differ from one another, so a summary entry filled from the wrong source
    // fails its check.
    state.A = 80.0f;
    state.totFlr = 150.0f;
    state.NumFlr = 2;
    // These four entries, 29 to 32, hold 1, 2, 3 and 4, and the summary is expected to put their
    // sum, 10, in QemRel(33).
    for (int f = 1; f <= 4; ++f) state.rQemRel(28 + f) = static_cast<float>(f);
    ARNET(1, 2) = 70.0f;
    ARNET(1, 4) = 50.0f;
    ARNET(1, 5) = 20.0f;
    ARNET(2, 2) = 200.0f;
    ARNET(2, 4) = 90.0f;
    ARNET(2, 6) = 85.0f;
    ARNET(4, 4) = 12.0f;
    RAWDAT.SectDim()(2, 2, 1) = 34.0f;
    RAWDAT.SectDim()(2, 2, 3) = 33.0f;
    RAWDAT.SectNum()(18) = 2;
    RAWCHR.LvlCod()(1, 1).assign("M1 ");
    RAWCHR.LvlCod()(1, 2).assign("C1 ");
    QEM001.QemOpt(154) = 7;
    // This choice goes in as 0 and is expected back as 2, so the summary writes into the choices
    // as well as into the values.
    QEM001.QemOpt(160) = 0;
    QEM001.QemOpt(163) = 1;
    generator::writeSwitchesAndSummary(state);
    EXPECT_EQ(QEM001.QemRel(21), 80.0f);
    EXPECT_EQ(QEM001.QemRel(22), 150.0f);
    EXPECT_EQ(QEM001.QemRel(23), 70.0f);
    EXPECT_EQ(QEM001.QemRel(24), 200.0f);
    EXPECT_EQ(QEM001.QemRel(33), 10.0f);
    // The 90 of ARNET(2, 4) is reported twice, here and in QemRel(67), so both entries have to
    // follow a change of that area.
    EXPECT_EQ(QEM001.QemRel(41), 90.0f);
    EXPECT_EQ(QEM001.QemRel(42), 85.0f);
    EXPECT_EQ(QEM001.QemRel(54), 34.0f);
    EXPECT_EQ(QEM001.QemRel(55), 33.0f);
    // This is the same entry the exposed floor is read from, so the summary hands back the area
    // held in ARNET(4, 4).
    EXPECT_EQ(QEM001.QemRel(59), 12.0f);
    EXPECT_EQ(QEM001.QemRel(65), 50.0f);
    EXPECT_EQ(QEM001.QemRel(66), 20.0f);
    EXPECT_EQ(QEM001.QemRel(67), 90.0f);
    EXPECT_EQ(RAWDAT.GenDat(116), 162.0f);
    EXPECT_NEAR(RAWDAT.WinDim()(1, 1, 1), 181.1f, 1e-4);
    EXPECT_NEAR(RAWDAT.WinDim()(1, 1, 2), 183.1f, 1e-4);
    EXPECT_EQ(RAWDAT.GenDes(151), 3);
    EXPECT_EQ(QEM001.QemOpt(160), 2);
    EXPECT_EQ(RAWDAT.GenDes(162), 2);
    EXPECT_EQ(RAWDAT.GenDes(168), 1);
    EXPECT_EQ(RAWCHR.IUNITS.view(), "M");
    EXPECT_EQ(ECODEA.UNTSYS, 1);
}

TEST_F(HouseTotalsTest, ImperialHouseGoesBackToItsUnits) {
    QEM001.QemOpt(6) = 2;
    RAWDAT.HSEVOL = 283.168f;  // 10000 ft3
    state.totFlr = 100.0f;
    generator::writeSwitchesAndSummary(state);
    EXPECT_EQ(RAWCHR.IUNITS.view(), "I");
    EXPECT_EQ(ECODEA.UNTSYS, 2);
    // The volume is held in cubic metres until this step: 283.168 / 0.0283168 = 10000. The margin
    // of one cubic foot allows for rounding in the conversion factor.
    EXPECT_NEAR(RAWDAT.HSEVOL, 10000.0f, 1.0f);
}

TEST_F(HouseTotalsTest, AirTightnessByChoice) {
    struct Case {
        int32_t choice;
        float ach;
        char letter;
    };
    // Choices 3 and 5 carry a fixed rate and the letter x. Choices 2, 4, 6 and 7 take house-type
    // letters 1 to 4, read from CTLCHR so that the test follows that table; their rate of 0 here
    // is not compared.
    const Case cases[] = {{3, 7.0f, 'x'}, {5, 4.0f, 'x'}, {2, 0.0f, CTLCHR.HSELET(1)}, {4, 0.0f, CTLCHR.HSELET(2)},
                          {6, 0.0f, CTLCHR.HSELET(3)}, {7, 0.0f, CTLCHR.HSELET(4)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        QEM001.QemOpt(23) = c.choice;
        // A volume left over from a measured test must not survive a choice that has no
        // measurement, so 300 goes in and 0 is expected.
        QEM001.QemRel(4) = 300.0f;
        RAWDAT.AIR50P = 0.0f;
        generator::setVolumeAndAirTightness(state);
        // The house-type letters leave the rate to the air-leakage check.
        if (c.letter == 'x') {
            EXPECT_EQ(RAWDAT.AIR50P, c.ach);
        }
        EXPECT_EQ(RAWCHR.HSETYP(1), c.letter);
        EXPECT_EQ(QEM001.QemRel(4), 0.0f);
        EXPECT_EQ(RAWDAT.GenDes(58), 1);
    }
}

TEST_F(HouseTotalsTest, MeasuredAirTightnessAndTheVolumeAlert) {
    struct Case {
        bool build;
        float entered;
        bool alert;
        float volume;
    };
    // Against the computed 400, an entry of 460 is 15 percent higher and passes, while 480 is 20
    // percent higher and raises the alert, though its volume is still used. Outside a build the
    // same 480 raises none. An entry of 8 raises the alert and is not used, and 0.05 counts as no
    // entry, so both leave 400.
    const Case cases[] = {{true, 400.0f, false, 400.0f}, {true, 460.0f, false, 460.0f},
                          {true, 480.0f, true, 480.0f},  {false, 480.0f, false, 480.0f},
                          {true, 8.0f, true, 400.0f},    {true, 0.05f, false, 400.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        // The boxes pile up from case to case, so without this an alert raised earlier would be
        // found again in a case that expects none.
        boxes.clear();
        state.build = c.build;
        // The call replaces the house volume with an accepted entry, so the computed volume is put
        // back before each case.
        RAWDAT.HSEVOL = 400.0f;
        RAWDAT.GenDat(2) = 0.0f;
        QEM001.QemOpt(23) = 1;
        QEM001.QemRel(4) = c.entered;
        QEM001.QemRel(5) = 2.5f;
        QEM001.QemOpt(65) = 2;
        QEM001.QemOpt(57) = 1;
        QEM001.QemRel(81) = 1.1f;
        generator::setVolumeAndAirTightness(state);
        EXPECT_EQ(RAWDAT.AIR50P, 2.5f);
        // The computed volume is kept here whatever was entered, even when HSEVOL takes the
        // measured one.
        EXPECT_EQ(QEM001.QemRel(114), 400.0f);
        EXPECT_NEAR(RAWDAT.HSEVOL, c.volume, 1e-3);
        EXPECT_EQ(boxHolds("blower-door test differs"), c.alert);
        EXPECT_NEAR(RAWDAT.GenDat(96), 1.1f, 1e-6);
        EXPECT_EQ(RAWDAT.GenDes(103), 1);
    }
}

}  // namespace
}  // namespace ovt::testing

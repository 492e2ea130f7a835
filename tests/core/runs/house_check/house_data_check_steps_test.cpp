// The house data check's steps past the component sums: ceilings, ducts,
// heaters, hot water, heating words, cooling, rooms and the project-line
// switches, each driven through the whole check on a small fixture house.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/calc/air/aim2.h"
#include "core/records/as_operated_flues.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/summr1.h"
#include "core/runs/foundation/foundation_check.h"
#include "core/runs/house_check/house_data_check.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/startup/startup_constants.h"
#include "house_check_fixture.h"
#include "platform/temporary_folder.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt {
namespace {

// One ceiling of 100 m2 and one main wall; house 500 m3 with no zones, so
// the main floors have 200 m2 by their volume.
class HouseCheckSteps : public testing::HouseCheckTest {
protected:
    // The copies below are taken before this body runs, so NPARM is saved before
    // ceilingAndWallHouse sets it to 5. The three project lines are blanked because the check
    // reads switches from them, and leftover text would change what these tests see.
    HouseCheckSteps() {
        ceilingAndWallHouse(500.0f);
        // Electric hot water on the main floors.
        RAWDAT.DHWFUL(1) = 1;
        RAWDAT.DHWEQP(1) = 1;
        RAWDAT.DHWFUL(2) = 7;
        RAWDAT.DHWEQP(2) = 1;
        RAWDAT.DHWLOC(1) = 1;
        RAWDAT.NDHW() = 1;
        QEM002.QemInfo(4).blank();
        QEM005.QemInfo5.blank();
        QEM005.QemInfo6.blank();
    }
    // This runs before the base destructor and puts back only what the base holds no copy of. A
    // test that makes the check write to a further record needs a copy here too, or its values
    // reach the next test.
    ~HouseCheckSteps() override {
        DIRWTH.NPARM = nparm_;
        HRVDAT = *hrvdat_;
        HEATPM = *heatpm_;
        COOLCM = *coolcm_;
        RETSCR = *retscr_;
        QEM002 = *qem002_;
        QEM005 = *qem005_;
        FILNAM = *filnam_;
        ROOMDATC = *roomdatc_;
    }

    // The second argument works both ways: it goes in as the unit system, 1 here, and comes back
    // as the status. A fresh local on each call keeps one status from being passed on as the next
    // call's units.
    static int32_t check(int32_t mode = 3) {
        int32_t units = 1;
        HSECHK(mode, units);
        return units;
    }
    // A 10 x 10 m basement 2.5 m high (250 m3).
    static void basement() {
        // The house volume goes up to 750 m3 with the basement's 250, which leaves the main floors
        // their 500 m3 and so their 200 m2. A test that shrinks the basement has to set HSEVOL
        // again after this call.
        BSMT96.iFndatn(1, 1) = 2;
        BSMT96.iFndatn(1, 11) = 1;
        BSMT96.iFndatn(1, 12) = 1;
        BSMT96.rFndatn(1, 4) = 10.0f;
        BSMT96.rFndatn(1, 18) = 10.0f;
        BSMT96.rFndatn(1, 1) = 2.5f;
        BSMT96.rFndatn(1, 2) = 1.8f;
        BSMT96C.cFnd10(1, 2).assign("0000000000");
        RAWDAT.HSEVOL = 750.0f;
    }

private:
    int32_t nparm_ = DIRWTH.NPARM;
    std::unique_ptr<HrvdatRecord> hrvdat_ = std::make_unique<HrvdatRecord>(HRVDAT);
    std::unique_ptr<HeatpmRecord> heatpm_ = std::make_unique<HeatpmRecord>(HEATPM);
    std::unique_ptr<CoolcmRecord> coolcm_ = std::make_unique<CoolcmRecord>(COOLCM);
    std::unique_ptr<RetscrRecord> retscr_ = std::make_unique<RetscrRecord>(RETSCR);
    std::unique_ptr<Qem002Record> qem002_ = std::make_unique<Qem002Record>(QEM002);
    std::unique_ptr<Qem005Record> qem005_ = std::make_unique<Qem005Record>(QEM005);
    std::unique_ptr<FilnamRecord> filnam_ = std::make_unique<FilnamRecord>(FILNAM);
    std::unique_ptr<RoomdatcRecord> roomdatc_ = std::make_unique<RoomdatcRecord>(ROOMDATC);
};

TEST_F(HouseCheckSteps, AtticAndFlatCeilings) {
    entry(1, 2, 50.0f, 2.0f);
    RAWDAT.WCFint()(1, 1, 1) = 2;  // attic, RSI 5
    RAWDAT.WCFint()(1, 1, 2) = 4;  // flat, RSI 2
    // With these codes at zero the default layers apply, and the sums expected below are made of
    // them: 0.0826 + 0.11 + 0.157 = 0.3496 for the gables and 0.1105 + 0.078 + 0.147 = 0.3355 for
    // the roof.
    RAWDAT.ATCCOD(1) = RAWDAT.ATCCOD(2) = RAWDAT.ATCCOD(3) = RAWDAT.ATCCOD(4) = 0;
    EXPECT_EQ(check(), 0);
    // The attic defaults of the air-leakage preparation: rows 4 and 2 of the
    // gable tables, 5 and 1 of the roof tables.
    const float roof = 0.1105f + 0.078f + 0.147f;
    EXPECT_NEAR(RAWDAT.GenDat(4), 100.0f, 1e-3f);
    EXPECT_NEAR(RAWDAT.GenDat(5), 5.0f, 1e-4f);
    EXPECT_NEAR(RAWDAT.GenDat(6), 0.0826f + 0.11f + 0.157f, 1e-5f);
    EXPECT_NEAR(RAWDAT.GenDat(7), roof, 1e-5f);
    // The roof is in series with the flat ceiling, so its resistance is added before the division:
    // 2 + 0.3355 = 2.3355, and 50 / 2.3355 gives about 21.41. Only the second ceiling's 50 m2
    // counts here; the attic's 100 m2 went to GenDat(4).
    EXPECT_NEAR(RAWDAT.CATUA(), 50.0f / (2.0f + roof), 1e-4f);
    EXPECT_NEAR(RAWDAT.CATRSI(), 2.0f + roof, 1e-4f);

    // Shape 1 counts in neither: no attic, no flat ceiling.
    RAWDAT.WCFint()(1, 1, 1) = 1;
    RAWDAT.WCFint()(1, 1, 2) = 1;
    EXPECT_EQ(check(), 0);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(4), 0.0f);
    EXPECT_FLOAT_EQ(RAWDAT.CATUA(), 0.0f);
    EXPECT_FLOAT_EQ(RAWDAT.CATRSI(), 0.0f);
}

// A duct placed in a space the house lacks (1 basement, 2 crawl space,
// 3 attic, 4 other) runs where the foundation puts a generated house's
// ducts: one alert names each such duct, and the check goes on without a
// problem; checked again, the house passes silently.
TEST_F(HouseCheckSteps, BalancedVentilationDucts) {
    // The taken places are the codes expected in DCTLOC after the check. A crawl-space duct
    // becomes 1 when there is a basement and 4 when there is no foundation. A null line means that
    // duct stays where it was entered.
    struct Case {
        int16_t supply, exhaust;
        bool withBasement;
        int16_t supplyTaken, exhaustTaken;
        const char* supplyLine;
        const char* exhaustLine;
    };
    constexpr const char* kSupplyBasement =
        " The supply duct runs through the space: Basement; the calculation places it in: Other.";
    constexpr const char* kExhaustBasement =
        " The exhaust duct runs through the space: Basement; the calculation places it in: Other.";
    // Attic ceilings: the one ceiling is of shape 2.
    for (const Case c : {Case{3, 3, false, 3, 3, nullptr, nullptr},
                         Case{1, 3, false, 4, 3, kSupplyBasement, nullptr},
                         Case{3, 2, false, 3, 4, nullptr,
                              " The exhaust duct runs through the space: Crawl space; the calculation places it in: Other."},
                         Case{1, 1, false, 4, 4, kSupplyBasement, kExhaustBasement},
                         Case{2, 4, true, 1, 4,
                              " The supply duct runs through the space: Crawl space; the calculation places it in: "
                              "Basement.",
                              nullptr},
                         Case{1, 4, true, 1, 4, nullptr, nullptr}}) {
        SCOPED_TRACE(c.supply * 10 + c.exhaust);
        boxes.clear();
        // All cases share one set of records, so a basement from an earlier turn has to be cleared
        // or the ducts would find a space this case says is absent.
        for (int f = 1; f <= 24; ++f) BSMT96.iFndatn(f, 1) = 0;
        if (c.withBasement) basement();
        // Shape 2 gives the house an attic, which is why a duct at location 3 is left alone in
        // these cases.
        RAWDAT.WCFint()(1, 1, 1) = 2;
        RAWDAT.VNTTYP = 2;
        // Equal flows above zero keep the ventilation step quiet; without any flow the check would
        // end with status 165 instead of 0.
        HRVDAT.HRVSUP = HRVDAT.HRVEXH = 30.0f;
        HRVDAT.DCTLOC(1) = c.supply;
        HRVDAT.DCTLOC(2) = c.exhaust;
        // These first-duct values are all outside what the check accepts and are replaced: kind 0
        // by 1, seal 0 by 2, length 0 by 3, diameter 40 by 152.4 and RSI 0.05 by 0.7. The second
        // duct's diameter of 100 is acceptable and has to survive.
        HRVDAT.DCTKND(1) = 0;
        HRVDAT.DCTSEAL(1) = 0;
        HRVDAT.DCTLEN(1) = 0.0f;
        HRVDAT.DCTDIA(1) = 40.0f;
        HRVDAT.DCTRSI(1) = 0.05f;
        HRVDAT.DCTDIA(2) = 100.0f;
        EXPECT_EQ(check(), 0);
        const bool moved = c.supplyLine != nullptr || c.exhaustLine != nullptr;
        // Both ducts share one alert, so the case that moves the two of them still counts 1.
        EXPECT_EQ(shownWith("A duct of the balanced"), moved ? 1 : 0);
        for (const char* line : {c.supplyLine, c.exhaustLine}) {
            if (line != nullptr) { EXPECT_EQ(shownWith(line), 1) << line; }
        }
        EXPECT_EQ(HRVDAT.DCTLOC(1), c.supplyTaken);
        EXPECT_EQ(HRVDAT.DCTLOC(2), c.exhaustTaken);
        EXPECT_EQ(HRVDAT.DCTKND(1), 1);
        EXPECT_EQ(HRVDAT.DCTSEAL(1), 2);
        EXPECT_FLOAT_EQ(HRVDAT.DCTLEN(1), 3.0f);
        EXPECT_FLOAT_EQ(HRVDAT.DCTDIA(1), 152.4f);
        EXPECT_FLOAT_EQ(HRVDAT.DCTRSI(1), 0.7f);
        EXPECT_FLOAT_EQ(HRVDAT.DCTDIA(2), 100.0f);

        // The first run wrote the places taken back into DCTLOC, so this run finds both ducts in
        // spaces the house has.
        boxes.clear();
        EXPECT_EQ(check(), 0);
        EXPECT_EQ(shownWith("A duct of the balanced"), 0);
    }
}

TEST_F(HouseCheckSteps, SupplementaryHeaterPlacement) {
    // Unit 1 is kW and unit 2 Btu/h, so 10000 becomes 2930.711 W. The share is the capacity times
    // the heated part of the floor: 2 kW over 100 of 200 m2 gives 1000 W. An area of 202 m2 is
    // still accepted but counts as the whole floor, 2000 W and not 2020, while 203 m2 is refused
    // with 596.
    struct Case {
        int16_t location, unit;
        float area, capacity;
        int32_t status;
        float share;  // W at (location, heater 1)
        const char* line;
    };
    // Main floors of 200 m2 (500 m3 / 2.5 m).
    for (const Case c : {Case{1, 1, 202.0f, 2.0f, 0, 2000.0f, nullptr}, Case{1, 1, 100.0f, 2.0f, 0, 1000.0f, nullptr},
                         Case{1, 2, 100.0f, 10000.0f, 0, 0.5f * 2930.711f, nullptr},
                         Case{1, 1, 203.0f, 2.0f, 596, 0.0f, "Supplementary heater 1: Main floors of    200.0 m2; heated area    203.0 m2."},
                         Case{2, 1, 50.0f, 2.0f, 595, 0.0f, "Supplementary heater 1:"},
                         Case{3, 1, 50.0f, 2.0f, 0, 0.0f, nullptr}}) {
        SCOPED_TRACE(c.area);
        boxes.clear();
        RAWDAT.GenDes(24) = 1;
        RAWDAT.SUPTYP(1) = 3;
        RAWDAT.SUPLOC(1) = c.location;
        RAWDAT.SUPUNT(1) = c.unit;
        RAWDAT.SUPARE(1) = c.area;
        RAWDAT.SUPCAP(1) = c.capacity;
        EXPECT_EQ(check(), c.status);
        // The case at location 3 has no row of its own to compare, so the clamp looks in row 2,
        // where no share may appear.
        const int32_t location = std::clamp<int32_t>(c.location, 1, 2);
        EXPECT_NEAR(ROOMDAT.SupCal(location, 1), c.share, 0.01f);
        if (c.line != nullptr) {
            EXPECT_EQ(shownWith(c.line), 1);
        }
        // Type 3 is half the load every month.
        EXPECT_FLOAT_EQ(RAWDAT.SUPPCT(4, 1), 25.0f);
        EXPECT_FLOAT_EQ(RAWDAT.SUPPCT(4, 12), 25.0f);
    }
    // Two heaters in trouble add their codes.
    RAWDAT.SUPLOC(1) = 2;
    // Heater 1 now sits at location 2, which gives 595 in this house without a foundation, and
    // heater 2 claims 300 m2 of a 200 m2 floor, which gives 596. The status is their sum, 1191, so
    // a caller cannot compare it with a single code.
    RAWDAT.GenDes(25) = 1;
    RAWDAT.SUPTYP(2) = 6;
    RAWDAT.SUPLOC(2) = 1;
    RAWDAT.SUPARE(2) = 300.0f;
    EXPECT_EQ(check(), 595 + 596);
    // The monthly shares of heater n are in row 3 + n, so row 5 belongs to heater 2.
    EXPECT_FLOAT_EQ(RAWDAT.SUPPCT(5, 6), 100.0f);
}

TEST_F(HouseCheckSteps, HotWaterFuelsAndEquipment) {
    struct Case {
        int16_t fuel1, equipment1, fuel2, equipment2, systems;
        int16_t fuel1After, fuel2After, systemsAfter;
        const char* line;
    };
    // The equipment limit depends on the fuel: 11 passes with fuel 2, while 4 is too high with
    // fuel 3. A bad primary system turns both fuels to 7 and the number of systems to 0; a bad
    // secondary one resets only its own fuel and leaves 1 system. Either way the status stays 0,
    // since the entry is corrected and the check goes on.
    for (const Case c : {Case{2, 11, 7, 1, 1, 2, 7, 1, nullptr},
                         Case{8, 1, 2, 1, 2, 7, 7, 0, "DHW primary fuel out of range 1..7 BooBoo =     8"},
                         Case{3, 4, 2, 1, 2, 7, 7, 0, "DHW primary equipment out of range 1..  3 BooBoo =     4"},
                         Case{1, 1, 6, 3, 2, 1, 7, 1, "DHW secondary equipment out of range 1.. BooBoo =     3"},
                         Case{1, 1, 0, 1, 2, 1, 7, 1, "DHW secondary fuel out of range 1..7 BooBoo =     0"}}) {
        SCOPED_TRACE(c.fuel1 * 100 + c.fuel2);
        boxes.clear();
        RAWDAT.DHWFUL(1) = c.fuel1;
        RAWDAT.DHWEQP(1) = c.equipment1;
        RAWDAT.DHWFUL(2) = c.fuel2;
        RAWDAT.DHWEQP(2) = c.equipment2;
        RAWDAT.NDHW() = c.systems;
        // Putting the second tank on the main floors keeps the missing-space status 197 out of
        // this test.
        RAWDAT.DHWLOC(2) = 1;
        EXPECT_EQ(check(), 0);
        EXPECT_EQ(RAWDAT.DHWFUL(1), c.fuel1After);
        EXPECT_EQ(RAWDAT.DHWFUL(2), c.fuel2After);
        EXPECT_EQ(RAWDAT.NDHW(), c.systemsAfter);
        if (c.line != nullptr) {
            EXPECT_EQ(shownWith(c.line), 1);
        }
        if (c.line == nullptr) {
            EXPECT_EQ(shownWith("BooBoo"), 0);
        }
    }
}

TEST_F(HouseCheckSteps, HotWaterTanksNeedTheirSpace) {
    // Tank places are numbered differently from duct places: here 2 is the basement, 3 the attic
    // and 4 the crawl space. The second location matters only with two systems, so the pair 1 and
    // 4 gives 197 with two and 0 with one.
    struct Case {
        int16_t location1, location2, fuel1, systems;
        int32_t status;
        const char* line;
    };
    // No basement, no crawl space; the ceiling is flat (no attic).
    for (const Case c : {Case{1, 1, 1, 2, 0, nullptr},
                         Case{2, 1, 1, 1, 197, "Primary hot-water system, location: Basement."},
                         Case{2, 1, 6, 1, 0, nullptr},  // a solar primary system is not placed
                         Case{1, 4, 1, 2, 197, "Secondary hot-water system, location: Crawl space."},
                         Case{1, 4, 1, 1, 0, nullptr},
                         Case{3, 1, 1, 1, 197, "Primary hot-water system, location: Attic."}}) {
        SCOPED_TRACE(c.location1 * 10 + c.location2);
        boxes.clear();
        // Each turn sets both systems in full, because the check may rewrite fuels, equipment and
        // the number of systems, and a corrected value would carry over into the next case.
        RAWDAT.DHWFUL(1) = c.fuel1;
        RAWDAT.DHWEQP(1) = 1;
        RAWDAT.DHWFUL(2) = 1;
        RAWDAT.DHWEQP(2) = 1;
        RAWDAT.DHWLOC(1) = c.location1;
        RAWDAT.DHWLOC(2) = c.location2;
        RAWDAT.NDHW() = c.systems;
        EXPECT_EQ(check(), c.status);
        EXPECT_EQ(shownWith("hot-water tank is placed"), c.status == 0 ? 0 : 1);
        if (c.line != nullptr) {
            EXPECT_EQ(shownWith(c.line), 1);
        }
    }
}

TEST_F(HouseCheckSteps, HeatingWordsAndCombinationSystems) {
    struct Case {
        int16_t fan, type, capacitySwitch, combination, condensing;
        int32_t word1, word2;
        int16_t typeAfter;
        float capacity, waterEfficiency;
        int16_t equipment;
    };
    // Types 9 and 0 are out of range and become 1, while 3 and 5 are kept. Any combination system
    // turns the hot-water equipment to 2. Combination 2 also sets the water efficiency, 92 when
    // condensing is 1 and 57 when it is 2.
    for (const Case c : {Case{1, 3, 1, 0, 0, 4, 2, 3, 12.0f, 0.0f, 1}, Case{2, 9, 0, 1, 0, 1, 1, 1, 0.0f, 0.0f, 2},
                         Case{3, 0, 1, 2, 2, 4, 2, 1, 12.0f, 57.0f, 2}, Case{3, 5, 1, 2, 1, 4, 2, 5, 12.0f, 92.0f, 2}}) {
        SCOPED_TRACE(c.type);
        HEATPM.FURFANY = c.fan;
        RAWDAT.HTGTYP() = c.type;
        RAWDAT.HTGCAP = 12.0f;
        RAWDAT.GenDes(71) = c.capacitySwitch;
        RAWDAT.GenDes(132) = c.combination;
        RAWDAT.GenDes(133) = c.condensing;
        // The odd start value shows which path was taken: combination 1 leaves the 33, no
        // combination clears it to 0, and combination 2 overwrites it.
        RAWDAT.GenDat(121) = 33.0f;
        RAWDAT.DHWEQP(1) = 1;
        check();
        EXPECT_EQ(SUMMR1.FANWD1(), c.word1);
        EXPECT_EQ(SUMMR1.FANWD2(), c.word2);
        EXPECT_EQ(RAWDAT.HTGTYP(), c.typeAfter);
        EXPECT_FLOAT_EQ(RAWDAT.GenDat(55), c.capacity);
        EXPECT_FLOAT_EQ(RAWDAT.GenDat(121), c.combination == 1 ? 33.0f : c.waterEfficiency);
        EXPECT_EQ(RAWDAT.DHWEQP(1), c.equipment);
        if (c.combination != 0) {
            EXPECT_EQ(RAWDAT.GenDes(113), 1);
        }
    }
}

TEST_F(HouseCheckSteps, AHeatPumpThatCoolsIsTheAirConditioner) {
    RAWCHR.HTPUMP.assign("Y");
    RAWCHR.AIRCON.assign("N");
    RAWDAT.programMode() = 1;
    RAWDAT.GenDes(101) = 1;
    RAWDAT.GenDat(80) = 3.2f;
    RAWDAT.GenDes(92) = 1;
    // Both cooling values start at zero, so the 3.2 expected in COOLCM.COP can have come only from
    // the heat pump's GenDat(80). The standby power of 15 is carried over in the same way.
    RAWDAT.GenDat(81) = 0.0f;
    COOLCM.COP = 0.0f;
    HEATPM.HPSTBY = 15.0f;
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(RAWCHR.AIRCON.view(), "Y");
    EXPECT_FLOAT_EQ(COOLCM.COP, 3.2f);
    EXPECT_EQ(COOLCM.ACFANM, 1);
    EXPECT_FLOAT_EQ(COOLCM.ACSTBY, 15.0f);
    EXPECT_EQ(COOLCM.DesACa, 3);

    // A programme run (GenDes(87) 2) keeps its own cooling.
    RAWCHR.AIRCON.assign("N");
    RAWDAT.programMode() = 2;
    check();
    EXPECT_EQ(RAWCHR.AIRCON.view(), "N");
}

TEST_F(HouseCheckSteps, AnUnheatedBasementIsNotCooled) {
    struct Case {
        int16_t heated;
        bool withBasement;
        int16_t cooledAfter;
    };
    // Only the first case has both an existing basement and heating code 2, so only there does the
    // cooling code go from 1 to 2. Without a basement the same heating code changes nothing.
    for (const Case c : {Case{2, true, 2}, Case{1, true, 1}, Case{2, false, 1}}) {
        SCOPED_TRACE(c.heated * 10 + c.withBasement);
        boxes.clear();
        for (int f = 1; f <= 24; ++f) BSMT96.iFndatn(f, 1) = 0;
        if (c.withBasement) basement();
        RAWCHR.AIRCON.assign("Y");
        // A COP of 3 keeps the air conditioner in the house; a bad one such as 0.4 would make the
        // check turn AIRCON to "N".
        RAWDAT.GenDat(81) = 3.0f;
        RAWDAT.GenDes(93) = 1;
        RAWDAT.GenDes(18) = c.heated;
        RAWDAT.GenDes(19) = 1;
        check();
        EXPECT_EQ(RAWDAT.GenDes(19), c.cooledAfter);
        EXPECT_EQ(shownWith("Basement is NOT heated"), c.cooledAfter == 2 ? 1 : 0);
    }
}

TEST_F(HouseCheckSteps, SpecialRoomsAreReported) {
    struct Case {
        int32_t kinds[2];
        int16_t codeRun;
        int kitchenBoxes, peopleBoxes;
    };
    // With kinds 4 and 3 only the kitchen is missing, and with 4 and 4 a room for the people is
    // missing too, so both boxes appear. The last case repeats 4 and 4 with GenDes(155) at 1,
    // which silences both.
    for (const Case c : {Case{{1, 2}, 0, 0, 0}, Case{{4, 3}, 0, 1, 0}, Case{{4, 4}, 0, 1, 1}, Case{{4, 4}, 1, 0, 0}}) {
        SCOPED_TRACE(c.kinds[0] * 10 + c.kinds[1]);
        boxes.clear();
        ROOMDAT.NROOM = 2;
        ROOMDAT.ROOMKD(1) = c.kinds[0];
        ROOMDAT.ROOMKD(2) = c.kinds[1];
        ROOMDATC.ROOMNM(1).assign("Den");
        RAWDAT.GenDes(155) = c.codeRun;
        check();
        EXPECT_EQ(shownWith("There are no Kitchens defined, the Kitchen gains will be put into Room #1 (Den)."),
                  c.kitchenBoxes);
        EXPECT_EQ(shownWith("the People gains will be put into Room #1 (Den)."), c.peopleBoxes);
    }
    // A basement used as the kitchen stands in for the missing room.
    boxes.clear();
    RAWDAT.GenDes(155) = 0;
    basement();
    BSMT96.iFndatn(1, 5) = 1;
    // Room 2 still has kind 4 from the loop, so with kind 2 in room 1 the kitchen can come only
    // from the basement's iFndatn(1, 5).
    ROOMDAT.ROOMKD(1) = 2;
    check();
    EXPECT_EQ(shownWith("no Kitchens"), 0);
}

TEST_F(HouseCheckSteps, ProjectLineSwitches) {
    QEM002.QemInfo(4).assign("NoTC");
    QEM005.QemInfo5.assign("Wood=7");
    QEM005.QemInfo6.assign("PV array");
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(RAWDAT.GenDes(42), 1);
    EXPECT_EQ(RAWDAT.GenDes(157), 3);
    EXPECT_EQ(RAWDAT.GenDes(161), 3);
    // The 7 in the line is not used as it stands: the check settles on type 3 and says so in a
    // box.
    EXPECT_EQ(shownWith("Force Wood Type = 3"), 1);
    EXPECT_EQ(RETSCR.PVCNT, 1);
    // The line names an array but gives no figures, so slope, area and the rest are the defaults.
    EXPECT_FLOAT_EQ(RETSCR.PV_Slope(), 45.0f);
    EXPECT_FLOAT_EQ(RETSCR.PV_Area(), 10.0f);
    EXPECT_FLOAT_EQ(RETSCR.PV_Eff2(), 100.0f);
    EXPECT_EQ(trimmed(RETSCR.PVMAN.view()), "description of PV manufacturer");

    // This replaces the Wood line, as both switches are read from QemInfo5. The temperature goes
    // to two places, GenDat(143) and the heat pump's cut-off, and both have to agree.
    QEM005.QemInfo5.assign("BI-ENERGY  -15.0");
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(RAWDAT.GenDes(163), 1);
    EXPECT_EQ(RAWCHR.HTPUMP.view(), "Y");
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(143), -15.0f);
    EXPECT_FLOAT_EQ(HEATPM.TCUTOF, -15.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(30), 8.3f);
    EXPECT_EQ(trimmed(RAWCHR.HTGMOD().view()), "Simulated as BI-ENERGY system");
}

TEST_F(HouseCheckSteps, KoolLines) {
    //                          I2   F5.1 F5.2 F5.1 F5.1 F5.2 F5.1 F5.0 F5.0 F6.1
    QEM005.QemInfo5.assign("Kool 3 10.0 3.50-10.0 12.0 0.95  0.5  400   20  99.9");
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(HEATPM.FURFANY, 3);
    EXPECT_FLOAT_EQ(HEATPM.HPcap, 10.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(80), 3.5f);
    EXPECT_FLOAT_EQ(HEATPM.TCUTOF, -10.0f);
    EXPECT_FLOAT_EQ(RAWDAT.HTGCAP, 12.0f);
    EXPECT_FLOAT_EQ(RAWDAT.FUREFF(), 95.0f);
    EXPECT_FLOAT_EQ(HEATPM.HPSTBY, 20.0f);
    EXPECT_EQ(RAWDAT.HTGTYP(), 2);
    EXPECT_EQ(RAWDAT.GenDes(323), 6);
    EXPECT_EQ(HEATPM.HPKIND, 2);
    EXPECT_EQ(trimmed(RAWCHR.HTGMAN().view()), "KoolMan");

    boxes.clear();
    QEM005.QemInfo5.assign("Kool xx");
    // A check that runs through would correct 10 to 55, so finding 10 afterwards shows that the
    // unreadable line ended the check before the hot-water step.
    RAWDAT.DHWTMP() = 10.0f;
    EXPECT_EQ(check(), 2004);
    EXPECT_EQ(shownWith("Kool inputs problem, check the inputs and try again, Err =  2004"), 1);
    EXPECT_FLOAT_EQ(RAWDAT.DHWTMP(), 10.0f);
}

TEST_F(HouseCheckSteps, WeatherLibraryNameIsRepairedOnlyUnderDiagnostics) {
    RAWDAT.GenDes(320) = -1;
    FILNAM.WTHPTH.assign("user");
    // The null after "user" is the damage to be repaired. The first run leaves it in place, and
    // the second, with IODFLT(42) on, turns it into '~'.
    FILNAM.WTHPTH(5) = '\0';
    check();
    EXPECT_EQ(FILNAM.WTHPTH(5), '\0');
    DEVICE.IODFLT(42) = 1;
    check();
    EXPECT_EQ(FILNAM.WTHPTH(5), '~');
    // Diagnostics also give the status-0 line.
    EXPECT_EQ(shownWith("HseChk HseVol,VolHse,EffMF"), 1);
}

// The switch file turns diagnostics on; without it nothing is listed (the
// weather-name test above shows the check's own gate).
TEST_F(HouseCheckSteps, TheHouseIsListedUnderDiagnostics) {
    testing::TemporaryFolder home;
    home.write("ROutStr.Ovt", "      \r\n");
    FILNAM.HOMDIR.assign(home.path().string() + "/");
    // The order matters: HOMDIR already names the temporary folder when the router is reset, and
    // the router is reset again after the check, before the log is read.
    resetDiagnosticRouter();
    DEVICE.IODFLT(42) = 1;
    check();
    resetDiagnosticRouter();
    const std::string lines = home.read("ROutStr.Txt");
    // The formatter reports a line it cannot write into the same log.
    EXPECT_EQ(lines.find("Format \""), std::string::npos) << lines;
    // Each heading stands for a different listing of the check. The surface of 220.00 is the
    // ceiling's 100 m2 plus the wall's 120 m2, so it changes with the fixture house.
    for (const char* line : {" GenDes from   1", " GenDat from  71", " NTRIES from  14",
                             " Pony walls after the above-grade check", "HSECHK GD 136-142  =",
                             "HSECHK Sarea correction    220.00", " SupCal HSECHK", " Number of special rooms",
                             "HseChk HseVol,VolHse,EffMF"}) {
        EXPECT_NE(lines.find(line), std::string::npos) << line;
    }
}

TEST_F(HouseCheckSteps, CancelStopsTheCheck) {
    window(1, 1, "X1", 1, 1.0f, 1.0f);
    RAWDAT.DHWTMP() = 10.0f;
    // The window at address X1 brings up a box, and the scripted Cancel answers it. The hot-water
    // step comes later, so DHWTMP keeps its 10 and no DHW message appears.
    boxes.script({platform::kButtonCancel});
    EXPECT_NE(check(), 0);
    EXPECT_FLOAT_EQ(RAWDAT.DHWTMP(), 10.0f);
    EXPECT_EQ(shownWith("DHW"), 0);
}

TEST_F(HouseCheckSteps, ABasementWithoutFloorAreaGetsTheCeilingsFloorAbove) {
    basement();
    // Sides of 0.2 m leave 0.04 m2 of floor, too little to give a floor above. The check takes the
    // ceilings' 100 m2 instead, and the square root of that gives the section length of 10 m.
    BSMT96.rFndatn(1, 4) = 0.2f;
    BSMT96.rFndatn(1, 18) = 0.2f;
    RAWDAT.HSEVOL = 500.0f;
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(shownWith("Floors Above defaulted (Hmm, seems odd!)"), 1);
    EXPECT_EQ(RAWDAT.NTRIES()(26), 1);
    EXPECT_NEAR(CALDAT.ARGROS(26), 100.0f, 1e-3f);
    EXPECT_NEAR(RAWDAT.SectAD(11, 1, 1), 10.0f, 1e-4f);  // its section length, the side of its square
    // Type 26, the floors above, has its code in row 18 of CmpCod, because the window groups in
    // between keep theirs in WndCod.
    EXPECT_EQ(RAWCHR.CmpCod(18, 1).view(), "0000000000");
    EXPECT_NEAR(CALDAT.RSITYP(26), 0.5f, 1e-5f);
}

TEST_F(HouseCheckSteps, AQuickBlowerDoorHouseIsCheckedAsOperated) {
    struct Case {
        char type;
        int16_t quick;
        bool reduced;
    };
    // Exponent 0.919 and C 0.0114 for 500 m3 at 3 ACH and 381.2 cm2: the
    // house's flues have no bound on their share of the leakage. With a
    // 120 mm furnace flue taken out of it the envelope's exponent is 1.38;
    // it reaches 1.0 with a flue of 69.93 mm, where the flues take
    // C (10 - 10^0.919) / (10 - 3.4673686) of the leakage.
    const auto constants = std::make_unique<CondatRecord>(CONDAT);
    setStartupConstants();
    for (const Case c : {Case{'X', 1, true}, Case{'X', 2, false}}) {
        SCOPED_TRACE(c.quick);
        RAWCHR.HSETYP(1) = c.type;
        RAWDAT.GenDes(103) = c.quick;
        RAWDAT.GenDes(58) = 1;
        RAWDAT.AIR50P = 3.0f;
        RAWDAT.LEAKAR = 381.2f;
        RAWDAT.HTGTYP() = 2;  // a gas furnace with its own flue
        RAWDAT.HTGSUB = 1;
        RAWDAT.FP1() = RAWDAT.FP2() = 0.0f;
        RAWDAT.DHWFLU(1) = RAWDAT.DHWFLU(2) = 0.0f;
        RAWDAT.FF() = 120.0f;
        // A warning found earlier stays when the house passes as operated.
        CALDAT.EffMF = 0.0f;
        EXPECT_EQ(check(), 20000617);
        // Only GenDes(103) differs between the cases: 1 brings the flue down to 69.93 mm for the
        // calculation, 2 leaves it at 120. The reduced size lives outside the house record, so FF
        // has to read 120 in both.
        EXPECT_NEAR(flueInUse(FlueOpening::Heating), c.reduced ? 69.93f : 120.0f, 0.01f);
        EXPECT_EQ(RAWDAT.FF(), 120.0f) << "the house keeps the flue entered";
    }
    CONDAT = *constants;
}

}  // namespace
}  // namespace ovt

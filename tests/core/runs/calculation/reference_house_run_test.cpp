// The calculation run end to end on the reference house: the balance of
// each month, the annual totals, and how the results move when the house or
// its climate changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "reference_house_fixture.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/fuelc.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/garagedat.h"
#include "core/records/heatpm.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/summr1.h"
#include "core/services/alerts/diagnostic_router.h"
#include "support/reference_house.h"

namespace ovt {
namespace {

using ReferenceHouseRun = testing::ReferenceHouseTest;

TEST_F(ReferenceHouseRun, EachMonthBalancesItsLossGainsAndHeating) {
    ASSERT_EQ(calculate(), 1);
    int heatedMonths = 0;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const float loss = CALDAT.TmHLR(m), aux = CALDAT.AUXHT(m);
        EXPECT_GE(aux, -0.01f);
        EXPECT_NEAR(aux, loss - CALDAT.INTGN(m) - CALDAT.SOLGN(m), 0.001f * std::max(loss, 1.0f));
        // The furnace serves the auxiliary requirement over the month's hours
        // and burns it at its steady-state efficiency (no part-load loss).
        const float served = HEATPM.HTLODM(m);
        EXPECT_NEAR(served, aux * CONDAT.HRSMON(m) * 0.001f, 0.005f * std::max(served, 1.0f));
        EXPECT_NEAR(HEATPM.BKENRG(m) * RAWDAT.FUREFF() / 100.0f, served, 0.001f * std::max(served, 1.0f));
        if (served > 1.0f) ++heatedMonths;
    }
    EXPECT_GE(heatedMonths, 6) << "a cold station heats most of the year";
    // The main walls lose, besides the sol-air rise, their conductance times
    // the effective temperature difference of each month.
    double walls = 0.0;
    for (int m = 1; m <= 12; ++m) {
        walls += (RAWDAT.TMAIN - PARM.TEFFM(m) - CALDAT.TSOLAR(m)) * CALDAT.ARNET(2) / CALDAT.RSITYP(2) *
                 CONDAT.SECMON(m);
    }
    EXPECT_NEAR(CALDAT.CMPANN(2), walls, 1e-4 * walls);
}

TEST_F(ReferenceHouseRun, AnnualTotalsAddUp) {
    ASSERT_EQ(calculate(), 1);
    double endUses = 0.0, fuels = 0.0;
    for (int k = 1; k <= 22; ++k) endUses += SUMMR1.ENDUSE(k);
    for (int f = 1; f <= 5; ++f) fuels += SUMMR1.FULANN(f) / SUMMR1.FULCNV(f);
    EXPECT_NEAR(fuels, endUses, 1e-3 * endUses);
    EXPECT_NEAR(RAWDAT.GenDat(77) * 1000.0, endUses, 1e-3 * endUses);
    EXPECT_NEAR(SUMMR1.ENDUSE(1), 1314.0f * RAWDAT.BLDAY, 0.5f) << "base loads, kWh a day over a year in MJ";
    double costs = 0.0;
    for (int f = 1; f <= 5; ++f) costs += FUELC01.FCTOT(f);
    EXPECT_GT(FUELC01.FCTOT(2), 0.0f) << "the furnace and the water heater burn natural gas";
    EXPECT_NEAR(FUELC01.FCTOT(6), costs, 0.01);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(71), 100.0f - 20.0f * RAWDAT.GenDat(69) / std::max(RAWDAT.GenDat(70).get(), 100.0f));
    for (int f = 1; f <= 5; ++f) EXPECT_FLOAT_EQ(RAWDAT.GenDat(71 + f), SUMMR1.FULANN(f)) << "metric: as summed";
    EXPECT_GT(SUMMR1.SPCON, 0.0f);
}

TEST_F(ReferenceHouseRun, TheResultsMoveWithTheHouseAndItsClimate) {
    ASSERT_EQ(calculate(), 1);
    const float spcon = SUMMR1.SPCON, hotWater = SUMMR1.ENDUSE(3), solar = CALDAT.ANNBAL(3);
    struct Case {
        const char* change;
        std::function<void()> apply;
        int spaceHeating;  // sign of the change of SPCON
        int solarGains;    // sign of the change of the used solar gains; 2 = not looked at
        bool hotWaterUnchanged;
    };
    const Case cases[] = {
        {"more wall insulation", [] { testing::setMainWallRsi(5.0f); }, -1, 2, true},
        {"a warmer thermostat", [] { RAWDAT.TMAIN = 23.0f; }, +1, 2, false},
        {"a colder station", [this] { loadStation(testing::kIqaluit); }, +1, 2, false},
        {"fewer south windows", [] { testing::setSouthWindows(1); }, 2, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        testing::buildReferenceHouse();
        c.apply();
        ASSERT_EQ(calculate(), 1);
        if (c.spaceHeating != 2) {
            EXPECT_EQ(SUMMR1.SPCON > spcon ? 1 : -1, c.spaceHeating);
        }
        if (c.solarGains != 2) {
            EXPECT_LT(CALDAT.ANNBAL(3), solar);
        }
        if (c.hotWaterUnchanged) {
            EXPECT_FLOAT_EQ(SUMMR1.ENDUSE(3), hotWater);
        }
    }
}

TEST_F(ReferenceHouseRun, AnAirConditionerCoolsOnlyInItsSeason) {
    constexpr int16_t kToronto = 64;
    loadStation(kToronto);
    testing::fitAirConditioner();
    ASSERT_EQ(calculate(), 1);
    EXPECT_GT(COOLCM.CLMON1(7), 0.0f) << "July";
    for (const int m : {1, 2, 12}) {
        SCOPED_TRACE(m);
        EXPECT_EQ(COOLCM.ACMON(m), 0);
        EXPECT_FLOAT_EQ(COOLCM.CLMON1(m), 0.0f);
    }
    EXPECT_GT(COOLCM.CLETOT(13), 0.0f);
    EXPECT_FLOAT_EQ(FUELC01.DEVMON(7, 1), 0.0f);
}

// The fan of an air conditioner that cycles with the compressor runs only in
// cooling months: the year's cooling fan energy is that of those months,
// none of it counted again in the months after the last of them.
TEST_F(ReferenceHouseRun, TheAirConditionerFanRunsOnlyInCoolingMonths) {
    constexpr int16_t kToronto = 64;
    loadStation(kToronto);
    testing::fitAirConditioner();
    ASSERT_NE(COOLCM.ACFANL, 2) << "the fan cycles with the compressor";
    ASSERT_EQ(calculate(), 1);
    double coolingMonthsFan = 0.0;
    int lastCoolingMonth = 0;
    for (int m = 1; m <= 12; ++m) {
        coolingMonthsFan += COOLCM.CLELAT(m) + COOLCM.CLFANM(m);
        if (COOLCM.ACMON(m) != 0) lastCoolingMonth = m;
    }
    ASSERT_GT(coolingMonthsFan, 0.0);
    ASSERT_LT(lastCoolingMonth, 12) << "months without cooling follow the last cooling month";
    EXPECT_NEAR(SUMMR1.FANTB(3, 3), coolingMonthsFan, 1e-4 * coolingMonthsFan);
}

// A water heater gives its tank loss to the zone it stands in; one outdoors
// gives none, and its tank sees the outdoor temperature.
TEST_F(ReferenceHouseRun, TheTankLossWarmsTheZoneOfTheTank) {
    ASSERT_EQ(calculate(), 1);
    const float basementGain = CALDAT.HGRINT(2, 1), mainGain = CALDAT.HGRINT(1, 1);
    EXPECT_NEAR(RAWDAT.DHWMON(4, 1), PARM.TBSMON(1), 0.05f) << "the tank stands in the basement";
    testing::buildReferenceHouse();
    RAWDAT.nDHWtyp(7) = 7;
    ASSERT_EQ(calculate(), 1);
    EXPECT_FLOAT_EQ(RAWDAT.DHWMON(4, 1), PARM.TMON(1));
    EXPECT_LT(CALDAT.HGRINT(2, 1), basementGain);
    EXPECT_FLOAT_EQ(CALDAT.HGRINT(1, 1), mainGain);
}

// The year is calculated once without a garage; with one at least twice,
// and a year that settles at once stops at the second pass.
TEST_F(ReferenceHouseRun, AGarageRepeatsTheYearUntilItSettles) {
    home.write("ROutStr.Ovt", "");
    resetDiagnosticRouter();
    DEVICE.IODFLT(42) = 1;
    const auto passes = [this] {
        const std::string before = home.read("ROutStr.Txt");
        EXPECT_EQ(calculate(), 1);
        const std::string log = home.read("ROutStr.Txt").substr(before.size());
        int count = 0;
        for (std::size_t at = log.find(" Iteration#"); at != std::string::npos; at = log.find(" Iteration#", at + 1)) {
            ++count;
        }
        return count;
    };
    GARAGEDAT.GARNUM = 0;
    EXPECT_EQ(passes(), 1);
    GARAGEDAT.GARNUM = 1;
    EXPECT_EQ(passes(), 2);
    DEVICE.IODFLT(42) = 0;
}

// A basement heated by a share of the central heating, without a thermostat
// of its own. Set warmer than the main floors it passes heat up to them, but
// that heat is the heating system's: the heat delivered grows with the set
// point, and each month's delivered heat covers what the basement took.
TEST_F(ReferenceHouseRun, AWarmerSharedBasementTakesItsHeatFromTheHeatingSystem) {
    ASSERT_EQ(RAWDAT.GenDes(18), 1) << "heated";
    RAWDAT.GenDes(22) = 2;
    double previous = 0.0;
    for (const float setPoint : {19.0f, 21.0f, 22.0f, 23.0f, 24.0f, 25.0f, 27.0f, 30.0f}) {
        SCOPED_TRACE(setPoint);
        RAWDAT.TBSMNT = setPoint;
        ASSERT_EQ(calculate(), 1);
        double delivered = 0.0;
        for (int m = 1; m <= 12; ++m) {
            const float basementKWh = CALDAT.AUXADD(1, m) * CONDAT.HRSMON(m) * 0.001f;
            const float negligibleKWh = 0.1f * CONDAT.HRSMON(m) * 0.001f;  // 0.1 W, no heat to the balance
            EXPECT_GE(HEATPM.HTLODM(m), 0.99f * basementKWh - negligibleKWh) << "month " << m;
            delivered += HEATPM.HTLODM(m);
        }
        EXPECT_GE(delivered, previous * (1.0 - 1e-5));
        previous = delivered;
    }
}

// Radiant panels above the basement warm the main floors it sees by the
// heating system's operating fraction: in a month without heat they give
// nothing, and the basement is as warm as under panels that give no heat.
TEST_F(ReferenceHouseRun, RadiantPanelsAreColdInAMonthWithoutHeat) {
    RAWDAT.GenDes(62) = 2;
    RAWDAT.radiantPanelTemperature(5) = 35.0f;
    RAWDAT.radiantPanelShare(5) = 0.0f;
    ASSERT_EQ(calculate(), 1);
    std::array<float, 12> plain{};
    for (int m = 1; m <= 12; ++m) plain[m - 1] = HEATPM.HTLODM(m) > 0.0f ? -1.0f : PARM.TBSMON(m).get();
    RAWDAT.radiantPanelShare(5) = 50.0f;
    ASSERT_EQ(calculate(), 1);
    EXPECT_GT(PARM.TBSMON(1), 21.5f) << "the panels warm the basement's ceiling while the heating runs";
    int withoutHeat = 0;
    for (int m = 1; m <= 12; ++m) {
        if (plain[m - 1] < 0.0f || HEATPM.HTLODM(m) > 0.0f) continue;
        ++withoutHeat;
        EXPECT_NEAR(PARM.TBSMON(m), plain[m - 1], 1e-3f) << "month " << m;
    }
    EXPECT_GE(withoutHeat, 2) << "summer months need no heat";
}

TEST_F(ReferenceHouseRun, ASecondRunGivesTheSameRecords) {
    ASSERT_EQ(calculate(), 1);
    const auto caldat = std::make_unique<CaldatRecord>(CALDAT);
    const auto summr1 = std::make_unique<Summr1Record>(SUMMR1);
    const auto heatpm = std::make_unique<HeatpmRecord>(HEATPM);
    const auto rawdat = std::make_unique<RawdatRecord>(RAWDAT);
    ASSERT_EQ(calculate(), 1);
    EXPECT_EQ(std::memcmp(caldat.get(), &CALDAT, sizeof(CALDAT)), 0);
    EXPECT_EQ(std::memcmp(summr1.get(), &SUMMR1, sizeof(SUMMR1)), 0);
    EXPECT_EQ(std::memcmp(heatpm.get(), &HEATPM, sizeof(HEATPM)), 0);
    // Only the duration of the run may differ.
    rawdat->GenDat(68) = RAWDAT.GenDat(68);
    EXPECT_EQ(std::memcmp(rawdat.get(), &RAWDAT, sizeof(RAWDAT)), 0);
}

template <typename Months>
std::array<float, 12> monthsOf(const Months& values) {
    std::array<float, 12> months{};
    for (int m = 1; m <= 12; ++m) months[m - 1] = values(m);
    return months;
}

// The sub-models keep what they work out in the run that calls them: after
// houses that set every model up otherwise (a photovoltaic array, a tank
// outdoors, radiant panels, a warmer shared basement, a garage, other walls
// and windows), the reference house gives the records of its run alone.
TEST_F(ReferenceHouseRun, ARunAfterOtherHousesGivesTheRecordsOfTheHouseAlone) {
    ASSERT_EQ(calculate(), 1);
    const auto caldat = std::make_unique<CaldatRecord>(CALDAT);
    const auto summr1 = std::make_unique<Summr1Record>(SUMMR1);
    const std::array<float, 12> delivered = monthsOf(HEATPM.HTLODM), burnt = monthsOf(HEATPM.BKENRG);
    const auto fuel = std::make_unique<Fuelc01Record>(FUELC01);
    const auto rawdat = std::make_unique<RawdatRecord>(RAWDAT);
    const std::function<void()> otherHouses[] = {
        [] {
            RETSCR.PV_Type() = 1;
            RETSCR.PV_Slope() = 40.0f;
            RETSCR.PV_Azimuth() = 10.0f;
            RETSCR.PV_Area() = 20.0f;
            RETSCR.PV_Eff1() = 95.0f;
            RETSCR.PV_Eff2() = 98.0f;
        },
        [] { RAWDAT.nDHWtyp(7) = 7; },
        [] {
            RAWDAT.GenDes(62) = 2;
            RAWDAT.radiantPanelTemperature(5) = 35.0f;
            RAWDAT.radiantPanelShare(5) = 50.0f;
        },
        [] {
            RAWDAT.GenDes(22) = 2;
            RAWDAT.TBSMNT = 24.0f;
        },
        [] { GARAGEDAT.GARNUM = 1; },
        [] {
            testing::setMainWallRsi(1.2f);
            testing::setSouthWindows(1);
        },
    };
    for (const auto& otherHouse : otherHouses) {
        testing::buildReferenceHouse();
        otherHouse();
        ASSERT_EQ(calculate(), 1);
        GARAGEDAT.GARNUM = 0;
        RETSCR.PV_Type() = 0;
    }
    testing::buildReferenceHouse();
    ASSERT_EQ(calculate(), 1);
    EXPECT_EQ(std::memcmp(caldat.get(), &CALDAT, sizeof(CALDAT)), 0);
    EXPECT_EQ(std::memcmp(summr1.get(), &SUMMR1, sizeof(SUMMR1)), 0);
    EXPECT_EQ(monthsOf(HEATPM.HTLODM), delivered);
    EXPECT_EQ(monthsOf(HEATPM.BKENRG), burnt);
    EXPECT_EQ(std::memcmp(fuel.get(), &FUELC01, sizeof(FUELC01)), 0);
    // Only the duration of the run may differ.
    rawdat->GenDat(68) = RAWDAT.GenDat(68);
    EXPECT_EQ(std::memcmp(rawdat.get(), &RAWDAT, sizeof(RAWDAT)), 0);
}

}  // namespace
}  // namespace ovt

// The energy-code run (ECHAND 1 and 4) and its passes (ECCALRPT) on the
// reference house of the calculation tests at a code city.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "code_reference_fixture.h"
#include "core/house/house_bytes.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/filnam.h"
#include "core/records/parm.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/runs/energy_code/code_run.h"
#include "core/runs/energy_code/energy_code_run.h"
#include "core/services/alerts/compose.h"

namespace ovt {
namespace {

using namespace testing::code_reference;
using testing::kEast;
using CodeRun = testing::CodeReferenceHouse;

int32_t runCode(int32_t op) {
    int32_t status = -1;
    ECHAND(op, status);
    return status;
}

constexpr int16_t kCityTwo = 2;

// The house at code city 2 meets the code: its basement's configuration
// set takes the city's own rule (switch 3), whose tables ask nothing of the
// uninsulated floor.
void compliantHouse() {
    PARM.PRMFLG(std::size_t(std::max<int32_t>(BSMT96.iFndatn(1, 11), 1)), 3) = 1;
    for (int fl = 1; fl <= 4; ++fl) {
        for (int fu = 1; fu <= 7; ++fu) {
            for (int p = 1; p <= 2; ++p) {
                ECODEA.ecAltFnd1(fl, fu, p, 2) = 0.0f;
                ECODEA.ecAltFnd2(fl, fu, p, 2) = 0.0f;
            }
        }
    }
}

void setFuelWeight(float weight) {
    for (int city = 1; city <= kCodeCities; ++city) ECODEA.ecFuelOK(2, city) = weight;  // natural gas
}

TEST_F(CodeRun, TheDesignHouseAgainstTheCodesReferenceHouse) {
    codeHouse(kCityTwo);
    compliantHouse();
    FILNAM.ECFILE().assign("/home/j.smith/house.ECD");
    // No central ventilation: the run ventilates the design house with the
    // code's fans, and the house keeps its own ventilation.
    RAWDAT.VNTTYP = 1;
    RAWDAT.GenDes(42) = 7;
    HRVDAT.HRVPW1 = 0.0f;
    const float designWall = CALDAT.ELANET(2, 1);
    ASSERT_EQ(runCode(1), 0);
    EXPECT_EQ(RAWDAT.VNTTYP, 1);
    EXPECT_EQ(RAWDAT.GenDes(42), 7);
    EXPECT_FLOAT_EQ(HRVDAT.HRVPW1, 0.0f);
    EXPECT_GT(ECODEA.EnergyReference, 0.0f);
    EXPECT_GT(ECODEA.EnergyDesign, 0.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(57), ECODEA.EnergyDesign - ECODEA.EnergyReference);
    EXPECT_EQ(RAWDAT.resultsFlag(), 1);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(2, 1), designWall) << "the design house is back, with its results";
    EXPECT_FLOAT_EQ(ECODEA.ecCmp(2, 1, 2, 1), kWall) << "the reference case was recorded";
    EXPECT_EQ(FILNAM.ECFILE().view().substr(0, 23), "/home/j.smith/house.ECD");
    EXPECT_EQ(DEVICE.IODFLT(10), 1);
    EXPECT_FALSE(std::filesystem::exists("EcodeTmp.ECD")) << "no copy of the house in the current folder";
}

// Operation 4 writes the energy-code report of the design house into the
// report file of the home folder.
TEST_F(CodeRun, TheReportOfTheDesignHouse) {
    codeHouse(kCityTwo);
    compliantHouse();
    const std::filesystem::path report = std::filesystem::path(homeFolder()) / "Browse.Rpt";
    ASSERT_EQ(runCode(4), 0);
    ASSERT_TRUE(std::filesystem::exists(report));
    EXPECT_GT(std::filesystem::file_size(report), 0u);
    EXPECT_EQ(DEVICE.RPTTYP, 9);
    // The report states this run's margin and the verdict on it.
    const float margin = RAWDAT.GenDat(57);
    ASSERT_GE(std::abs(margin), 0.1f) << "a margin the report cannot show as 0.0";
    std::ifstream in(report, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(text.find(composeLine("(F14.1,' MJ')", {margin})), std::string::npos) << text;
    const std::string verdict = margin > 0.1f ? "The house does NOT comply with the energy code."
                                              : "The house complies with the energy code.";
    EXPECT_NE(text.find(verdict), std::string::npos) << text;
}

// Each energy is the space heating weighted by the code city's fuel
// weight; a weight below 0.001 counts 1.0.
TEST_F(CodeRun, EnergiesWeightedByTheFuel) {
    struct Case {
        float weight, factor;
    };
    float unweighted = 0.0f;
    for (const Case c : {Case{1.0f, 1.0f}, Case{2.0f, 2.0f}, Case{0.0005f, 1.0f}}) {
        SCOPED_TRACE(c.weight);
        codeHouse(kCityTwo);
        compliantHouse();
        setFuelWeight(c.weight);
        ASSERT_EQ(runCode(1), 0);
        if (unweighted == 0.0f) unweighted = ECODEA.EnergyReference;
        EXPECT_NEAR(ECODEA.EnergyReference, c.factor * unweighted, 1e-3f * unweighted);
        EXPECT_NEAR(ECODEA.EnergyDesign, c.factor * SUMMR1.SPCPRI(), 1e-3f * ECODEA.EnergyDesign)
            << "the primary system's heating of the design house";
    }
}

// A run that stops early puts the house back byte for byte and publishes
// no energies, not even those of the run before.
TEST_F(CodeRun, AnEarlyStopLeavesTheHouseAndNoResults) {
    struct Case {
        std::string name;
        std::function<void()> house;
        const char* box;
    };
    const Case cases[] = {
        {"a wall below the code", [] { ECODEA.ecRSI(1, 3, kCityTwo) = 9.0f; }, "Main wall"},
        {"a house on the main library", [] { FILNAM.WTHDIR().assign("/home/j.smith/.local/Dat/WTH910.DIR"); },
         "is out of range"},
        {"a configuration set the code names is missing", [] { PARMCH.PRMNAM(kNamedSet).assign("OTHER   "); },
         "SETECD unable to match Foundation Code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setTables();
        codeHouse(kCityTwo);
        compliantHouse();
        ASSERT_EQ(runCode(1), 0);
        c.house();
        const float wall = CALDAT.ELANET(2, 1), width = RAWDAT.WndRel(kEast, 3, 1);
        const std::string wallCode(RAWCHR.CmpCod(2, 1).view());
        const int32_t set = BSMT96.iFndatn(1, 11);
        EXPECT_EQ(runCode(4), 4);
        EXPECT_TRUE(shownBox(c.box)) << (boxTexts().empty() ? "" : boxTexts().back());
        EXPECT_FLOAT_EQ(CALDAT.ELANET(2, 1), wall) << "the design house is back";
        EXPECT_FLOAT_EQ(RAWDAT.WndRel(kEast, 3, 1), width);
        EXPECT_EQ(RAWCHR.CmpCod(2, 1).view(), wallCode);
        EXPECT_EQ(BSMT96.iFndatn(1, 11), set);
        EXPECT_FLOAT_EQ(ECODEA.EnergyDesign, 0.0f);
        EXPECT_FLOAT_EQ(ECODEA.EnergyReference, 0.0f);
        EXPECT_FLOAT_EQ(RAWDAT.GenDat(57), 0.0f);
        ECODEA.EnergyDesign = 0.0f;
        ECODEA.EnergyReference = 0.0f;
        RAWDAT.GenDat(57) = 0.0f;
        EXPECT_FALSE(std::filesystem::exists("EcodeTmp.ECD"));
    }
}

// A heat pump's energy weighs by the row of its fuel case, its backup's by
// the backup fuel; an entry below 0.001 or a row outside the table weighs 1.
TEST_F(CodeRun, HeatPumpEnergiesWeighedByTheirFuels) {
    struct Case {
        std::string name;
        int16_t backup, source;
        float electricWeight, gasWeight, energy;
    };
    const Case cases[] = {
        {"gas backup", 2, 0, 2.0f, 3.0f, 100 * 2.0f + 50 * 3.0f},
        {"gas backup weight below 0.001", 2, 0, 2.0f, 0.0005f, 100 * 2.0f + 50},
        {"no backup fuel", 0, 0, 2.0f, 3.0f, 100 * 2.0f + 50},
        {"ground source: fuel case 7, a row outside the table", 1, 1, 2.0f, 3.0f, 100 + 50 * 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        codeHouse();
        for (int city = 1; city <= kCodeCities; ++city) {
            ECODEA.ecFuelOK(1, city) = c.electricWeight;
            ECODEA.ecFuelOK(2, city) = c.gasWeight;
            ECODEA.ecFuelCol(6, city) = 1;   // the heat pump weighs as electricity
            ECODEA.ecFuelCol(7, city) = 7;
        }
        RAWDAT.SpcFuel() = 1;
        RAWCHR.HTPUMP.assign("Y");
        HEATPM.HPSRC = c.source;
        HEATPM.HPcap = 5.0f;
        HEATPM.BKTYPE = c.backup;
        const energy_code::FuelWeights w = energy_code::fuelWeights();
        SUMMR1.SPCHP() = 100.0f;
        SUMMR1.SPCBAK() = 50.0f;
        EXPECT_FLOAT_EQ(w.heatingEnergy(), c.energy);
    }
}

TEST_F(CodeRun, AFuelOutsideOneToFiveIsCorrectedToElectricity) {
    for (const int16_t fuel : {0, 6}) {
        SCOPED_TRACE(fuel);
        codeHouse();
        RAWDAT.SpcFuel() = fuel;
        HEATPM.HPcap = 0.0f;
        const energy_code::FuelWeights w = energy_code::fuelWeights();
        EXPECT_EQ(RAWDAT.SpcFuel(), 1);
        SUMMR1.SPCPRI() = 100.0f;
        ECODEA.ecFuelOK(1, kCity) = 2.5f;
        EXPECT_FLOAT_EQ(w.heatingEnergy(), 250.0f);
    }
}

// The ventilation rates are half the required ones, in L/s for a metric
// house and in the imperial flow unit for an imperial one.
TEST_F(CodeRun, StandardVentilationInTheHousesFlowUnit) {
    for (const bool imperial : {false, true}) {
        SCOPED_TRACE(imperial);
        CALDAT.VolHse = 360.0f;
        energy_code::standardVentilation(imperial, 30.0f);
        EXPECT_FLOAT_EQ(CALDAT.F326FL, 30.0f);
        EXPECT_FLOAT_EQ(CALDAT.F326AC, 0.3f);
        const float flow = imperial ? 15.0f * 2.11888f : 15.0f;
        EXPECT_NEAR(HRVDAT.HRVSUP, flow, 1e-4f);
        EXPECT_NEAR(HRVDAT.HRVEXH, flow, 1e-4f);
        EXPECT_FLOAT_EQ(RAWDAT.VNTACH, 0.15f);
        EXPECT_FLOAT_EQ(HRVDAT.HRVACS, 0.15f);
        EXPECT_FLOAT_EQ(RAWDAT.RoofSlp(1), 0.416667f);
        EXPECT_EQ(RAWDAT.ATCSW(), 1);
    }
    // The flows are moved by the house's central ventilation, or by the
    // code's fans in a house without any.
    for (const int16_t own : {1, 2, 3}) {
        SCOPED_TRACE(own);
        RAWDAT.VNTTYP = own;
        HRVDAT.HRVPW1 = 40.0f;
        energy_code::standardVentilation(false, 30.0f);
        EXPECT_EQ(RAWDAT.VNTTYP, own == 1 ? 3 : own);
        EXPECT_FLOAT_EQ(HRVDAT.HRVPW1, own == 1 ? 125.0f : 40.0f);
    }
}

TEST_F(CodeRun, AnUnknownOperationAnswersItselfAndMarksTheApplication) {
    codeHouse(kCityTwo);
    DEVICE.IODFLT(23) = 2000;
    DEVICE.RPTTYP = 1;
    const auto before = testing::houseBytes();
    for (const int32_t op : {0, 5, -1}) EXPECT_EQ(runCode(op), op);
    EXPECT_TRUE(before == testing::houseBytes());
    EXPECT_EQ(DEVICE.IODFLT(23), 2002);
    EXPECT_EQ(DEVICE.RPTTYP, 9);
}

}  // namespace
}  // namespace ovt

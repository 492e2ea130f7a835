// The energy-code run (ECHAND 1 and 4) and its passes (ECCALRPT) on the
// reference house of the calculation tests at a code city.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "code_reference_fixture.h"
#include "core/house/house_snapshot.h"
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

namespace ovt {
namespace {

using namespace testing::code_reference;
using CodeRun = testing::CodeReferenceHouse;

int32_t runCode(int32_t op) {
    int32_t status = -1;
    ECHAND(op, status);
    return status;
}

constexpr int16_t kCityTwo = 2;
constexpr int kEast = 3;  // window group of two windows on the main wall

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

std::vector<std::vector<std::byte>> houseBytes() {
    std::vector<std::vector<std::byte>> bytes;
    for (const std::span<std::byte> record : houseOwnedRecords()) bytes.emplace_back(record.begin(), record.end());
    return bytes;
}

void setFuelWeight(float weight) {
    for (int city = 1; city <= kCodeCities; ++city) ECODEA.ecFuelOK(2, city) = weight;  // natural gas
}

TEST_F(CodeRun, TheDesignHouseAgainstTheCodesReferenceHouse) {
    codeHouse(kCityTwo);
    compliantHouse();
    FILNAM.ECFILE().assign("/home/j.smith/house.ECD");
    const float designWall = CALDAT.ELANET(2, 1);
    ASSERT_EQ(runCode(1), 0);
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

TEST_F(CodeRun, AnUnknownOperationAnswersItselfAndMarksTheApplication) {
    codeHouse(kCityTwo);
    DEVICE.IODFLT(23) = 2000;
    DEVICE.RPTTYP = 1;
    const auto before = houseBytes();
    for (const int32_t op : {0, 5, -1}) EXPECT_EQ(runCode(op), op);
    EXPECT_TRUE(before == houseBytes());
    EXPECT_EQ(DEVICE.IODFLT(23), 2002);
    EXPECT_EQ(DEVICE.RPTTYP, 9);
}

}  // namespace
}  // namespace ovt

// LVFUN's calculation of the working case on the reference house: the
// results are those of a direct run, and the house data come back as they
// were from the temporary house file.
#include <gtest/gtest.h>

#include <string>

#include "core/records/fuelc.h"
#include "core/records/qem001.h"
#include "core/records/rawdat.h"
#include "core/runs/case_runs/case_runs.h"
#include "reference_house_fixture.h"

namespace ovt {
namespace {

using CaseCalculation = testing::ReferenceHouseTest;

struct Results {
    float energy, cost;

    static Results now() { return {RAWDAT.GenDat(77), FUELC01.FCTOT(6)}; }
};

TEST_F(CaseCalculation, KeepsTheResultsOfTheRunAndPutsTheHouseBack) {
    ASSERT_GT(calculate(), 0);
    const Results direct = Results::now();

    for (const int32_t op : {LVFUN_CALC, LVFUN_CALCCHK}) {
        testing::buildReferenceHouse();
        RAWDAT.resultsFlag() = 0;
        RAWDAT.GenDat(77) = 0.0f;
        const float setPoint = RAWDAT.TMAIN;
        RAWDAT.TMAIN = setPoint + 0.5f;  // an entered value the run must leave as entered
        QEM001.QemOpt(49) = 0;
        int32_t status = -1;
        LVFUN(op, status);
        const Results kept = Results::now();
        EXPECT_EQ(status, 0) << op;
        EXPECT_EQ(RAWDAT.TMAIN, setPoint + 0.5f) << op;
        EXPECT_EQ(home.listing().find("LocalTmp.HDF"), std::string::npos) << op;
        // A warmer house uses more energy than the direct run's.
        EXPECT_GT(kept.energy, direct.energy) << op;
        EXPECT_GT(kept.cost, direct.cost) << op;
        EXPECT_EQ(QEM001.QemRel(69), RAWDAT.HTGCAP) << op << ": the calculated capacity, kW";
    }
}

}  // namespace
}  // namespace ovt

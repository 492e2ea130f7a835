#include "tests/core/quickentry/generator/systems_fixture.h"

#include <algorithm>

#include "core/quickentry/generator/systems/build_systems.h"
#include "core/records/dirwth.h"

namespace ovt::testing {

void SystemsTest::SetUp() {
    CalcTest::SetUp();
    std::fill(QEM001.QemOpt.begin(), QEM001.QemOpt.end(), I4(0));
    std::fill(QEM001.QemRel.begin(), QEM001.QemRel.end(), R4(0.0f));
    opt(1) = DIRWTH.LOCREG(kOttawaAirport);
    opt(36) = kOttawaAirport;
    opt(4) = 1;    // detached
    opt(7) = 1;    // full basement
    opt(10) = 2;   // natural gas
    opt(11) = 1;
    opt(12) = 2;   // natural gas hot water
    opt(13) = 2;
    opt(14) = 1;   // no ventilator
    opt(17) = 3;
    opt(24) = 3;
    opt(25) = 1;   // default base load
    opt(38) = 4;   // no air conditioner
    rel(7) = 21.0f;
    rel(8) = 19.0f;
    rel(11) = 80.0f;
    QEM005.HtgModel.assign("Model 80");
}

int32_t SystemsTest::buildSystems() {
    int32_t status = -1;
    generator::BuildSystems(state, status);
    return status;
}

}  // namespace ovt::testing

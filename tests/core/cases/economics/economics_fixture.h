// The economic analysis in a started core: the economics records saved and
// restored around each test and reset to their defaults before it, with
// helpers that describe a case.
#pragma once

#include <cstdint>
#include <string>

#include "core/calc/calc_fixture.h"
#include "core/cases/economics/analysis.h"
#include "core/records/economics.h"

namespace ovt::testing {

class EconomicsTest : public CalcTest {
public:
    // Case j: defined, with its capital, down payment and yearly energy,
    // other and maintenance costs.
    static void describeCase(int32_t j, float capital, float down, float energy, float other = 0.0f,
                             float maintenance = 0.0f);
    static void rates(float escalation, float inflation, float mortgage, float savings = 6.25f);

protected:
    void SetUp() override;
    void TearDown() override;

    // ECOHND with the operation; the status it leaves.
    static int32_t run(int32_t op);

    std::string path(const std::string& name) const { return homeFolder() + name; }

private:
    EcodatRecord savedEconomics_{};
    EcodatcRecord savedNames_{};
};

}  // namespace ovt::testing

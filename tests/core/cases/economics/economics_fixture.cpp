/*
 * Keeps the global economics records from leaking between tests by copying them before each one
 * and writing them back after it. The setters write straight into the shared ECODAT, and run
 * passes an operation to ECOHND, which works on that same record. A test therefore fills the
 * record first and runs the operation second.
 */
#include "economics_fixture.h"

#include "core/records/filnam.h"

namespace ovt::testing {

void EconomicsTest::SetUp() {
    CalcTest::SetUp();
    savedEconomics_ = ECODAT;
    savedNames_ = ECODATC;
    // Runs after the copies are taken, so TearDown brings back the state from before the reset.
    run(ECO_RESET);
    boxes.clear();
}

void EconomicsTest::TearDown() {
    ECODAT = savedEconomics_;
    ECODATC = savedNames_;
}

void EconomicsTest::describeCase(int32_t j, float capital, float down, float energy, float other, float maintenance) {
    EcodatRecord& e = ECODAT;
    e.EcoOn(j) = 1;
    e.EcoAmt(j, 1) = capital;
    e.EcoAmt(j, 2) = down;
    e.EcoAmt(j, 3) = energy;
    e.EcoAmt(j, 4) = other;
    e.EcoAmt(j, 5) = maintenance;
}

void EconomicsTest::rates(float escalation, float inflation, float mortgage, float savings) {
    EcodatRecord& e = ECODAT;
    e.EcoPct(1) = escalation;
    e.EcoPct(2) = inflation;
    e.EcoPct(3) = mortgage;
    e.EcoPct(4) = savings;
}

int32_t EconomicsTest::run(int32_t op) {
    // A start value of -7 shows up in the result if ECOHND leaves the status unset.
    int32_t status = -7;
    ECOHND(op, status);
    return status;
}

}  // namespace ovt::testing

// The state the systems steps of a full build run in: the core started on
// the shipped texts and weather library, a model of a detached house with
// the usual choices, and the model records put back after each test.
#pragma once

#include "core/house/kept_record.h"
#include "core/quickentry/generator/generator_state.h"
#include "core/records/qem001.h"
#include "core/records/qem005.h"
#include "core/records/reptch.h"
#include "tests/core/calc/calc_fixture.h"

namespace ovt::testing {

class SystemsTest : public CalcTest {
protected:
    void SetUp() override;

    // Runs the systems steps; answers their status.
    int32_t buildSystems();

    I4& opt(int n) { return QEM001.QemOpt(n); }
    R4& rel(int n) { return QEM001.QemRel(n); }

    generator::GeneratorState state;
    Kept<Qem001Record> qem001{QEM001};
    Kept<Qem005Record> qem005{QEM005};
    Kept<ReptchcRecord> reptchc{REPTCHC};
};

}  // namespace ovt::testing

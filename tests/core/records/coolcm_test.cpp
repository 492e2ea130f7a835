/*
 * Checks the offsets of monthly reals and two-byte cooling switches in the cooling record through
 * tables of reference-returning lambdas.
 */
#include "core/records/coolcm.h"

#include <gtest/gtest.h>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::FieldAt;
using testing::expectFieldsAt;

TEST(CoolcmRecord, MonthlyArraysAndCoolingSwitchesLandOnTheirElementPositions) {
    // The rows use the last subscript, 12 or 13, so that a wrong base or element size shows up in
    // the offset.
    const FieldAt<CoolcmRecord, R4> reals[] = {
        {"CLLOS8(12)", [](CoolcmRecord& r) -> R4& { return r.CLLOS8(12); }, 48 + 4 * 11},
        {"CLETOT(13)", [](CoolcmRecord& r) -> R4& { return r.CLETOT(13); }, 148 + 4 * 12},
        {"CLRHIN(13)", [](CoolcmRecord& r) -> R4& { return r.CLRHIN(13); }, 512 + 4 * 12},
    };
    expectFieldsAt(reals);

    // ACMACT(1) is at 700, which is also where ACMON(1) falls, since ACMON(12) is 700 + 2 * 11.
    const FieldAt<CoolcmRecord, I2> switches[] = {
        {"ACMON(12)", [](CoolcmRecord& r) -> I2& { return r.ACMON(12); }, 700 + 2 * (12 - 1)},
        {"ACMACT(1)", [](CoolcmRecord& r) -> I2& { return r.ACMACT(1); }, 700},
    };
    expectFieldsAt(switches);
}

}  // namespace
}  // namespace ovt

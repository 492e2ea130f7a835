/*
 * Checks the byte positions of the monthly arrays in the heating record by their last elements.
 */
#include "core/records/heatpm.h"

#include <gtest/gtest.h>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::FieldAt;
using testing::expectFieldsAt;

TEST(HeatpmRecord, MonthlyArraysLandOnTheirElementPositions) {
    // HTAUXM takes 13 reals, 52 bytes from 208, so HTLODM starts at 260. HTLODM has only 12, and
    // TCAPM follows at 308, which means an index of 13 into HTLODM would reach TCAPM(1).
    const FieldAt<HeatpmRecord, R4> reals[] = {
        {"HPENRG(13)", [](HeatpmRecord& r) -> R4& { return r.HPENRG(13); }, 52 + 4 * 12},
        {"BKENRG(13)", [](HeatpmRecord& r) -> R4& { return r.BKENRG(13); }, 104 + 4 * 12},
        {"HTAUXM(13)", [](HeatpmRecord& r) -> R4& { return r.HTAUXM(13); }, 208 + 4 * 12},
        {"HTLODM(12)", [](HeatpmRecord& r) -> R4& { return r.HTLODM(12); }, 260 + 4 * 11},
        {"TCAPM(12)", [](HeatpmRecord& r) -> R4& { return r.TCAPM(12); }, 308 + 4 * 11},
        {"TSRCM(12)", [](HeatpmRecord& r) -> R4& { return r.TSRCM(12); }, 356 + 4 * 11},
    };
    expectFieldsAt(reals);

    const FieldAt<HeatpmRecord, I2> states[] = {
        {"HPSTAT(12)", [](HeatpmRecord& r) -> I2& { return r.HPSTAT(12); }, 456 + 2 * (12 - 1)},
    };
    expectFieldsAt(states);
}

}  // namespace
}  // namespace ovt

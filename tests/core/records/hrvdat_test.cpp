/*
 * Pins fields of HrvdatRecord to fixed byte offsets. Each row pairs an accessor lambda with the
 * offset expected for the element it returns, and expectFieldsAt takes the whole table. Subscripts
 * start at 1 and the first one runs fastest.
 */
#include "core/records/hrvdat.h"

#include <gtest/gtest.h>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::FieldAt;
using testing::expectFieldsAt;

TEST(HrvdatRecord, ArraysAndDuctTablesLandOnTheirElementPositions) {
    // Some offsets count from element 1 and others from the slot before it: HRVEFM(13) is 80 + 4 *
    // 12 = 128, while DCTLEN(2) is 244 + 4 * 2 = 252, which puts DCTLEN(1) at 248.
    const FieldAt<HrvdatRecord, R4> reals[] = {
        {"HRVFTB(2, 4)", [](HrvdatRecord& r) -> R4& { return r.HRVFTB(2, 4); }, 32 + 4 * (1 + 2 * 3)},
        {"HRVEFM(13)", [](HrvdatRecord& r) -> R4& { return r.HRVEFM(13); }, 80 + 4 * 12},
        {"HRVKWH(13)", [](HrvdatRecord& r) -> R4& { return r.HRVKWH(13); }, 132 + 4 * 12},
        {"ventilationShare", [](HrvdatRecord& r) -> R4& { return r.ventilationShare(); }, 232},
        {"DCTLEN(2)", [](HrvdatRecord& r) -> R4& { return r.DCTLEN(2); }, 244 + 4 * 2},
        {"DCTDIA(2)", [](HrvdatRecord& r) -> R4& { return r.DCTDIA(2); }, 252 + 4 * 2},
        {"DCTRSI(2)", [](HrvdatRecord& r) -> R4& { return r.DCTRSI(2); }, 260 + 4 * 2},
        {"annualVentilationEnergy(2)", [](HrvdatRecord& r) -> R4& { return r.annualVentilationEnergy(2); }, 268 + 4 * 2},
    };
    expectFieldsAt(reals);

    // The duct integers form one I2 (2, 3) table: location, kind, sealing.
    const FieldAt<HrvdatRecord, I2> ducts[] = {
        {"DCTLOC(2)", [](HrvdatRecord& r) -> I2& { return r.DCTLOC(2); }, 236 + 2 * 1},
        {"DCTKND(2)", [](HrvdatRecord& r) -> I2& { return r.DCTKND(2); }, 236 + 2 * 1 + 4 * 1},
        {"DCTSEAL(2)", [](HrvdatRecord& r) -> I2& { return r.DCTSEAL(2); }, 236 + 2 * 1 + 4 * 2},
    };
    expectFieldsAt(ducts);
}

}  // namespace
}  // namespace ovt

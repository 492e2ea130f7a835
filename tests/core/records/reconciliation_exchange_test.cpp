/*
 * Writes row numbers and names through the fields of a RecdatRecord and expects to read them back
 * at fixed byte offsets from the start of the record, so a field that moves fails under its own
 * name.
 */
#include "core/records/reconciliation_exchange.h"

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::expectWritesLand;

TEST(ReconciliationExchange, FieldsLandWhereTheHouseDocumentWritesAndReadsThem) {
    RecdatRecord r{};
    expectWritesLand<R4>(r, {
        {"MTRRAT", &r.MTRRAT, 0},
        {"RMSPCT", &r.RMSPCT, 16},
    });
    expectWritesLand<I4>(r, {
        {"NYEARS", &r.NYEARS, 64},
        {"BEGYR", &r.BEGYR, 68},
        {"NMONTH", &r.NMONTH, 84},
    });
    expectWritesLand<Chars<256>>(r, {{"WTHFIL", &r.WTHFIL, 128}});
    expectWritesLand<Chars<16>>(r, {{"RATLAB", &r.RATLAB, 384}});
    expectWritesLand<Chars<4>>(r, {
        {"BEGMON", &r.BEGMON, 400},
        {"ENDMON", &r.ENDMON, 404},
    });
}

}  // namespace
}  // namespace ovt

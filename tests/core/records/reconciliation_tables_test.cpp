/*
 * Writes through the accessors of two table records and reads the values back at the bytes a host
 * would address. The expected bytes are spelled out as strides in which the first index runs
 * fastest. An element is read back straight after its own write, so names in one list may overlap
 * without upsetting each other.
 */
#include "core/records/reconciliation_tables.h"

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::expectWritesLand;
using testing::valueAt;

TEST(ReconciliationTables, CorrectionFactorsStartAtColumnZero) {
    Mcp001Record r{};
    // Columns hold five words and the second index starts at 0, so CORFAC(3,64) is word 2 + 5 * 64
    // = 322, at byte 24420 + 1288 = 25708.
    expectWritesLand<R4>(r, {
        {"CORFAC(1,1)", &r.CORFAC(1, 1), 24420 + 20},
        {"CORFAC(3,64)", &r.CORFAC(3, 64), 24420 + 4 * (2 + 5 * 64)},
    });
    // The words of column 0 hold integers, hence the read as int32_t and the casts to void*, which
    // let the addresses of two different field types be compared.
    r.correctedPoints(2) = 12;
    EXPECT_EQ(valueAt<int32_t>(r, 24424), 12);
    EXPECT_EQ(static_cast<void*>(&r.correctedPoints(2)), static_cast<void*>(&r.CORFAC(2, 0)));
}

TEST(ReconciliationTables, NamedWordsShareTheTablesTheyBelongTo) {
    Mcp001Record r{};
    expectWritesLand<I4>(r, {
        {"MRGNUM(1)", &r.MRGNUM(1), 17868},
        {"MRGFUL(2)", &r.MRGFUL(2), 17868 + 44},
        {"MRGUNT(3)", &r.MRGUNT(3), 17868 + 68},
        {"MRGTYP(5)", &r.MRGTYP(5), 17868 + 96},
        {"TMPNYR", &r.TMPNYR(), 34016},
        {"RECCTL(13)", &r.RECCTL(13), 34040},
        {"TMPYR1", &r.TMPYR1(), 34388},
        {"TMPMO1", &r.TMPMO1(), 34392},
        {"TMPYR2", &r.TMPYR2(), 34396},
        {"TMPMO2", &r.TMPMO2(), 34400},
        {"SERYR1", &r.SERYR1(), 34404},
        {"SERMO1", &r.SERMO1(), 34408},
        {"WINYR2", &r.WINYR2(), 34412},
        {"WINMO2", &r.WINMO2(), 34416},
        {"YRMSET(4,5,5)", &r.YRMSET(4, 5, 5), 396},
        {"YRNFU(4,5)", &r.YRNFU(4, 5), 34212 + 76},
    });
    // CALFUE runs 4 by 6 by 12 from byte 10640: its last element is word 3 + 4 * 5 + 24 * 11 =
    // 287, at 10640 + 1148 = 11788.
    expectWritesLand<R4>(r, {
        {"CALFUE(2,6,1)", &r.CALFUE(2, 6, 1), 10640 + 4 * (1 + 4 * 5)},
        {"CALFUE(4,6,12)", &r.CALFUE(4, 6, 12), 11788},
        {"TMPCUM(1463)", &r.TMPCUM(1463), 17640},
    });
}

TEST(ReconciliationTables, YearTextsLandWhereTheHostReadsThem) {
    Mcp002Record r{};
    expectWritesLand<Chars<256>>(r, {{"RECFIL(1)", &r.RECFIL(1), 2454}});
    expectWritesLand<Chars<20>>(r, {
        {"YRWNAM(2,1)", &r.YRWNAM(2, 1), 980},
        {"YRWNAM(1,2)", &r.YRWNAM(1, 2), 1040},
    });
    expectWritesLand<Chars<30>>(r, {{"YRMNAM(4,5)", &r.YRMNAM(4, 5), 570}});
}

}  // namespace
}  // namespace ovt

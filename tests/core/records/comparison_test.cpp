/*
 * Checks the byte positions of the house comparison record and its record of names by handing
 * expectWritesLand field pointers with their expected offsets. Separate calls are needed for each
 * element type, and each call's pointers belong to the record passed with them.
 */
#include "core/records/comparison.h"

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::expectWritesLand;

TEST(ComparisonRecord, TableHoldsTheHouseIndexFastest) {
    CmpdatRecord r{};
    // Four houses make a 16-byte column, so CmpVal(4, 128) is 4 * (3 + 4 * 127) = 2044, and CmpFlg
    // follows at 2048.
    expectWritesLand<R4>(r, {
        {"CmpVal(2,1)", &r.CmpVal(2, 1), 4},
        {"CmpVal(1,2)", &r.CmpVal(1, 2), 16},
        {"CmpVal(4,128)", &r.CmpVal(4, 128), 2044},
    });
}

TEST(ComparisonRecord, DialogFieldsLandWhereTheHostAddressesThem) {
    CmpdatRecord r{};
    expectWritesLand<I4>(r, {
        {"CmpFlg(1)", &r.CmpFlg(1), 2048},
        {"CmpFlg(11)", &r.CmpFlg(11), 2088},
        {"CmpFlg(12)", &r.CmpFlg(12), 2092},
        {"CasPtr(1)", &r.CasPtr(1), 2160},
        {"CasPtr(4)", &r.CasPtr(4), 2172},
        {"NumCase", &r.NumCase, 2176},
    });
    Cmpda2Record names{};
    // Four 256-byte paths end at 1024, four eight-byte tags at 1056, and CmpLbl(4) is three
    // 32-byte labels later, at 1152.
    expectWritesLand<Chars<256>>(names, {{"CMPFIL(3)", &names.CMPFIL(3), 512}});
    expectWritesLand<Chars<8>>(names, {{"CmpTag(2)", &names.CmpTag(2), 1032}});
    expectWritesLand<Chars<32>>(names, {{"CmpLbl(4)", &names.CmpLbl(4), 1152}});
}

}  // namespace
}  // namespace ovt

/*
 * Checks the byte offsets of meter fields by passing addresses inside local records along with the
 * offsets expected for them.
 */
#include "core/records/meters.h"

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::expectWritesLand;

TEST(MeterRecord, SettingNamesAreRowsOfTheSettingsTable) {
    // A settings column holds five meters in 20 bytes, starting at offset 8: MTRSET(5, 4) is 8 + 4
    // * 4 + 20 * 3 = 84.
    Meter01Record r{};
    expectWritesLand<I4>(r, {
        {"MTRNRD(1)", &r.MTRNRD(1), 8},
        {"MTRNRD(5)", &r.MTRNRD(5), 24},
        {"MTRFUL(1)", &r.MTRFUL(1), 28},
        {"MTRUNT(2)", &r.MTRUNT(2), 52},
        {"MTRSET(5,4)", &r.MTRSET(5, 4), 84},
        {"MTRTYP(5)", &r.MTRTYP(5), 104},
    });
    // MTRFUL is column 2, so both expressions name the word at 36.
    r.MTRSET(3, 2) = 4;
    EXPECT_EQ(r.MTRFUL(3), 4);
}

TEST(MeterRecord, ReadingsKeepTheMeterIndexFastest) {
    Meter01Record r{};
    expectWritesLand<I4>(r, {
        {"MTRDTE(2,1)", &r.MTRDTE(2, 1), 112},
        {"MTRDTE(1,2)", &r.MTRDTE(1, 2), 128},
    });
    expectWritesLand<R4>(r, {{"MTRVAL(5,128)", &r.MTRVAL(5, 128), 5224}});
    Meter02Record names{};
    expectWritesLand<Chars<30>>(names, {{"MTRNAM(5)", &names.MTRNAM(5), 120}});
}

}  // namespace
}  // namespace ovt

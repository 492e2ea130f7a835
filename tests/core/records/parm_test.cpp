/*
 * Pins the fields of ParmRecord and the set names of ParmchRecord to fixed byte offsets. One table
 * covers the real values and a second the integers of the configuration sets, while the names sit
 * in a record of their own. A row fails when a member is added, resized or moved ahead of the
 * field it names.
 */
#include "core/records/parm.h"

#include <gtest/gtest.h>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::FieldAt;
using testing::expectFieldsAt;

TEST(ParmRecord, WeatherFieldsLandWhereTheCalculationReadsThem) {
    // Most monthly bases lie one element early, so TMON(12) is 41340 + 48 = 41388 and TMON(1) is
    // 41344, the same word as MONTMP(1). TDSGNH and DSGHTT likewise share 49080, so writing one
    // changes the other.
    const FieldAt<ParmRecord, R4> reals[] = {
        {"PRMVAL(40, 256)", [](ParmRecord& r) -> R4& { return r.PRMVAL(40, 256); }, 160 * 255 + 4 * 39},
        {"SOLV(1, 1)", [](ParmRecord& r) -> R4& { return r.SOLV(1, 1); }, 40924 + 32 * 1 + 4 * 1},
        {"SOLV(8, 12)", [](ParmRecord& r) -> R4& { return r.SOLV(8, 12); }, 40924 + 32 * 12 + 4 * 8},
        {"TMON(12)", [](ParmRecord& r) -> R4& { return r.TMON(12); }, 41340 + 4 * 12},
        {"MONTMP(1)", [](ParmRecord& r) -> R4& { return r.MONTMP(1); }, 41344},
        {"TEFFM(1)", [](ParmRecord& r) -> R4& { return r.TEFFM(1); }, 41388 + 4 * 1},
        {"HHOR(12)", [](ParmRecord& r) -> R4& { return r.HHOR(12); }, 41436 + 4 * 12},
        {"HDIF(1)", [](ParmRecord& r) -> R4& { return r.HDIF(1); }, 41484 + 4 * 1},
        {"TWBMON(1)", [](ParmRecord& r) -> R4& { return r.TWBMON(1); }, 41532 + 4 * 1},
        {"TSIG(1)", [](ParmRecord& r) -> R4& { return r.TSIG(1); }, 41580 + 4 * 1},
        {"WNDMON(1)", [](ParmRecord& r) -> R4& { return r.WNDMON(1); }, 41628 + 4 * 1},
        {"TDIFM2(1)", [](ParmRecord& r) -> R4& { return r.TDIFM2(1); }, 41676 + 4 * 1},
        {"WSSET(1)", [](ParmRecord& r) -> R4& { return r.WSSET(1); }, 41724 + 4 * 1},
        {"TBSMON(12)", [](ParmRecord& r) -> R4& { return r.TBSMON(12); }, 41772 + 4 * 12},
        {"ALBMON(12)", [](ParmRecord& r) -> R4& { return r.ALBMON(12); }, 41820 + 4 * 12},
        {"centreOfGlassU(14, 8, 12)", [](ParmRecord& r) -> R4& { return r.centreOfGlassU(14, 8, 12); }, 47244},
        {"glassShgc(8, 12)", [](ParmRecord& r) -> R4& { return r.glassShgc(8, 12); }, 49076},
        {"TDSGNH", [](ParmRecord& r) -> R4& { return r.TDSGNH(); }, 49080},
        {"DSGHTT", [](ParmRecord& r) -> R4& { return r.DSGHTT(); }, 49080},
        {"TANNUAL", [](ParmRecord& r) -> R4& { return r.TANNUAL(); }, 49084},
        {"WTHCSA", [](ParmRecord& r) -> R4& { return r.WTHCSA(); }, 49104},
    };
    expectFieldsAt(reals);
}

TEST(ParmRecord, ConfigurationSetsLandOnTheirElementPositions) {
    // PRMFLG takes the set number first, so the 16 flags of one set lie 1024 bytes apart, whereas
    // PRMVAL keeps the 40 values of a set together. The shorter rows start from a column's own
    // base: PRMFLG(1, 4) is 51168 + 1024 * 3 = 54240, the same as 54236 + 4.
    const FieldAt<ParmRecord, I4> sets[] = {
        {"iUnInsul(256)", [](ParmRecord& r) -> I4& { return r.iUnInsul(256); }, 49116 + 4 * 256},
        {"PRMIB(1)", [](ParmRecord& r) -> I4& { return r.PRMIB(1); }, 50140 + 4 * 1},
        {"PRMFLG(256, 16)", [](ParmRecord& r) -> I4& { return r.PRMFLG(256, 16); }, 51168 + 4 * 255 + 1024 * 15},
        {"PRMFLG(1, 4)", [](ParmRecord& r) -> I4& { return r.PRMFLG(1, 4); }, 54236 + 4 * 1},
        {"PRMFLG(2, 6)", [](ParmRecord& r) -> I4& { return r.PRMFLG(2, 6); }, 56284 + 4 * 2},
    };
    expectFieldsAt(sets);

    const FieldAt<ParmchRecord, Chars<8>> names[] = {
        {"PRMNAM(256)", [](ParmchRecord& r) -> Chars<8>& { return r.PRMNAM(256); }, 8 * 255},
    };
    expectFieldsAt(names);
}

}  // namespace
}  // namespace ovt

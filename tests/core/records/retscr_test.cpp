/*
 * Lists the photovoltaic names of a RetscrRecord as rows of a label, an accessor and the expected
 * byte, and passes the rows to expectFieldsAt. There is one list per element type, because the
 * type is a template argument of FieldAt and the rows of an array must agree in it.
 */
#include "core/records/retscr.h"

#include <gtest/gtest.h>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::FieldAt;
using testing::expectFieldsAt;

TEST(RetscrRecord, PhotovoltaicNamesShareTheInputAndResultWords) {
    // The lambdas spell out a reference as return type, since a deduced one would yield a copy
    // with no place in the record. PV_MonOut holds two words a month and PVMON(m) is the second of
    // them: for month 12 the pair starts at 112 + 88 = 200 and PVMON(12) is at 108 + 96 = 204.
    const FieldAt<RetscrRecord, R4> reals[] = {
        {"PV_Slope", [](RetscrRecord& r) -> R4& { return r.PV_Slope(); }, 4},
        {"PV_Azimuth", [](RetscrRecord& r) -> R4& { return r.PV_Azimuth(); }, 8},
        {"PV_Area", [](RetscrRecord& r) -> R4& { return r.PV_Area(); }, 12},
        {"PV_Loss1", [](RetscrRecord& r) -> R4& { return r.PV_Loss1(); }, 16},
        {"PV_Loss2", [](RetscrRecord& r) -> R4& { return r.PV_Loss2(); }, 20},
        {"PV_Eff1", [](RetscrRecord& r) -> R4& { return r.PV_Eff1(); }, 24},
        {"PV_Eff2", [](RetscrRecord& r) -> R4& { return r.PV_Eff2(); }, 28},
        {"PV_MonRad(12)", [](RetscrRecord& r) -> R4& { return r.PV_MonRad(12); }, 44 + 4 * 11},
        {"PV_AnnEnergy", [](RetscrRecord& r) -> R4& { return r.PV_AnnEnergy(); }, 108},
        {"PV_MonOut(1, 12)", [](RetscrRecord& r) -> R4& { return r.PV_MonOut(1, 12); }, 112 + 8 * 11},
        {"PVMON(1)", [](RetscrRecord& r) -> R4& { return r.PVMON(1); }, 108 + 8 * 1},
        {"PVMON(12)", [](RetscrRecord& r) -> R4& { return r.PVMON(12); }, 108 + 8 * 12},
        {"PV_MonKt(12)", [](RetscrRecord& r) -> R4& { return r.PV_MonKt(12); }, 208 + 4 * 11},
    };
    expectFieldsAt(reals);

    const FieldAt<RetscrRecord, I4> type[] = {
        {"PV_Type", [](RetscrRecord& r) -> I4& { return r.PV_Type(); }, 0},
    };
    expectFieldsAt(type);

    const FieldAt<RetscrRecord, Chars<40>> texts[] = {
        {"PV_ModelTxt", [](RetscrRecord& r) -> Chars<40>& { return r.PV_ModelTxt(); }, 256},
        {"PV_MakerTxt", [](RetscrRecord& r) -> Chars<40>& { return r.PV_MakerTxt(); }, 296},
    };
    expectFieldsAt(texts);
}

}  // namespace
}  // namespace ovt

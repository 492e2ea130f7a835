/*
 * Pins the integer and real tables of Qem001Record to their byte offsets. The two kinds alternate
 * in storage, so the integer and real lists below interleave by offset. Many rows name the last
 * element of a table, which shows a wrong dimension as well as a wrong start.
 */
#include "core/records/qem001.h"

#include <gtest/gtest.h>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::FieldAt;
using testing::expectFieldsAt;

TEST(Qem001Record, ModelTablesLandOnTheirElementPositions) {
    // The first subscript runs fastest: QemLst(6, 16) is 4288 + 4 * 5 + 24 * 15 = 4668, and the
    // next word, 4672, begins WinOpt.
    const FieldAt<Qem001Record, I4> integers[] = {
        {"QemOpt(95)", [](Qem001Record& r) -> I4& { return r.QemOpt(95); }, 376},
        {"QemOpt(97)", [](Qem001Record& r) -> I4& { return r.QemOpt(97); }, 384},
        {"QemOptFlg(256)", [](Qem001Record& r) -> I4& { return r.QemOptFlg(256); }, 2240 + 4 * 255},
        {"QemRelFlg(1)", [](Qem001Record& r) -> I4& { return r.QemRelFlg(1); }, 3264},
        {"QemLst(2, 3)", [](Qem001Record& r) -> I4& { return r.QemLst(2, 3); }, 4288 + 4 * 1 + 24 * 2},
        {"QemLst(6, 16)", [](Qem001Record& r) -> I4& { return r.QemLst(6, 16); }, 4288 + 4 * 5 + 24 * 15},
        {"WinOpt(4, 4, 10)", [](Qem001Record& r) -> I4& { return r.WinOpt(4, 4, 10); }, 4672 + 4 * 3 + 16 * 3 + 64 * 9},
        {"ECMflags(32)", [](Qem001Record& r) -> I4& { return r.ECMflags(32); }, 5952 + 4 * 31},
        {"ECMopt3(32)", [](Qem001Record& r) -> I4& { return r.ECMopt3(32); }, 8256 + 4 * 31},
    };
    expectFieldsAt(integers);

    // QemRel counts from the slot before element 1, so QemRel(256) is 1020 + 1024 = 2044, directly
    // ahead of DFLTD01 at 2048.
    const FieldAt<Qem001Record, R4> reals[] = {
        {"QemRel(256)", [](Qem001Record& r) -> R4& { return r.QemRel(256); }, 1020 + 4 * 256},
        {"DFLTD01(2, 11)", [](Qem001Record& r) -> R4& { return r.DFLTD01(2, 11); }, 2048 + 4 * 1 + 12 * 10},
        {"DFLTD01(3, 16)", [](Qem001Record& r) -> R4& { return r.DFLTD01(3, 16); }, 2048 + 4 * 2 + 12 * 15},
        {"WinRel(2, 3, 4)", [](Qem001Record& r) -> R4& { return r.WinRel(2, 3, 4); }, 5312 + 4 * 1 + 16 * 2 + 64 * 3},
        {"ECMopt2(1)", [](Qem001Record& r) -> R4& { return r.ECMopt2(1); }, 6080},
        {"ECMval(16, 32)", [](Qem001Record& r) -> R4& { return r.ECMval(16, 32); }, 6208 + 4 * 15 + 64 * 31},
    };
    expectFieldsAt(reals);
}

}  // namespace
}  // namespace ovt

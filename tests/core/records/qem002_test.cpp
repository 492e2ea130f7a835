/*
 * Checks where the code, window and text tables of Qem002Record sit, and what the QEM002 global
 * holds in four of its code tables before lists are read.
 */
#include "core/records/qem002.h"

#include <gtest/gtest.h>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::FieldAt;
using testing::expectFieldsAt;

TEST(Qem002Record, CodeTablesLandOnTheirElementPositions) {
    // Codes are packed ten bytes apart with no padding: QemCodTbA(16, 12) is 320 + 150 + 1760 =
    // 2230, and QemCodTbB begins ten bytes later at 2240.
    const FieldAt<Qem002Record, Chars<10>> codes[] = {
        {"QemCod(32)", [](Qem002Record& r) -> Chars<10>& { return r.QemCod(32); }, 10 * 31},
        {"QemCodTbA(16, 12)", [](Qem002Record& r) -> Chars<10>& { return r.QemCodTbA(16, 12); }, 320 + 10 * 15 + 160 * 11},
        {"QemCodTbB(3, 2)", [](Qem002Record& r) -> Chars<10>& { return r.QemCodTbB(3, 2); }, 2240 + 10 * 2 + 160 * 1},
        {"QemCodTbC(8, 12)", [](Qem002Record& r) -> Chars<10>& { return r.QemCodTbC(8, 12); }, 4160 + 10 * 7 + 80 * 11},
        {"QemCodTbD(2, 16)", [](Qem002Record& r) -> Chars<10>& { return r.QemCodTbD(2, 16); }, 5120 + 10 * 1 + 20 * 15},
    };
    expectFieldsAt(codes);

    const FieldAt<Qem002Record, Chars<6>> windows[] = {
        {"WinCod(4, 10)", [](Qem002Record& r) -> Chars<6>& { return r.WinCod(4, 10); }, 5440 + 6 * 3 + 24 * 9},
    };
    expectFieldsAt(windows);

    const FieldAt<Qem002Record, Chars<64>> lines[] = {
        {"QemInfo(4)", [](Qem002Record& r) -> Chars<64>& { return r.QemInfo(4); }, 5872},
    };
    expectFieldsAt(lines);
}

TEST(Qem002Record, CodeTablesHoldNoCodeUntilTheListsAreRead) {
    // An empty entry is ten '0' characters, not NUL bytes or blanks. The loops read the live
    // global and not a copy, so the test needs QEM002 untouched by whatever ran earlier in the
    // process.
    const auto noCode = [](const Chars<10>& code) { return code.view() == "0000000000"; };
    for (const auto& code : QEM002.QemCodTbA.v) EXPECT_TRUE(noCode(code));
    for (const auto& code : QEM002.QemCodTbB.v) EXPECT_TRUE(noCode(code));
    for (const auto& code : QEM002.QemCodTbC.v) EXPECT_TRUE(noCode(code));
    for (const auto& code : QEM002.QemCodTbD.v) EXPECT_TRUE(noCode(code));
}

}  // namespace
}  // namespace ovt

/*
 * Checks the layout of Summr1Record and the values its global instance SUMMR1 starts with. Layout
 * rows pair an accessor with a byte offset and go to expectFieldsAt, one list per element type.
 * Several names are second views of the same storage, so a changed extent in one table moves the
 * words that other names read. The start values are read from SUMMR1 itself, so they hold only
 * while no earlier test in the same run has written to those words.
 */
#include "core/records/summr1.h"

#include <gtest/gtest.h>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::FieldAt;
using testing::expectFieldsAt;

TEST(Summr1Record, TablesLandOnTheirElementPositions) {
    // The monthly names are rows of MONTAB, which has 15 words a month: MONTAB(9, 1) is at 13436 +
    // 4 * (9 + 15) = 13532, the byte of TBALM(1), and DHWSLM(1) is row 10. FANTB and FANTAB start
    // at the same byte with four words a column. DHWEN1 and DHWEN2 are ENDUSE(3) and ENDUSE(4).
    const FieldAt<Summr1Record, R4> reals[] = {
        {"FULCON(1, 2)", [](Summr1Record& r) -> R4& { return r.FULCON(1, 2); }, 3688 + 20 * 2 + 4 * 1},
        {"FULCON(5, 4)", [](Summr1Record& r) -> R4& { return r.FULCON(5, 4); }, 3688 + 20 * 4 + 4 * 5},
        {"FULANN(5)", [](Summr1Record& r) -> R4& { return r.FULANN(5); }, 3792 + 4 * 4},
        {"ENDUSE(22)", [](Summr1Record& r) -> R4& { return r.ENDUSE(22); }, 3812 + 4 * 21},
        {"FULCNV(5)", [](Summr1Record& r) -> R4& { return r.FULCNV(5); }, 3940 + 4 * 4},
        {"WSUM(3, 9, 1)", [](Summr1Record& r) -> R4& { return r.WSUM(3, 9, 1); }, 3944 + 4 * 3 + 12 * 9},
        {"WSUM(1, 9, 2)", [](Summr1Record& r) -> R4& { return r.WSUM(1, 9, 2); }, 4164},
        {"QWINORI(3, 8)", [](Summr1Record& r) -> R4& { return r.QWINORI(3, 8); }, 4160 + 4 * (3 * 8 + 3)},
        {"QWINORI(1, 9)", [](Summr1Record& r) -> R4& { return r.QWINORI(1, 9); }, 4272},
        {"BldAss(2, 18, 64)", [](Summr1Record& r) -> R4& { return r.BldAss(2, 18, 64); },
         4284 + 4 * (2 - 1) + 8 * (18 - 1) + 144 * (64 - 1)},
        {"MONTAB(15, 12)", [](Summr1Record& r) -> R4& { return r.MONTAB(15, 12); }, 13436 + 4 * (15 + 15 * 12)},
        {"TBALM(1)", [](Summr1Record& r) -> R4& { return r.TBALM(1); }, 13532},
        {"TBALM(12)", [](Summr1Record& r) -> R4& { return r.TBALM(12); }, 13472 + 60 * 12},
        {"DHWSLM(1)", [](Summr1Record& r) -> R4& { return r.DHWSLM(1); }, 13536},
        {"FANTB(1, 1)", [](Summr1Record& r) -> R4& { return r.FANTB(1, 1); }, 14292},
        {"FANTB(3, 2)", [](Summr1Record& r) -> R4& { return r.FANTB(3, 2); }, 14316},
        {"FANTAB(4, 3)", [](Summr1Record& r) -> R4& { return r.FANTAB(4, 3); }, 14292 + 4 * 3 + 16 * 2},
        {"DHWEN1", [](Summr1Record& r) -> R4& { return r.DHWEN1(); }, 3820},
        {"DHWEN2", [](Summr1Record& r) -> R4& { return r.DHWEN2(); }, 3824},
    };
    expectFieldsAt(reals);

    // The single names lie inside the two lists: byte 44 is ENDCAT(12), byte 48 is ENDCAT(13), and
    // bytes 136 and 140 are ENDFUL(3) and ENDFUL(4).
    const FieldAt<Summr1Record, I4> words[] = {
        {"ENDCAT(32)", [](Summr1Record& r) -> I4& { return r.ENDCAT(32); }, 4 * 31},
        {"FANWD1", [](Summr1Record& r) -> I4& { return r.FANWD1(); }, 44},
        {"FANWD2", [](Summr1Record& r) -> I4& { return r.FANWD2(); }, 48},
        {"ENDFUL(32)", [](Summr1Record& r) -> I4& { return r.ENDFUL(32); }, 128 + 4 * 31},
        {"DHWFC1", [](Summr1Record& r) -> I4& { return r.DHWFC1(); }, 136},
        {"DHWFC2", [](Summr1Record& r) -> I4& { return r.DHWFC2(); }, 140},
    };
    expectFieldsAt(words);

    // ATTACH lays its three planes of 9 * 64 two-byte words, 1152 bytes each, over WHSTYP, WHSENT
    // and WGROUP. ATTACH(9, 64, 3) is at 256 + 16 + 1134 + 2304 = 3710, the same byte as WGROUP(9,
    // 64) at 2540 + 1170.
    const FieldAt<Summr1Record, I2> placement[] = {
        {"WHSTYP(9, 64)", [](Summr1Record& r) -> I2& { return r.WHSTYP(9, 64); }, 236 + 2 * (9 + 9 * 64)},
        {"WHSENT(1, 1)", [](Summr1Record& r) -> I2& { return r.WHSENT(1, 1); }, 1388 + 2 * (1 + 9 * 1)},
        {"WGROUP(9, 64)", [](Summr1Record& r) -> I2& { return r.WGROUP(9, 64); }, 2540 + 2 * (9 + 9 * 64)},
        {"ATTACH(1, 2, 2)", [](Summr1Record& r) -> I2& { return r.ATTACH(1, 2, 2); }, 256 + 18 * 1 + 1152 * 1},
        {"ATTACH(9, 64, 3)", [](Summr1Record& r) -> I2& { return r.ATTACH(9, 64, 3); },
         256 + 2 * 8 + 18 * 63 + 1152 * 2},
    };
    expectFieldsAt(placement);
}

TEST(Summr1Record, StartsWithTheEndUseCategoriesFuelsAndFuelFactors) {
    const int categories[32] = {4, 1, 3, 3, 1, 4, 1, 1, 2, 2, 1, 4, 2, 1, 4, 2,
                                4, 4, 4, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Only twenty values are given; the language sets the remaining twelve to 0, so end uses 21 to
    // 32 are expected to have fuel 0.
    const int fuels[32] = {1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5};
    for (int k = 1; k <= 32; ++k) {
        EXPECT_EQ(SUMMR1.ENDCAT(k), categories[k - 1]) << "end use " << k;
        EXPECT_EQ(SUMMR1.ENDFUL(k), fuels[k - 1]) << "end use " << k;
    }
    // These repeat entries 12 and 13 of the categories, 4 and 2, through the names that share
    // their words.
    EXPECT_EQ(SUMMR1.FANWD1(), 4);
    EXPECT_EQ(SUMMR1.FANWD2(), 2);
    const float factors[5] = {0.2777777f, 0.0268391f, 0.0259578f, 0.0390625f, 7.16538e-05f};
    for (int f = 1; f <= 5; ++f) EXPECT_EQ(SUMMR1.FULCNV(f), factors[f - 1]) << "fuel " << f;
}

}  // namespace
}  // namespace ovt

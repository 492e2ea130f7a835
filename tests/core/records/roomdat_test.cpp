/*
 * Compares the byte offsets of elements in the room records, numbers in RoomdatRecord and texts in
 * RoomdatcRecord, with positions worked out by hand. Rows pair an accessor call with its byte and
 * go to expectFieldsAt, grouped by element type. Indices are mostly chosen away from 1 so that a
 * wrong stride shows, or at the far end of a table so that its extent is checked as well. In the
 * expected bytes the first index runs fastest.
 */
#include "core/records/roomdat.h"

#include <gtest/gtest.h>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::FieldAt;
using testing::expectFieldsAt;

TEST(RoomdatRecord, RoomTablesLandOnTheirElementPositions) {
    // Some bases are the table's first byte, with indices reduced by one, and others lie before
    // it, with the indices used as they are. In entryValues(2, 3, 2, 5) the reduced indices give 1
    // + 64 + 128 + 1024 = 1217 words, so byte 707840 + 4868 = 712708. In hostNetArea(32, 3) the
    // plain ones give 1297532 + 384 + 128 = 1298044, the word just before sectionAreaSum(1, 0). A
    // byte written as a boundary minus 4 is the last word of a table: ROOMAR takes 32 * 26 * 64 *
    // 4 = 212992 bytes and ends at 1511680, so it starts at 1298688, right after
    // sectionAreaSum(32, 4).
    const FieldAt<RoomdatRecord, R4> reals[] = {
        {"entryValues(2, 3, 2, 5)", [](RoomdatRecord& r) -> R4& { return r.entryValues(2, 3, 2, 5); },
         707840 + 4 * (1 + 32 * 2 + 128 * 1 + 256 * 4)},
        {"ROOMWT(2, 3, 5)", [](RoomdatRecord& r) -> R4& { return r.ROOMWT(2, 3, 5); },
         773376 + 4 * (1 + 32 * 2 + 256 * 0 + 2048 * 4)},
        {"ROOMWS(2, 3, 5)", [](RoomdatRecord& r) -> R4& { return r.ROOMWS(2, 3, 5); },
         773376 + 4 * (1 + 32 * 2 + 256 * 4 + 2048 * 4)},
        {"hostNetArea(32, 3)", [](RoomdatRecord& r) -> R4& { return r.hostNetArea(32, 3); }, 1297532 + 128 * 3 + 4 * 32},
        {"sectionAreaSum(1, 0)", [](RoomdatRecord& r) -> R4& { return r.sectionAreaSum(1, 0); }, 1298044 + 4 * 1},
        {"sectionAreaSum(32, 4)", [](RoomdatRecord& r) -> R4& { return r.sectionAreaSum(32, 4); }, 1298044 + 128 * 4 + 4 * 32},
        {"ROOMAR(32, 26, 64)", [](RoomdatRecord& r) -> R4& { return r.ROOMAR(32, 26, 64); }, 1511680 - 4},
        {"ROOMLD(3, 1, 2, 4)", [](RoomdatRecord& r) -> R4& { return r.ROOMLD(3, 1, 2, 4); }, 1756160 + 4 * 3 + 1024 * 4 + 256 * 2},
        {"ROOMLD(3, 2, 2, 4)", [](RoomdatRecord& r) -> R4& { return r.ROOMLD(3, 2, 2, 4); }, 1756288 + 4 * 3 + 1024 * 4 + 256 * 2},
        {"FNDHG(3)", [](RoomdatRecord& r) -> R4& { return r.FNDHG(3); }, 1954036 + 4 * 3 + 12 * 2},
        {"ROOMFG(32)", [](RoomdatRecord& r) -> R4& { return r.ROOMFG(32); }, 1955620 + 4 * 31},
        {"TBIN(31)", [](RoomdatRecord& r) -> R4& { return r.TBIN(31); }, 1957356 + 4 * 31},
        {"QHBIN(31)", [](RoomdatRecord& r) -> R4& { return r.QHBIN(31); }, 1957756 + 4 * 31},
        {"QVBIN(31)", [](RoomdatRecord& r) -> R4& { return r.QVBIN(31); }, 1958556 + 4 * 31},
        {"TDUCTM(12, 2)", [](RoomdatRecord& r) -> R4& { return r.TDUCTM(12, 2); }, 1960200 + 4 * (11 + 12 * 1)},
        {"QAIRBN(31)", [](RoomdatRecord& r) -> R4& { return r.QAIRBN(31); }, 1961196 + 4 * 31},
        {"QINFBN(31)", [](RoomdatRecord& r) -> R4& { return r.QINFBN(31); }, 1961796 + 4 * 31},
        {"WSHADE(8, 64, 12)", [](RoomdatRecord& r) -> R4& { return r.WSHADE(8, 64, 12); }, 1986576 - 4},
        {"TINBIN(31)", [](RoomdatRecord& r) -> R4& { return r.TINBIN(31); }, 1986572 + 4 * 31},
        {"OPNWAL(3, 181)", [](RoomdatRecord& r) -> R4& { return r.OPNWAL(3, 181); }, 1986516 + 4 * (3 + 64 * 181)},
        {"OPNPNY(64, 180)", [](RoomdatRecord& r) -> R4& { return r.OPNPNY(64, 180); }, 2171096 - 4},
        {"SupCal(2, 1)", [](RoomdatRecord& r) -> R4& { return r.SupCal(2, 1); }, 2172124},
        {"SupCal(2, 2)", [](RoomdatRecord& r) -> R4& { return r.SupCal(2, 2); }, 2172156},
        {"SUPQM(12, 2)", [](RoomdatRecord& r) -> R4& { return r.SUPQM(12, 2); }, 2172232 + 4 * 11},
        {"FCOLD(12)", [](RoomdatRecord& r) -> R4& { return r.FCOLD(12); }, 2173008 + 4 * 11},
        {"PLRBIN(31)", [](RoomdatRecord& r) -> R4& { return r.PLRBIN(31); }, 2173500 + 4 * 31},
        {"QLBIN1(31)", [](RoomdatRecord& r) -> R4& { return r.QLBIN1(31); }, 2177796 + 4 * 31},
        {"FHLmon(2, 24, 12)", [](RoomdatRecord& r) -> R4& { return r.FHLmon(2, 24, 12); }, 2177128 + 4 * 1 + 32 * 24 + 768 * 12},
        {"QXBIN(31)", [](RoomdatRecord& r) -> R4& { return r.QXBIN(31); }, 2187268 + 4 * 31},
    };
    // ROOMWT and ROOMWS interleave in one table: for equal indices ROOMWS lies four blocks of 256
    // words, or 4096 bytes, further on. ROOMLD's second index likewise moves by 32 words, from
    // 1756160 to 1756288.
    expectFieldsAt(reals);

    // The negative base only cancels the indices that start at 1: NROOMC(1, 1) would be -132 + 128
    // + 4 = 0. NROOMC(32, 26) is at 3324 and ends at 3328, which is where windowCount starts, 32 *
    // 8 * 64 * 4 = 65536 bytes before its end at 68864.
    const FieldAt<RoomdatRecord, I4> integers[] = {
        {"NROOMC(32, 26)", [](RoomdatRecord& r) -> I4& { return r.NROOMC(32, 26); }, -132 + 128 * 26 + 4 * 32},
        {"windowCount(32, 8, 64)", [](RoomdatRecord& r) -> I4& { return r.windowCount(32, 8, 64); }, 68864 - 4},
        {"ROOMIA(32, 18, 3, 64)", [](RoomdatRecord& r) -> I4& { return r.ROOMIA(32, 18, 3, 64); }, 511232 - 4},
        {"ROOMFD(1)", [](RoomdatRecord& r) -> I4& { return r.ROOMFD(1); }, 1956452},
        {"LDBIN(31)", [](RoomdatRecord& r) -> I4& { return r.LDBIN(31); }, 1958356 + 4 * 31},
        {"OPNCNT(1, 64)", [](RoomdatRecord& r) -> I4& { return r.OPNCNT(1, 64); }, 2171096 + 12 * 63},
        {"WTILTF(8, 64)", [](RoomdatRecord& r) -> I4& { return r.WTILTF(8, 64); }, 2175752 - 4},
    };
    expectFieldsAt(integers);
}

TEST(RoomdatRecord, CalculationWordsShareTheOpeningWidthList) {
    // The twelve words of AZGNCM run from 1958832 to 1958879, and AZUACL and AZGNCL take the two
    // words after them. A longer AZGNCM would overwrite both.
    const FieldAt<RoomdatRecord, R4> shared[] = {
        {"QSUN2(12)", [](RoomdatRecord& r) -> R4& { return r.QSUN2(12); }, 1958760 + 4 * 11},
        {"AZGNCM(1)", [](RoomdatRecord& r) -> R4& { return r.AZGNCM(1); }, 1958832},
        {"AZGNCM(12)", [](RoomdatRecord& r) -> R4& { return r.AZGNCM(12); }, 1958832 + 4 * 11},
        {"AZUACL", [](RoomdatRecord& r) -> R4& { return r.AZUACL(); }, 1958880},
        {"AZGNCL", [](RoomdatRecord& r) -> R4& { return r.AZGNCL(); }, 1958884},
    };
    expectFieldsAt(shared);
}

TEST(RoomdatcRecord, RoomTextsLandOnTheirElementPositions) {
    const FieldAt<RoomdatcRecord, Chars<32>> names[] = {
        {"ROOMNM(32)", [](RoomdatcRecord& r) -> Chars<32>& { return r.ROOMNM(32); }, 32 * 31},
    };
    expectFieldsAt(names);

    // Names of 32 characters fill the first 1024 bytes, so ROOMAD starts there. Its strides are 32
    // and 32 * 9 = 288 entries of three characters: ROOMAD(2, 9, 3) is entry 1 + 256 + 576 = 833,
    // at 1024 + 2499 = 3523.
    const FieldAt<RoomdatcRecord, Chars<3>> addresses[] = {
        {"ROOMAD(2, 9, 3)", [](RoomdatcRecord& r) -> Chars<3>& { return r.ROOMAD(2, 9, 3); }, 1024 + 3 * (1 + 32 * 8 + 288 * 2)},
        {"mainWallCodes(32, 64)", [](RoomdatcRecord& r) -> Chars<3>& { return r.mainWallCodes(32, 64); }, 242688 - 3},
    };
    expectFieldsAt(addresses);

    const FieldAt<RoomdatcRecord, Chars<6>> windowCodes[] = {
        {"ROOMWC(32, 8, 64)", [](RoomdatcRecord& r) -> Chars<6>& { return r.ROOMWC(32, 8, 64); }, 154624 - 6},
    };
    expectFieldsAt(windowCodes);

    // roomCodes takes over at the byte where ROOMWC ends, 154624. With four codes a room the third
    // index moves by 128 entries.
    const FieldAt<RoomdatcRecord, Chars<10>> codes[] = {
        {"roomCodes(2, 3, 4)", [](RoomdatcRecord& r) -> Chars<10>& { return r.roomCodes(2, 3, 4); }, 154624 + 10 * (1 + 32 * 2 + 128 * 3)},
    };
    expectFieldsAt(codes);

    // The house file reads the texts as (r, t, k, c) and (r, g, k, c) tables.
    const FieldAt<RoomdatcRecord, Chars<16>> texts[] = {
        {"entryText(2, 3, 2, 5)", [](RoomdatcRecord& r) -> Chars<16>& { return r.entryText(2, 3, 2, 5); },
         242688 + 16 * (1 + 32 * 2 + 128 * 1 + 256 * 4)},
        {"windowText(2, 3, 2, 5)", [](RoomdatcRecord& r) -> Chars<16>& { return r.windowText(2, 3, 2, 5); },
         504832 + 16 * (1 + 32 * 2 + 256 * 1 + 512 * 4)},
        {"windowText(32, 8, 2, 64)", [](RoomdatcRecord& r) -> Chars<16>& { return r.windowText(32, 8, 2, 64); }, 1029120 - 16},
    };
    // Both tables hold 16 characters an entry but differ in the second extent, 4 against 8, so the
    // third index moves by 128 entries in entryText and by 256 in windowText.
    expectFieldsAt(texts);
}

}  // namespace
}  // namespace ovt

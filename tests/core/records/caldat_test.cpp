/*
 * Checks where the fields of the calculation record and its character companion sit, using tables
 * that pair an accessor with an expected byte offset. Each row holds a label for messages, a
 * captureless lambda that returns a reference into the record it is given, and the offset;
 * expectFieldsAt takes the whole table. The lambdas spell out their reference return type because
 * a plain lambda would return a copy, which has no position in the record. A second test repeats
 * the scheme for alternative names that reach storage also known by another name.
 */
#include "core/records/caldat.h"

#include <gtest/gtest.h>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::FieldAt;
using testing::expectFieldsAt;

// Several bases are lowered so that one-based subscripts can be added unchanged: CMPMON(5, 27) is
// 13604 + 4 * (5 + 12 * 27) = 14920, while its first element is at 13656, right after WINCOV(8).
// ARENT's second subscript starts at 0, and that column is RSITYP, so ARENT(5, 1) is one 104-byte
// column further on, at 328. MONACH and MONAC2 alternate word by word, which is why both step by 8
// bytes from bases 4 apart.
TEST(CaldatRecord, ComponentTablesLandOnTheirElementPositions) {
    const FieldAt<CaldatRecord, R4> reals[] = {
        {"ARNET(26)", [](CaldatRecord& r) -> R4& { return r.ARNET(26); }, 4 * 25},
        {"RSITYP(3)", [](CaldatRecord& r) -> R4& { return r.RSITYP(3); }, 208 + 4 * (3 - 1)},
        {"ARENT(5, 1)", [](CaldatRecord& r) -> R4& { return r.ARENT(5, 1); }, 208 + 4 * ((5 - 1) + 26 * 1)},
        {"ARENT(26, 64)", [](CaldatRecord& r) -> R4& { return r.ARENT(26, 64); }, 208 + 4 * ((26 - 1) + 26 * 64)},
        {"ELANET(4, 64)", [](CaldatRecord& r) -> R4& { return r.ELANET(4, 64); }, 6860 + 4 * (4 + 26 * 64)},
        {"WINCOV(8)", [](CaldatRecord& r) -> R4& { return r.WINCOV(8); }, 13624 + 4 * 7},
        {"CMPMON(5, 27)", [](CaldatRecord& r) -> R4& { return r.CMPMON(5, 27); }, 13604 + 4 * (5 + 12 * 27)},
        {"CMPANN(27)", [](CaldatRecord& r) -> R4& { return r.CMPANN(27); }, 14948 + 4 * 27},
        {"QSUN3(2)", [](CaldatRecord& r) -> R4& { return r.QSUN3(2); }, 15296 + 12 * 2},
        {"QINTCM(2)", [](CaldatRecord& r) -> R4& { return r.QINTCM(2); }, 15436 + 8 * 2},
        {"TCRAWLM(12)", [](CaldatRecord& r) -> R4& { return r.TCRAWLM(12); }, 15536 + 4 * 12},
        {"YUCON(2, 12)", [](CaldatRecord& r) -> R4& { return r.YUCON(2, 12); }, 15828 + 4 * (1 + 2 * 11)},
        {"UWVAL(5, 32)", [](CaldatRecord& r) -> R4& { return r.UWVAL(5, 32); }, 15924 + 4 * (4 + 5 * 31)},
        {"ARNETH(3, 2)", [](CaldatRecord& r) -> R4& { return r.ARNETH(3, 2); }, 16698 + 4 * (3 + 6 * 2)},
        {"ARNETH(6, 64)", [](CaldatRecord& r) -> R4& { return r.ARNETH(6, 64); }, 16698 + 4 * (6 + 6 * 64)},
        {"QGNCM2(3)", [](CaldatRecord& r) -> R4& { return r.QGNCM2(3); }, 18258 + 8 * 3},
        {"AUXADD(1, 13)", [](CaldatRecord& r) -> R4& { return r.AUXADD(1, 13); }, 18358},
        {"AUXADD(2, 13)", [](CaldatRecord& r) -> R4& { return r.AUXADD(2, 13); }, 18362},
        {"MONACH(13)", [](CaldatRecord& r) -> R4& { return r.MONACH(13); }, 18366 + 8 * 12},
        {"MONAC2(13)", [](CaldatRecord& r) -> R4& { return r.MONAC2(13); }, 18370 + 8 * 12},
        {"ANNBAL(4)", [](CaldatRecord& r) -> R4& { return r.ANNBAL(4); }, 18486},
    };
    expectFieldsAt(reals);

    // The element type is a template argument, so the two-byte fields need a table of their own.
    // UWTYP(32) ends at 16628, where UWNUM takes two bytes; the reals after it, such as ARNETH(3,
    // 2) at 16758, are therefore not on four-byte boundaries, and padding added to the record
    // would move them.
    const FieldAt<CaldatRecord, I2> integers[] = {
        {"UWTYP(32)", [](CaldatRecord& r) -> I2& { return r.UWTYP(32); }, 16564 + 2 * 31},
        {"UWNUM", [](CaldatRecord& r) -> I2& { return r.UWNUM; }, 16628},
        {"BSMTFL", [](CaldatRecord& r) -> I2& { return r.BSMTFL; }, 18518},
    };
    expectFieldsAt(integers);
}

TEST(CaldatRecord, OtherNamesReadTheSameWords) {
    // Different subscripts can reach one word. CmpA(5, 1) and SectArea(5, 1) both give 328, the
    // offset of ARENT(5, 1). componentTable counts 104-byte columns from the start of the record,
    // so its column 3 is CmpA column 0, and componentTable(5, 67) is 16 + 104 * 66 = 6880, which
    // is ARENT(5, 64). HTLOSS(27) and annualLossSum both name CMPANN(27) at 15056.
    const FieldAt<CaldatRecord, R4> aliases[] = {
        {"CmpP(7)", [](CaldatRecord& r) -> R4& { return r.CmpP(7); }, 104 + 4 * 6},
        {"CmpA(3, 0)", [](CaldatRecord& r) -> R4& { return r.CmpA(3, 0); }, 208 + 4 * 2},
        {"CmpA(5, 1)", [](CaldatRecord& r) -> R4& { return r.CmpA(5, 1); }, 224 + 104 * 1},
        {"RSIEFF(3)", [](CaldatRecord& r) -> R4& { return r.RSIEFF(3); }, 208 + 4 * 2},
        {"SectArea(5, 1)", [](CaldatRecord& r) -> R4& { return r.SectArea(5, 1); }, 204 + 4 * (26 * 1 + 5)},
        {"SectRSI(18, 2)", [](CaldatRecord& r) -> R4& { return r.SectRSI(18, 2); }, 6964 + 4 * 18 + 104 * 1},
        {"componentTable(7, 1)", [](CaldatRecord& r) -> R4& { return r.componentTable(7, 1); }, 4 * 6},
        {"componentTable(7, 2)", [](CaldatRecord& r) -> R4& { return r.componentTable(7, 2); }, 4 * 6 + 104},
        {"componentTable(7, 3)", [](CaldatRecord& r) -> R4& { return r.componentTable(7, 3); }, 4 * 6 + 208},
        {"componentTable(5, 67)", [](CaldatRecord& r) -> R4& { return r.componentTable(5, 67); }, 4 * 4 + 104 * 66},
        {"RSHUT(8)", [](CaldatRecord& r) -> R4& { return r.RSHUT(8); }, 13624 + 4 * 7},
        {"QCOMPM(12, 1)", [](CaldatRecord& r) -> R4& { return r.QCOMPM(12, 1); }, 13604 + 4 * (12 * 1 + 12)},
        {"QCOMP(3)", [](CaldatRecord& r) -> R4& { return r.QCOMP(3); }, 14952 + 4 * 2},
        {"HTLOSS(27)", [](CaldatRecord& r) -> R4& { return r.HTLOSS(27); }, 15056},
        {"annualLossSum", [](CaldatRecord& r) -> R4& { return r.annualLossSum(); }, 15056},
        {"UAWIN(1)", [](CaldatRecord& r) -> R4& { return r.UAWIN(1); }, 15252},
        {"TotSG(1)", [](CaldatRecord& r) -> R4& { return r.TotSG(1); }, 15588},
        {"DTSOLW(1)", [](CaldatRecord& r) -> R4& { return r.DTSOLW(1); }, 15636},
        {"DSGNHL", [](CaldatRecord& r) -> R4& { return r.DSGNHL(); }, 18470},
        {"MASSCAP", [](CaldatRecord& r) -> R4& { return r.MASSCAP(); }, 18498},
    };
    expectFieldsAt(aliases);
}

// UWCOD(32) is preceded by 31 codes of six bytes with no terminators, so it starts at byte 186.
TEST(CaldatcRecord, UserWindowCodesAreSixCharactersEach) {
    const FieldAt<CaldatcRecord, Chars<6>> texts[] = {
        {"UWCOD(32)", [](CaldatcRecord& r) -> Chars<6>& { return r.UWCOD(32); }, 6 * 31},
    };
    expectFieldsAt(texts);
}

}  // namespace
}  // namespace ovt

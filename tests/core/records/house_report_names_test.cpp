// The names the house report gives to words of the shared records land on
// the bytes of the fields they stand for.
#include <gtest/gtest.h>

#include <cstring>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/retscr.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::FieldAt;
using testing::expectFieldsAt;

// AUXUN() returns a reference into the record, so writing through the report's name changes the
// stored field. The lambda receives its record as an argument, so the row itself holds none. Its
// return type has to match the row's element type, since an accessor giving a different field type
// would not bind to I4&.
TEST(HouseReportNames, DeviceSecondUnitIsTheWordAtByte32) {
    const FieldAt<DeviceRecord, I4> words[] = {
        {"AUXUN", [](DeviceRecord& r) -> I4& { return r.AUXUN(); }, 32},
    };
    expectFieldsAt(words);
}

TEST(HouseReportNames, HouseNumbers) {
    // The fields are packed, so reals need not start on a multiple of four: RAWV04 at 47254 and
    // HTGEFF at 47310 both leave a remainder of 2. Reach them through the accessors or by copying
    // bytes, not through a plain float pointer.
    const FieldAt<RawdatRecord, R4> reals[] = {
        {"RFSLOP(64)", [](RawdatRecord& r) -> R4& { return r.RFSLOP(64); }, 8448 + 4 * 63},
        {"AtcVal(1)", [](RawdatRecord& r) -> R4& { return r.AtcVal(1); }, 34560},
        {"AtcVal(9)", [](RawdatRecord& r) -> R4& { return r.AtcVal(9); }, 34560 + 4 * 8},
        {"RAWV04", [](RawdatRecord& r) -> R4& { return r.RAWV04(); }, 47254},
        {"BASLOD", [](RawdatRecord& r) -> R4& { return r.BASLOD(); }, 47274},
        {"EXTUSE", [](RawdatRecord& r) -> R4& { return r.EXTUSE(); }, 47306},
        {"RAWV11", [](RawdatRecord& r) -> R4& { return r.RAWV11(); }, 47270},
        {"HSEQ62", [](RawdatRecord& r) -> R4& { return r.HSEQ62(); }, 47286},
        {"RAWV06", [](RawdatRecord& r) -> R4& { return r.RAWV06(); }, 47302},
        {"HTGEFF", [](RawdatRecord& r) -> R4& { return r.HTGEFF(); }, 47310},
        {"RAWV07(1)", [](RawdatRecord& r) -> R4& { return r.RAWV07(1); }, 47322},
        {"RAWV07(2)", [](RawdatRecord& r) -> R4& { return r.RAWV07(2); }, 47326},
        {"RAWV07(4)", [](RawdatRecord& r) -> R4& { return r.RAWV07(4); }, 47334},
    };
    expectFieldsAt(reals);
    // AtcCnt, AtcSel and RAWV12 form one unbroken run of two-byte integers: two from 47226, four
    // from 47230, then RAWV12 at 47238. An index one too high in AtcCnt would land on AtcSel(1).
    const FieldAt<RawdatRecord, I2> integers[] = {
        {"PonyFnd(64)", [](RawdatRecord& r) -> I2& { return r.PonyFnd(64); }, 38874 + 2 * 63},
        {"AtcCnt(1)", [](RawdatRecord& r) -> I2& { return r.AtcCnt(1); }, 47226},
        {"AtcCnt(2)", [](RawdatRecord& r) -> I2& { return r.AtcCnt(2); }, 47228},
        {"AtcSel(1)", [](RawdatRecord& r) -> I2& { return r.AtcSel(1); }, 47230},
        {"AtcSel(4)", [](RawdatRecord& r) -> I2& { return r.AtcSel(4); }, 47236},
        {"RAWV12", [](RawdatRecord& r) -> I2& { return r.RAWV12(); }, 47238},
        {"NumComp(26)", [](RawdatRecord& r) -> I2& { return r.NumComp(26); }, 47338 + 2 * 25},
    };
    expectFieldsAt(integers);
}

// The name tables touch. Components take 64 entries of 256 bytes from 19124 to 35508, and windows
// take as many again up to 51892, where LntName starts. LntName is split the other way, with a run
// of 64 names for each second index, so its second run starts at 51892 + 64 * 16 = 52916.
TEST(HouseReportNames, HouseTexts) {
    // A component entry holds 16 texts of 16 characters, labels from the first and code names from
    // the ninth. The first subscript is translated, not used directly: 14 and 15 go to the fifth
    // and sixth places, right after 4. So componentCodeName(15, 64) is at 19124 + 16 * (8 + 5) +
    // 256 * 63.
    const FieldAt<RawchrRecord, Chars<16>> names[] = {
        {"componentLabel(4, 2)", [](RawchrRecord& r) -> Chars<16>& { return r.componentLabel(4, 2); },
         19124 + 16 * 3 + 256},
        {"componentLabel(14, 1)", [](RawchrRecord& r) -> Chars<16>& { return r.componentLabel(14, 1); }, 19124 + 16 * 4},
        {"componentLabel(15, 1)", [](RawchrRecord& r) -> Chars<16>& { return r.componentLabel(15, 1); }, 19124 + 16 * 5},
        {"componentCodeName(1, 1)", [](RawchrRecord& r) -> Chars<16>& { return r.componentCodeName(1, 1); },
         19124 + 16 * 8},
        {"componentCodeName(15, 64)", [](RawchrRecord& r) -> Chars<16>& { return r.componentCodeName(15, 64); },
         19124 + 16 * 13 + 256 * 63},
        {"windowLabel(8, 1)", [](RawchrRecord& r) -> Chars<16>& { return r.windowLabel(8, 1); }, 35508 + 16 * 7},
        {"windowCodeName(1, 2)", [](RawchrRecord& r) -> Chars<16>& { return r.windowCodeName(1, 2); },
         35508 + 16 * 8 + 256},
        {"LntName(3, 1)", [](RawchrRecord& r) -> Chars<16>& { return r.LntName(3, 1); }, 51892 + 16 * 2},
        {"LntName(3, 2)", [](RawchrRecord& r) -> Chars<16>& { return r.LntName(3, 2); }, 52916 + 16 * 2},
    };
    expectFieldsAt(names);
    // The second index steps by 9 bytes, a group of three codes, so LntRef(3, 2) is at 17912 + 6 +
    // 9 = 17927. LntName steps by 1024 bytes for its second index, so the offset arithmetic of one
    // does not carry over to the other.
    const FieldAt<RawchrRecord, Chars<3>> references[] = {
        {"LntRef(1, 2)", [](RawchrRecord& r) -> Chars<3>& { return r.LntRef(1, 2); }, 17912 + 9},
        {"LntRef(3, 2)", [](RawchrRecord& r) -> Chars<3>& { return r.LntRef(3, 2); }, 17912 + 6 + 9},
    };
    expectFieldsAt(references);
    const FieldAt<RawchrRecord, Chars<10>> labels[] = {
        {"RPTLBL", [](RawchrRecord& r) -> Chars<10>& { return r.RPTLBL(); }, 560},
    };
    expectFieldsAt(labels);
    // VOLLT1 and VOLLT2 give single characters, not Chars fields, so they are written here and the
    // raw bytes read back. The two letters differ so that the check fails if both names reach the
    // same byte.
    RawchrRecord record{};
    record.VOLLT1() = 'C';
    record.VOLLT2() = 'U';
    EXPECT_EQ(testing::textAt(record, 54583, 1), "C");
    EXPECT_EQ(testing::textAt(record, 54587, 1), "U");
}

TEST(HouseReportNames, FoundationTexts) {
    // The lambdas spell the 2 out while the expected bytes use f, so both have to change together.
    const std::size_t f = 2;  // the second foundation, one entry into each table
    // The tables are spaced for 24 foundations: the 16-character names start 24 * 16 = 384 bytes
    // apart, at 2424, 2808, 3192 and so on. Index 1 would land on the start of a table whatever
    // its entry size, so index 2 is the smallest one that shows the stride.
    const FieldAt<Bsmt96cRecord, Chars<16>> names[] = {
        {"FndName", [](Bsmt96cRecord& r) -> Chars<16>& { return r.FndName(2); }, 2424 + 16 * (f - 1)},
        {"FndWallNm", [](Bsmt96cRecord& r) -> Chars<16>& { return r.FndWallNm(2); }, 2808 + 16 * (f - 1)},
        {"FndCfgNm", [](Bsmt96cRecord& r) -> Chars<16>& { return r.FndCfgNm(2); }, 3192 + 16 * (f - 1)},
        {"FndFlrNm", [](Bsmt96cRecord& r) -> Chars<16>& { return r.FndFlrNm(2); }, 3576 + 16 * (f - 1)},
        {"FndLntNm", [](Bsmt96cRecord& r) -> Chars<16>& { return r.FndLntNm(2); }, 3960 + 16 * (f - 1)},
    };
    expectFieldsAt(names);
    const FieldAt<Bsmt96cRecord, Chars<10>> codes[] = {
        {"FndCrwCode", [](Bsmt96cRecord& r) -> Chars<10>& { return r.FndCrwCode(2); }, 1944 + 10 * (f - 1)},
        {"FndFlrCode", [](Bsmt96cRecord& r) -> Chars<10>& { return r.FndFlrCode(2); }, 2184 + 10 * (f - 1)},
    };
    expectFieldsAt(codes);
    // The first notes of all foundations come before the second notes, so FndNote2 is 24 * 30 =
    // 720 bytes after FndNote1, not 30. For foundation 2 the pair is at 534 and 1254.
    const FieldAt<Bsmt96cRecord, Chars<30>> notes[] = {
        {"FndNote1", [](Bsmt96cRecord& r) -> Chars<30>& { return r.FndNote1(2); }, 504 + 30 * (f - 1)},
        {"FndNote2", [](Bsmt96cRecord& r) -> Chars<30>& { return r.FndNote2(2); }, 504 + 720 + 30 * (f - 1)},
    };
    expectFieldsAt(notes);
    const FieldAt<Bsmt96cRecord, Chars<2>> options[] = {
        {"FndOptCh", [](Bsmt96cRecord& r) -> Chars<2>& { return r.FndOptCh(2); }, 48 + 2 * (f - 1)},
    };
    expectFieldsAt(options);
    const FieldAt<Bsmt96cRecord, Chars<3>> lintels[] = {
        {"FndLntCode", [](Bsmt96cRecord& r) -> Chars<3>& { return r.FndLntCode(2); }, 144 + 3 * (f - 1)},
    };
    expectFieldsAt(lintels);
    // The code tables leave no gaps: 24 lintel codes of 3 characters run from 144 to 216, 24
    // configuration codes of 5 up to 336, and 24 wall codes of 7 up to 504, where the notes begin.
    // Changing one text length shifts the tables behind it.
    const FieldAt<Bsmt96cRecord, Chars<5>> configurations[] = {
        {"FndCfgCode", [](Bsmt96cRecord& r) -> Chars<5>& { return r.FndCfgCode(2); }, 216 + 5 * (f - 1)},
    };
    expectFieldsAt(configurations);
    const FieldAt<Bsmt96cRecord, Chars<7>> walls[] = {
        {"FndBsmCode", [](Bsmt96cRecord& r) -> Chars<7>& { return r.FndBsmCode(2); }, 336 + 7 * (f - 1)},
    };
    expectFieldsAt(walls);
}

TEST(HouseReportNames, UserCodesAndLintels) {
    const FieldAt<Codat1Record, I4> counts[] = {
        {"LNumCds", [](Codat1Record& r) -> I4& { return r.LNumCds(); }, 16840},
    };
    expectFieldsAt(counts);
    // The third name is two entries of 30 characters into the table, at 5180. An index above 1 is
    // needed for the entry size to matter.
    const FieldAt<Codat2Record, Chars<30>> names[] = {
        {"UDCNAM(3)", [](Codat2Record& r) -> Chars<30>& { return r.UDCNAM(3); }, 5120 + 30 * 2},
    };
    expectFieldsAt(names);
}

TEST(HouseReportNames, CalculationResults) {
    // The first index of ZONAUX runs fastest, so its values lie in pairs of 8 bytes: ZONAUX(1, 13)
    // is at 18366 + 96 = 18462 and ZONAUX(2, 13) is the next real, at 18466. The second row puts
    // that extra 4 into its base, 18370.
    const FieldAt<CaldatRecord, R4> reals[] = {
        {"ZTMP(1)", [](CaldatRecord& r) -> R4& { return r.ZTMP(1); }, 15540},
        {"ZTMP(12)", [](CaldatRecord& r) -> R4& { return r.ZTMP(12); }, 15540 + 4 * 11},
        {"ZONAUX(1, 13)", [](CaldatRecord& r) -> R4& { return r.ZONAUX(1, 13); }, 18366 + 8 * 12},
        {"ZONAUX(2, 13)", [](CaldatRecord& r) -> R4& { return r.ZONAUX(2, 13); }, 18370 + 8 * 12},
    };
    expectFieldsAt(reals);
    const FieldAt<CaldatRecord, I2> flags[] = {
        {"ZONFLG", [](CaldatRecord& r) -> I2& { return r.ZONFLG(); }, 18518},
    };
    expectFieldsAt(flags);
}

TEST(HouseReportNames, SummaryWindowTableAndResistances) {
    // The window table: area and resistance planes of (3, 9, 2), then the
    // loss by zone and row (3, 9) whose row 9 is the doors'.
    const std::size_t areas = offsetof(Summr1Record, WSUM);
    // Taking the starts from offsetof ties the rows to the fields themselves: they check the place
    // inside WSUM, QWINORI and BldAss and keep holding if one of these fields moves within the
    // record.
    const std::size_t losses = offsetof(Summr1Record, QWINORI);
    const std::size_t resistances = offsetof(Summr1Record, BldAss);
    // WinR(2, 9) skips a whole area plane of 3 * 9 = 27 reals, so it lies 108 bytes after WinA(2,
    // 9), 208 bytes into WSUM. The planes of CodRsi hold 2 * 18 = 36 reals, which puts (2, 18, 3)
    // at 4 * (1 + 34 + 72) = 428 bytes into BldAss.
    const FieldAt<Summr1Record, R4> reals[] = {
        {"WinA(2, 9)", [](Summr1Record& r) -> R4& { return r.WinA(2, 9); }, areas + 4 * (1 + 3 * 8)},
        {"WinR(2, 9)", [](Summr1Record& r) -> R4& { return r.WinR(2, 9); }, areas + 4 * 27 + 4 * (1 + 3 * 8)},
        {"WINHL(3, 8)", [](Summr1Record& r) -> R4& { return r.WINHL(3, 8); }, losses + 4 * (2 + 3 * 7)},
        {"DORHL(2)", [](Summr1Record& r) -> R4& { return r.DORHL(2); }, losses + 4 * (1 + 3 * 8)},
        {"CodRsi(2, 18, 3)", [](Summr1Record& r) -> R4& { return r.CodRsi(2, 18, 3); },
         resistances + 4 * (1 + 2 * 17 + 36 * 2)},
    };
    expectFieldsAt(reals);
}

TEST(HouseReportNames, VentilationHeatingAndCoolingSeries) {
    // A series is 13 reals, 52 bytes, with its last element 48 bytes in. HRVMON, HRVV13 and HRVV14
    // are three such series end to end from the start of HRVEFM, so HRVV14(13) is 104 + 48 = 152
    // bytes in.
    const FieldAt<HrvdatRecord, R4> ventilation[] = {
        {"HRVMON(13)", [](HrvdatRecord& r) -> R4& { return r.HRVMON(13); }, offsetof(HrvdatRecord, HRVEFM) + 48},
        {"HRVV13(13)", [](HrvdatRecord& r) -> R4& { return r.HRVV13(13); }, offsetof(HrvdatRecord, HRVEFM) + 52 + 48},
        {"HRVV14(13)", [](HrvdatRecord& r) -> R4& { return r.HRVV14(13); }, offsetof(HrvdatRecord, HRVEFM) + 104 + 48},
    };
    expectFieldsAt(ventilation);
    // HPMON treats neighbouring arrays as columns of 13. The sixth column starts at 260 on HTLODM,
    // which has 12 values, so HPMON(12, 6) is its last one and HPMON(13, 6), at 308, is the first
    // word of TCAPM. Writing a thirteenth value there changes TCAPM(1).
    const FieldAt<HeatpmRecord, R4> heating[] = {
        {"HPMON(13, 1)", [](HeatpmRecord& r) -> R4& { return r.HPMON(13, 1); }, 48},
        {"HPMON(13, 3)", [](HeatpmRecord& r) -> R4& { return r.HPMON(13, 3); }, 52 * 2 + 48},
        {"HPMON(13, 5)", [](HeatpmRecord& r) -> R4& { return r.HPMON(13, 5); }, 52 * 4 + 48},
        {"HPMON(12, 6)", [](HeatpmRecord& r) -> R4& { return r.HPMON(12, 6); }, 52 * 5 + 44},
        {"HPMON(13, 6)", [](HeatpmRecord& r) -> R4& { return r.HPMON(13, 6); }, 52 * 5 + 48},
    };
    expectFieldsAt(heating);
    const std::size_t series = offsetof(CoolcmRecord, CLETOT);
    // acPerformance lays its 13-value series end to end from CLETOT, so column 8 begins 7 * 52 =
    // 364 bytes in.
    const FieldAt<CoolcmRecord, R4> cooling[] = {
        {"CLMV01", [](CoolcmRecord& r) -> R4& { return r.CLMV01(); }, offsetof(CoolcmRecord, COOLCAP)},
        {"acPerformance(13, 1)", [](CoolcmRecord& r) -> R4& { return r.acPerformance(13, 1); }, series + 48},
        {"acPerformance(13, 2)", [](CoolcmRecord& r) -> R4& { return r.acPerformance(13, 2); }, series + 52 + 48},
        {"acPerformance(1, 8)", [](CoolcmRecord& r) -> R4& { return r.acPerformance(1, 8); }, series + 52 * 7},
    };
    expectFieldsAt(cooling);
    // Byte 5024 is also where the fuel record keeps FCVALID, so setting FCDone() sets that field
    // too.
    const FieldAt<Fuelc01Record, I2> costs[] = {
        {"FCDone", [](Fuelc01Record& r) -> I2& { return r.FCDone(); }, 5024},
    };
    expectFieldsAt(costs);
}

// The systems section and the room listings: each name lands on the byte
// of the field the calculation or the house file fills for it.
TEST(HouseReportNames, SystemsHouseWords) {
    // RADI2 and RADCNT share rows of four two-byte words: RADI2 uses the first two, and RADCNT(1,
    // 1) is the third, at 36644. SUPI2 has two words per row, and its second index is not reduced
    // by one, so a row 0 comes first. That puts SUPI2(1, 1) at 36724 and SUPI2(2, 7) at 36720 + 2
    // * 15 = 36750.
    const FieldAt<RawdatRecord, I2> integers[] = {
        {"HTFUEL", [](RawdatRecord& r) -> I2& { return r.HTFUEL(); }, 47398},
        {"NDHWS", [](RawdatRecord& r) -> I2& { return r.NDHWS(); }, 47400},
        {"PDHWS", [](RawdatRecord& r) -> I2& { return r.PDHWS(); }, 47402},
        {"SDHWS", [](RawdatRecord& r) -> I2& { return r.SDHWS(); }, 47404},
        {"EXHCNT(1)", [](RawdatRecord& r) -> I2& { return r.EXHCNT(1); }, 47406},
        {"EXHCNT(6)", [](RawdatRecord& r) -> I2& { return r.EXHCNT(6); }, 47416},
        {"RAWV01(1)", [](RawdatRecord& r) -> I2& { return r.RAWV01(1); }, 35128},
        {"RAWV01(4)", [](RawdatRecord& r) -> I2& { return r.RAWV01(4); }, 35134},
        {"DHWTYP(2)", [](RawdatRecord& r) -> I2& { return r.DHWTYP(2); }, 39276},
        {"RAWV03(1)", [](RawdatRecord& r) -> I2& { return r.RAWV03(1); }, 39282},
        {"RAWV03(3)", [](RawdatRecord& r) -> I2& { return r.RAWV03(3); }, 39286},
        {"SUPI2(1, 1)", [](RawdatRecord& r) -> I2& { return r.SUPI2(1, 1); }, 36720 + 2 * 2},
        {"SUPI2(2, 7)", [](RawdatRecord& r) -> I2& { return r.SUPI2(2, 7); }, 36720 + 2 * (1 + 2 * 7)},
        {"RADI2(2, 10)", [](RawdatRecord& r) -> I2& { return r.RADI2(2, 10); }, 36640 + 2 * (1 + 4 * 9)},
        {"RADCNT(1, 1)", [](RawdatRecord& r) -> I2& { return r.RADCNT(1, 1); }, 36640 + 2 * 2},
    };
    expectFieldsAt(integers);
    const FieldAt<RawdatRecord, R4> reals[] = {
        {"RAWV02(1)", [](RawdatRecord& r) -> R4& { return r.RAWV02(1); }, 35144},
        {"RAWV02(8)", [](RawdatRecord& r) -> R4& { return r.RAWV02(8); }, 35144 + 28},
        {"RAWV05", [](RawdatRecord& r) -> R4& { return r.RAWV05(); }, 47282},
        {"RAWV08", [](RawdatRecord& r) -> R4& { return r.RAWV08(); }, 47266},
        {"RAWV09", [](RawdatRecord& r) -> R4& { return r.RAWV09(); }, 47262},
        {"DHWVAL(1)", [](RawdatRecord& r) -> R4& { return r.DHWVAL(1); }, 34696},
        {"DHWVAL(12)", [](RawdatRecord& r) -> R4& { return r.DHWVAL(12); }, 34696 + 44},
    };
    expectFieldsAt(reals);
    // RCHV03 keeps two texts of 30 characters for each second index, so (2, 3) has 1 + 2 * 2 = 5
    // texts before it and starts at 18638.
    const FieldAt<RawchrRecord, Chars<30>> texts[] = {
        {"RCHV03(1, 1)", [](RawchrRecord& r) -> Chars<30>& { return r.RCHV03(1, 1); }, 18488},
        {"RCHV03(2, 3)", [](RawchrRecord& r) -> Chars<30>& { return r.RCHV03(2, 3); }, 18488 + 30 * 5},
    };
    expectFieldsAt(texts);
    // Entries are 11 characters long here, which puts the fifth at 688 + 4 * 11 = 732.
    // FcstrecRecord has a field of the same name with 30-character entries, so the two cannot be
    // copied over each other as blocks.
    const FieldAt<ReptchcRecord, Chars<11>> fuels[] = {
        {"FUELNM(5)", [](ReptchcRecord& r) -> Chars<11>& { return r.FUELNM(5); }, 688 + 44},
    };
    expectFieldsAt(fuels);
}

TEST(HouseReportNames, SystemsResults) {
    // Numbers and offsetof serve different ends in these rows. A number fixes the byte itself, so
    // a layout change fails the row, while offsetof says which field the name stands for and
    // follows that field if it moves.
    const FieldAt<CaldatRecord, R4> calc[] = {
        {"LEAKCA", [](CaldatRecord& r) -> R4& { return r.LEAKCA(); }, 18540},
        {"CALV05", [](CaldatRecord& r) -> R4& { return r.CALV05(); }, 18514},
        {"CALV08", [](CaldatRecord& r) -> R4& { return r.CALV08(); }, 18532},
        {"CALV10", [](CaldatRecord& r) -> R4& { return r.CALV10(); }, offsetof(CaldatRecord, C)},
        {"CALV03", [](CaldatRecord& r) -> R4& { return r.CALV03(); }, offsetof(CaldatRecord, E1)},
        {"CALV07", [](CaldatRecord& r) -> R4& { return r.CALV07(); }, offsetof(CaldatRecord, F326AC)},
    };
    expectFieldsAt(calc);
    // The ventilation values by their place among the reals of the record.
    const FieldAt<HrvdatRecord, R4> ventilation[] = {
        {"HRVV01", [](HrvdatRecord& r) -> R4& { return r.HRVV01(); }, 0},
        {"HRVV04", [](HrvdatRecord& r) -> R4& { return r.HRVV04(); }, 12},
        {"HRVQ52", [](HrvdatRecord& r) -> R4& { return r.HRVQ52(); }, 24},
        {"HRVQ53", [](HrvdatRecord& r) -> R4& { return r.HRVQ53(); }, 28},
        {"HRVV28", [](HrvdatRecord& r) -> R4& { return r.HRVV28(); }, 32},
        {"HRVV27", [](HrvdatRecord& r) -> R4& { return r.HRVV27(); }, 72},
        {"HRVV26(2, 3)", [](HrvdatRecord& r) -> R4& { return r.HRVV26(2, 3); }, 268},
        {"HRVV15", [](HrvdatRecord& r) -> R4& { return r.HRVV15(); }, 280},
        {"HRVV16", [](HrvdatRecord& r) -> R4& { return r.HRVV16(); }, 284},
        {"HRVV17", [](HrvdatRecord& r) -> R4& { return r.HRVV17(); }, 288},
        {"HRVV18", [](HrvdatRecord& r) -> R4& { return r.HRVV18(); }, 292},
        {"HRVV19", [](HrvdatRecord& r) -> R4& { return r.HRVV19(); }, 296},
        {"HRVV20", [](HrvdatRecord& r) -> R4& { return r.HRVV20(); }, 300},
        {"HRVV21", [](HrvdatRecord& r) -> R4& { return r.HRVV21(); }, 308},
        {"HRVQ56", [](HrvdatRecord& r) -> R4& { return r.HRVQ56(); }, 316},
        {"HRVQ59", [](HrvdatRecord& r) -> R4& { return r.HRVQ59(); }, 328},
        {"HRVV23", [](HrvdatRecord& r) -> R4& { return r.HRVV23(); }, 336},
        {"HRVQ54", [](HrvdatRecord& r) -> R4& { return r.HRVQ54(); }, 344},
        {"HRVFAN", [](HrvdatRecord& r) -> R4& { return r.HRVFAN(); }, 348},
    };
    expectFieldsAt(ventilation);
    // The first index runs fastest with two words per second index: HRVV25(2, 3) is at 236 + 2 *
    // (1 + 2 * 2) = 246. That integer ends at 248, and HRVV26 fits from there as two by three
    // reals, its (2, 3) being at 248 + 4 * 5 = 268.
    const FieldAt<HrvdatRecord, I2> ducts[] = {
        {"HRVV25(1, 1)", [](HrvdatRecord& r) -> I2& { return r.HRVV25(1, 1); }, 236},
        {"HRVV25(2, 3)", [](HrvdatRecord& r) -> I2& { return r.HRVV25(2, 3); }, 246},
        {"F326OK", [](HrvdatRecord& r) -> I2& { return r.F326OK(); }, 354},
    };
    expectFieldsAt(ducts);
    // HRVV24 is checked in the reading direction: the bytes of a float go in at 340, between
    // HRVV23 at 336 and HRVQ54 at 344, and the accessor has to give the same value back. The
    // comparison can be exact because no arithmetic touches the value.
    HrvdatRecord h{};
    const float pressure = 7.9f;
    std::memcpy(reinterpret_cast<unsigned char*>(&h) + 340, &pressure, sizeof pressure);
    EXPECT_EQ(h.HRVV24(), pressure);
    const FieldAt<HeatpmRecord, R4> heating[] = {
        {"HPMV01", [](HeatpmRecord& r) -> R4& { return r.HPMV01(); }, 408},
        {"HPMV02", [](HeatpmRecord& r) -> R4& { return r.HPMV02(); }, 420},
        {"HPMV03", [](HeatpmRecord& r) -> R4& { return r.HPMV03(); }, 424},
        {"HPMV05", [](HeatpmRecord& r) -> R4& { return r.HPMV05(); }, 432},
        {"HPMV06", [](HeatpmRecord& r) -> R4& { return r.HPMV06(); }, 444},
    };
    expectFieldsAt(heating);
    // HPMV07 to HPMV10 are four adjacent integers ending at 456, where the twelve HPSTAT words
    // start. HPFAN comes straight after those, at 456 + 24 = 480.
    const FieldAt<HeatpmRecord, I2> heatingWords[] = {
        {"HPMV07", [](HeatpmRecord& r) -> I2& { return r.HPMV07(); }, 448},
        {"HPMV08", [](HeatpmRecord& r) -> I2& { return r.HPMV08(); }, 450},
        {"HPMV09", [](HeatpmRecord& r) -> I2& { return r.HPMV09(); }, 452},
        {"HPMV10", [](HeatpmRecord& r) -> I2& { return r.HPMV10(); }, 454},
        {"HPFAN", [](HeatpmRecord& r) -> I2& { return r.HPFAN(); }, 480},
    };
    expectFieldsAt(heatingWords);
    const FieldAt<Summr1Record, R4> summary[] = {
        {"SUMQ58", [](Summr1Record& r) -> R4& { return r.SUMQ58(); }, offsetof(Summr1Record, VNTNET)},
        {"DHWCON", [](Summr1Record& r) -> R4& { return r.DHWCON(); }, 14236},
    };
    expectFieldsAt(summary);
}

// The energy results: each name on the byte of the field the calculation or
// the house file fills for it (positions of the records' layouts).
TEST(HouseReportNames, EnergyResultsHouseWords) {
    // XAPVAL(2) lies 12 bytes after XAPVAL(1), so the index steps by three reals and passes over
    // two that this name does not reach.
    const FieldAt<RawdatRecord, R4> reals[] = {
        {"DHWLPD", [](RawdatRecord& r) -> R4& { return r.DHWLPD(); }, 47278},
        {"DHWVA3", [](RawdatRecord& r) -> R4& { return r.DHWVA3(); }, 47298},
        {"XAPVAL(1)", [](RawdatRecord& r) -> R4& { return r.XAPVAL(1); }, 39130},
        {"XAPVAL(2)", [](RawdatRecord& r) -> R4& { return r.XAPVAL(2); }, 39142},
    };
    expectFieldsAt(reals);
    // XAPKND and XAPSEL alternate, so each steps by 4 bytes although its words take 2: XAPKND(2)
    // is at 38830, right behind XAPSEL(1) at 38828. Treating either as a plain array of integers
    // would mix the two.
    const FieldAt<RawdatRecord, I2> integers[] = {
        {"XAPKND(1)", [](RawdatRecord& r) -> I2& { return r.XAPKND(1); }, 38826},
        {"XAPSEL(1)", [](RawdatRecord& r) -> I2& { return r.XAPSEL(1); }, 38828},
        {"XAPKND(2)", [](RawdatRecord& r) -> I2& { return r.XAPKND(2); }, 38830},
        {"XAPSEL(2)", [](RawdatRecord& r) -> I2& { return r.XAPSEL(2); }, 38832},
    };
    expectFieldsAt(integers);
    // BLNAM(1) starts where the second run of LntName ends, at 52916 + 64 * 16 = 53940.
    const FieldAt<RawchrRecord, Chars<64>> names[] = {
        {"BLNAM(1)", [](RawchrRecord& r) -> Chars<64>& { return r.BLNAM(1); }, 53940},
        {"BLNAM(2)", [](RawchrRecord& r) -> Chars<64>& { return r.BLNAM(2); }, 54004},
    };
    expectFieldsAt(names);
    // LBLTAB lies over the 64-character FILTXT entries of the file name record, so LBLTAB(5) is at
    // 4 * 64 = 256 and filling one table changes the other.
    const FieldAt<FilnamRecord, Chars<64>> labels[] = {
        {"LBLTAB(1)", [](FilnamRecord& r) -> Chars<64>& { return r.LBLTAB(1); }, 0},
        {"LBLTAB(5)", [](FilnamRecord& r) -> Chars<64>& { return r.LBLTAB(5); }, 256},
    };
    expectFieldsAt(labels);
}

TEST(HouseReportNames, EnergyResultsSeries) {
    // The flat index runs straight across several fields, with n at 3732 + 4 * (n - 1). Index 21
    // is therefore 3812, the first of the end uses, and index 28 is 3840, the same as 3812 + 28. A
    // field inserted between them would shift what the later indices mean.
    const FieldAt<Summr1Record, R4> summary[] = {
        {"DHWLOA", [](Summr1Record& r) -> R4& { return r.DHWLOA(); }, 14220},
        {"SUMQ76", [](Summr1Record& r) -> R4& { return r.SUMQ76(); }, 14224},
        {"SUMQ78", [](Summr1Record& r) -> R4& { return r.SUMQ78(); }, 14228},
        // One index from FULCON(1, 2) at 3732: cooling, the fuel totals,
        // then the end uses from 3812.
        {"FULCON(1)", [](Summr1Record& r) -> R4& { return r.FULCONflat(1); }, 3732},
        {"FULCON(15)", [](Summr1Record& r) -> R4& { return r.FULCONflat(15); }, 3732 + 56},
        {"FULCON(16)", [](Summr1Record& r) -> R4& { return r.FULCONflat(16); }, 3792},
        {"FULCON(22)", [](Summr1Record& r) -> R4& { return r.FULCONflat(22); }, 3812 + 4},
        {"FULCON(24)", [](Summr1Record& r) -> R4& { return r.FULCONflat(24); }, 3812 + 12},
        {"FULCON(28)", [](Summr1Record& r) -> R4& { return r.FULCONflat(28); }, 3812 + 28},
    };
    expectFieldsAt(summary);
    // FNDMON and ZENE lie in a block of twelve-month runs whose base, 13604, is one real early so
    // that months count from 1. FNDMON(m, n) is in run n + 5: (1, 1) is at 13604 + 4 * 61 = 13848
    // and (12, 5) at 14084. ZENE starts run 28. BALMON is also in runs of twelve, so its fourth
    // starts at 15060 + 3 * 48 = 15204.
    const FieldAt<CaldatRecord, R4> calc[] = {
        {"BALMON(1, 1)", [](CaldatRecord& r) -> R4& { return r.BALMON(1, 1); }, 15060},
        {"BALMON(12, 4)", [](CaldatRecord& r) -> R4& { return r.BALMON(12, 4); }, 15204 + 44},
        {"FNDMON(1, 1)", [](CaldatRecord& r) -> R4& { return r.FNDMON(1, 1); }, 13604 + 4 * (1 + 12 * 5)},
        {"FNDMON(12, 5)", [](CaldatRecord& r) -> R4& { return r.FNDMON(12, 5); }, 13604 + 4 * (12 + 12 * 9)},
        {"ZONMON(1, 13)", [](CaldatRecord& r) -> R4& { return r.ZONMON(1, 13); }, 18262 + 8 * 12},
        {"ZENE(1)", [](CaldatRecord& r) -> R4& { return r.ZENE(1); }, 13604 + 4 * (1 + 12 * 27)},
    };
    expectFieldsAt(calc);
    const FieldAt<ParmRecord, R4> weather[] = {
        {"WTHM1(1)", [](ParmRecord& r) -> R4& { return r.WTHM1(1); }, 41344},
        {"WTHM2(12)", [](ParmRecord& r) -> R4& { return r.WTHM2(12); }, 41440 + 44},
        {"WTHM3(1)", [](ParmRecord& r) -> R4& { return r.WTHM3(1); }, 41776},
    };
    expectFieldsAt(weather);
    // PVPAR(n) is at byte 4 * n, so PVPAR(1) is the second word of the record, not the first. The
    // annual results count from 92, which puts the fifth at 92 + 4 * 4 = 108.
    const FieldAt<RetscrRecord, R4> pv[] = {
        {"PVPAR(1)", [](RetscrRecord& r) -> R4& { return r.PVPAR(1); }, 4},
        {"PVPAR(7)", [](RetscrRecord& r) -> R4& { return r.PVPAR(7); }, 28},
        {"PVPAR(8)", [](RetscrRecord& r) -> R4& { return r.PVPAR(8); }, 32},
        {"PVPAR(10)", [](RetscrRecord& r) -> R4& { return r.PVPAR(10); }, 40},
        {"PVANN(1)", [](RetscrRecord& r) -> R4& { return r.annualResult(1); }, 92},
        {"PVANN(5)", [](RetscrRecord& r) -> R4& { return r.annualResult(5); }, 108},
    };
    expectFieldsAt(pv);
    // The first text ends at 256 + 40 = 296, where the second begins, so the two stay apart only
    // while writes keep to 40 characters.
    const FieldAt<RetscrRecord, Chars<40>> pvTexts[] = {
        {"PVTXT1", [](RetscrRecord& r) -> Chars<40>& { return r.PVTXT1(); }, 256},
        {"PVTXT2", [](RetscrRecord& r) -> Chars<40>& { return r.PVTXT2(); }, 296},
    };
    expectFieldsAt(pvTexts);
    // The numbers in the names do not follow the byte order: CLMV07 at 600 comes before CLMV06 at
    // 608. Go by the offsets when adding a name.
    const FieldAt<CoolcmRecord, R4> cooling[] = {
        {"CLMV02", [](CoolcmRecord& r) -> R4& { return r.CLMV02(); }, 572},
        {"CLMV03", [](CoolcmRecord& r) -> R4& { return r.CLMV03(); }, 580},
        {"COLQ71", [](CoolcmRecord& r) -> R4& { return r.COLQ71(); }, 588},
        {"CLMV04", [](CoolcmRecord& r) -> R4& { return r.CLMV04(); }, 592},
        {"CLMV05", [](CoolcmRecord& r) -> R4& { return r.CLMV05(); }, 596},
        {"CLMV07", [](CoolcmRecord& r) -> R4& { return r.CLMV07(); }, 600},
        {"CLMV06", [](CoolcmRecord& r) -> R4& { return r.CLMV06(); }, 608},
        {"CLMV08", [](CoolcmRecord& r) -> R4& { return r.CLMV08(); }, 636},
    };
    expectFieldsAt(cooling);
    const FieldAt<CoolcmRecord, I2> coolingWords[] = {
        {"ACNOTE", [](CoolcmRecord& r) -> I2& { return r.ACNOTE(); }, 690},
        {"ACSEL1", [](CoolcmRecord& r) -> I2& { return r.ACSEL1(); }, 692},
        {"ACSEL2", [](CoolcmRecord& r) -> I2& { return r.ACSEL2(); }, 694},
    };
    expectFieldsAt(coolingWords);
}

// Offsets here reach past 1,950,000 bytes. The rows hold accessors, not records, so this function
// puts no such record on its own stack; a local RoomdatRecord would take nearly two megabytes
// there.
TEST(HouseReportNames, RoomTables) {
    const FieldAt<RoomdatRecord, R4> reals[] = {
        {"RV(1, 1)", [](RoomdatRecord& r) -> R4& { return r.RV(1, 1); }, 1954084},
        {"RV(32, 13)", [](RoomdatRecord& r) -> R4& { return r.RV(32, 13); }, 1955620 + 4 * 31},
        {"RT(1)", [](RoomdatRecord& r) -> R4& { return r.RT(1); }, 1956132},
        {"RT(13)", [](RoomdatRecord& r) -> R4& { return r.RT(13); }, 1956180},
        {"V3(2, 4, 5)", [](RoomdatRecord& r) -> R4& { return r.V3(2, 4, 5); },
         offsetof(RoomdatRecord, ROOMNA) + 4 * (1 + 32 * 3 + 128 * 4)},
        {"V5(1, 2, 1)", [](RoomdatRecord& r) -> R4& { return r.V5(1, 2, 1); },
         offsetof(RoomdatRecord, ROOMLD) + 4 * (32 + 64)},
        {"W2(1, 8, 1)", [](RoomdatRecord& r) -> R4& { return r.W2(1, 8, 1); },
         offsetof(RoomdatRecord, ROOMWL) + 4 * (32 + 64 * 7)},
    };
    expectFieldsAt(reals);
    const FieldAt<RoomdatRecord, I4> counts[] = {
        {"NC(25, 2)", [](RoomdatRecord& r) -> I4& { return r.NC(25, 2); }, offsetof(RoomdatRecord, NROOMC) + 4 * (1 + 32 * 24)},
    };
    expectFieldsAt(counts);
    // A plane of ROPPAR is 9 columns of 32 codes, 288 in all. ROPPAR(1, 9, 2) skips one plane and
    // eight columns, so it is 3 * (256 + 288) = 1632 bytes into ROOMAD.
    const FieldAt<RoomdatcRecord, Chars<3>> parents[] = {
        {"ROPPAR(1, 9, 2)", [](RoomdatcRecord& r) -> Chars<3>& { return r.ROPPAR(1, 9, 2); },
         offsetof(RoomdatcRecord, ROOMAD) + 3 * (32 * 8 + 288)},
    };
    expectFieldsAt(parents);
}

}  // namespace
}  // namespace ovt

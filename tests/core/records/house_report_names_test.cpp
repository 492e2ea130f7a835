// The names the house report gives to words of the shared records land on
// the bytes of the fields they stand for.
#include <gtest/gtest.h>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::FieldAt;
using testing::expectFieldsAt;

TEST(HouseReportNames, DeviceSecondUnitIsTheWordAtByte32) {
    const FieldAt<DeviceRecord, I4> words[] = {
        {"AUXUN", [](DeviceRecord& r) -> I4& { return r.AUXUN(); }, 32},
    };
    expectFieldsAt(words);
}

TEST(HouseReportNames, HouseNumbers) {
    const FieldAt<RawdatRecord, R4> reals[] = {
        {"RFSLOP(64)", [](RawdatRecord& r) -> R4& { return r.RFSLOP(64); }, 8448 + 4 * 63},
        {"AtcVal(1)", [](RawdatRecord& r) -> R4& { return r.AtcVal(1); }, 34560},
        {"AtcVal(9)", [](RawdatRecord& r) -> R4& { return r.AtcVal(9); }, 34560 + 4 * 8},
        {"RAWV04", [](RawdatRecord& r) -> R4& { return r.RAWV04(); }, 47254},
        {"RAWV11", [](RawdatRecord& r) -> R4& { return r.RAWV11(); }, 47270},
        {"HSEQ62", [](RawdatRecord& r) -> R4& { return r.HSEQ62(); }, 47286},
        {"RAWV06", [](RawdatRecord& r) -> R4& { return r.RAWV06(); }, 47302},
        {"HTGEFF", [](RawdatRecord& r) -> R4& { return r.HTGEFF(); }, 47310},
        {"RAWV07(1)", [](RawdatRecord& r) -> R4& { return r.RAWV07(1); }, 47322},
        {"RAWV07(2)", [](RawdatRecord& r) -> R4& { return r.RAWV07(2); }, 47326},
        {"RAWV07(4)", [](RawdatRecord& r) -> R4& { return r.RAWV07(4); }, 47334},
    };
    expectFieldsAt(reals);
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

TEST(HouseReportNames, HouseTexts) {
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
    const FieldAt<RawchrRecord, Chars<3>> references[] = {
        {"LntRef(1, 2)", [](RawchrRecord& r) -> Chars<3>& { return r.LntRef(1, 2); }, 17912 + 9},
        {"LntRef(3, 2)", [](RawchrRecord& r) -> Chars<3>& { return r.LntRef(3, 2); }, 17912 + 6 + 9},
    };
    expectFieldsAt(references);
    const FieldAt<RawchrRecord, Chars<10>> labels[] = {
        {"RPTLBL", [](RawchrRecord& r) -> Chars<10>& { return r.RPTLBL(); }, 560},
    };
    expectFieldsAt(labels);
    RawchrRecord record{};
    record.VOLLT1() = 'C';
    record.VOLLT2() = 'U';
    EXPECT_EQ(testing::textAt(record, 54583, 1), "C");
    EXPECT_EQ(testing::textAt(record, 54587, 1), "U");
}

TEST(HouseReportNames, FoundationTexts) {
    const std::size_t f = 2;  // the second foundation, one entry into each table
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
    const FieldAt<Codat2Record, Chars<30>> names[] = {
        {"UDCNAM(3)", [](Codat2Record& r) -> Chars<30>& { return r.UDCNAM(3); }, 5120 + 30 * 2},
    };
    expectFieldsAt(names);
}

TEST(HouseReportNames, CalculationResults) {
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
    const std::size_t losses = offsetof(Summr1Record, QWINORI);
    const std::size_t resistances = offsetof(Summr1Record, BldAss);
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
    const FieldAt<HrvdatRecord, R4> ventilation[] = {
        {"HRVMON(13)", [](HrvdatRecord& r) -> R4& { return r.HRVMON(13); }, offsetof(HrvdatRecord, HRVEFM) + 48},
        {"HRVV13(13)", [](HrvdatRecord& r) -> R4& { return r.HRVV13(13); }, offsetof(HrvdatRecord, HRVEFM) + 52 + 48},
        {"HRVV14(13)", [](HrvdatRecord& r) -> R4& { return r.HRVV14(13); }, offsetof(HrvdatRecord, HRVEFM) + 104 + 48},
    };
    expectFieldsAt(ventilation);
    const FieldAt<HeatpmRecord, R4> heating[] = {
        {"HPMON(13, 1)", [](HeatpmRecord& r) -> R4& { return r.HPMON(13, 1); }, 48},
        {"HPMON(13, 3)", [](HeatpmRecord& r) -> R4& { return r.HPMON(13, 3); }, 52 * 2 + 48},
        {"HPMON(13, 5)", [](HeatpmRecord& r) -> R4& { return r.HPMON(13, 5); }, 52 * 4 + 48},
        {"HPMON(12, 6)", [](HeatpmRecord& r) -> R4& { return r.HPMON(12, 6); }, 52 * 5 + 44},
        {"HPMON(13, 6)", [](HeatpmRecord& r) -> R4& { return r.HPMON(13, 6); }, 52 * 5 + 48},
    };
    expectFieldsAt(heating);
    const std::size_t series = offsetof(CoolcmRecord, CLETOT);
    const FieldAt<CoolcmRecord, R4> cooling[] = {
        {"CLMV01", [](CoolcmRecord& r) -> R4& { return r.CLMV01(); }, offsetof(CoolcmRecord, COOLCAP)},
        {"acPerformance(13, 1)", [](CoolcmRecord& r) -> R4& { return r.acPerformance(13, 1); }, series + 48},
        {"acPerformance(13, 2)", [](CoolcmRecord& r) -> R4& { return r.acPerformance(13, 2); }, series + 52 + 48},
        {"acPerformance(1, 8)", [](CoolcmRecord& r) -> R4& { return r.acPerformance(1, 8); }, series + 52 * 7},
    };
    expectFieldsAt(cooling);
    const FieldAt<Fuelc01Record, I2> costs[] = {
        {"FCDone", [](Fuelc01Record& r) -> I2& { return r.FCDone(); }, 5024},
    };
    expectFieldsAt(costs);
}

}  // namespace
}  // namespace ovt

// Variables 86-202 of the export catalogue: the results of the calculation,
// the fuel costs and the weather of the house's station.
#include <string>
#include <string_view>

#include "core/cases/end_uses.h"
#include "core/cases/export_row.h"
#include "core/cases/export_texts.h"
#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"

namespace ovt {
namespace {

// Component n = 3, the doors, is therefore variable 88, and n = 17 is variable 102.
constexpr int32_t kFirstComponentVariable = 85;   // variable 85 + n: component type n = 1..17
// 102 is both the last component variable and the base of the window numbers, so resultValue
// includes it in the component range and starts the window range just above it. Orientation 1 is
// variable 103 and orientation 8 is variable 110.
constexpr int32_t kFirstWindowVariable = 102;     // variable 102 + o: window orientation o = 1..8
constexpr int32_t kDoors = 3;
// Used in two ways: as the length of series that carry a thirteenth entry after the twelve months,
// and in variable 136 as the index of that entry alone.
constexpr int32_t kYear = 13;
constexpr float kMegajoulesPerKilowattHour = 3.6f;

// Writes four values for an ordinary component type, but two groups of four for the doors, whose
// figures are kept per l in SUMMR1 rather than per type in CALDAT. The second argument of
// writeRealInPlace restarts at 1 for each group.
void componentValues(RowValues& row, int32_t n) {
    CaldatRecord& c = CALDAT;
    if (n == kDoors) {
        for (int32_t l = 1; l <= 2; ++l) {
            row.writeRealInPlace(SUMMR1.WinA(l, 9), 1);
            // The second value has a different source for each l: the doors' ARNET entry for l = 1
            // and GenDat(41) for l = 2. Both are cast to float so that the two branches of the
            // conditional have one type.
            row.writeRealInPlace(l == 1 ? float(c.ARNET(kDoors)) : float(RAWDAT.GenDat(41)), 2);
            row.writeRealInPlace(SUMMR1.WinR(l, 9), 3);
            row.writeRealInPlace(SUMMR1.DORHL(l), 4);
        }
        return;
    }
    row.writeRealInPlace(c.CmpP(n), 1);
    row.writeRealInPlace(c.ARNET(n), 2);
    // Index 0 is not an item of the type; weakestConstruction numbers the items from 1.
    row.writeRealInPlace(c.CmpA(n, 0), 3);
    row.writeRealInPlace(c.HTLOSS(n), 4);
}

// Writes nine values, three for each l from 1 to 3, all for the one orientation. Column 9 of the
// same WinA and WinR tables holds the door figures, so o must stay within 1 to 8 here.
void windowValues(RowValues& row, int32_t o) {
    for (int32_t l = 1; l <= 3; ++l) {
        row.writeRealInPlace(SUMMR1.WinA(l, o), 1);
        row.writeRealInPlace(SUMMR1.WinR(l, o), 2);
        row.writeRealInPlace(SUMMR1.WINHL(l, o), 3);
    }
}

// Calls value with 1, 2 and so on up to count and writes each result at once, so callers pass
// accessors that count from 1. The lambdas may capture locals by reference because none of them is
// kept after the call. A count below 1 writes nothing.
template <typename Series>
void writeSeries(RowValues& row, int32_t count, Series value) {
    for (int32_t k = 1; k <= count; ++k) row.writeReal(value(k));
}

}  // namespace

// Writes the values of variable v to the row and returns true, or returns false with the row
// untouched when v is not handled here. Consecutive variables that differ only in an index are
// handled as ranges first, and the switch takes the rest. The number of values differs between
// variables, so changing a count changes the shape of the exported row.
bool resultValue(RowValues& row, int32_t v) {
    CaldatRecord& c = CALDAT;
    Summr1Record& s = SUMMR1;
    HrvdatRecord& hrv = HRVDAT;
    HeatpmRecord& hp = HEATPM;
    CoolcmRecord& ac = COOLCM;
    Fuelc01Record& fc = FUELC01;
    ParmRecord& w = PARM;
    if (v > kFirstComponentVariable && v <= kFirstWindowVariable) {
        componentValues(row, v - kFirstComponentVariable);
        return true;
    }
    if (v > kFirstWindowVariable && v <= 110) {
        windowValues(row, v - kFirstWindowVariable);
        return true;
    }
    // The second index runs from 1 for variable 158 to 5 for variable 162. Index 6 is variable
    // 163, which has its own case because it writes 12 values instead of 13.
    if (v >= 158 && v <= 162) {
        writeSeries(row, kYear, [&](int m) { return hp.HPMON(m, v - 157); });
        return true;
    }
    // Variables 164 to 168 take columns 3 to 7. Columns 1, 2 and 8 belong to variables 169, 170
    // and 171, so column order and variable order differ.
    if (v >= 164 && v <= 168) {
        writeSeries(row, kYear, [&](int m) { return ac.acPerformance(m, v - 161); });
        return true;
    }
    if (v >= 172 && v <= 175) {
        writeSeries(row, 12, [&](int m) { return c.BALMON(m, v - 171); });
        return true;
    }
    // PRMV01 takes the month last, unlike HPMON and BALMON above, so the index derived from v goes
    // first: 1 for variable 198 and 5 for variable 202.
    if (v >= 198 && v <= 202) {
        writeSeries(row, 12, [&](int m) { return w.PRMV01(v - 197, m); });
        return true;
    }
    switch (v) {
        case 111:
        case 112:
        case 113:
        case 114:
        case 115: row.ownName(v); break;
        case 116: writeSeries(row, 8, [&](int g) { return c.CALV01(g); }); break;
        // Nine zeros are written, so the variable keeps its nine places although no record is read
        // for it.
        case 117:
            for (int32_t p = 1; p <= 9; ++p) row.writeRealInPlace(0.0f, p);
            break;
        case 118: row.real(c.DESHTL); break;
        // The five variables map to ANNBAL entries 1 to 5, for example 121 to entry 3.
        case 119:
        case 120:
        case 121:
        case 122:
        case 123: row.real(c.ANNBAL(v - 118)); break;
        case 124: row.real(c.ASF); break;
        case 125: row.real(RAWDAT.HSEQ62()); break;
        case 126: row.real(c.Sarea); break;
        case 127: row.real(c.LEAKCA()); break;
        case 128: row.real(c.CALV04()); break;
        case 129: row.real(c.CALV09()); break;
        case 130: row.real(c.CALV05()); break;
        case 131: row.real(c.CALV06()); break;
        case 132: row.real(c.CALV07()); break;
        case 133: row.real(hrv.HRVV19()); break;
        case 134: row.real(hrv.HRVV21()); break;
        case 135: row.real(hrv.HRVQ56()); break;
        case 136: row.real(hrv.HRVKWH(kYear)); break;
        case 137: row.real(hrv.HRVV22()); break;
        case 138: row.real(hrv.HRVQ59()); break;
        case 139: row.real(c.CALV08()); break;
        // Variables 140 and 142 write the shared constant kUnkeptResult instead of a record's
        // value, so each still fills its place in the row.
        case 140: row.real(kUnkeptResult); break;
        case 141: row.real(c.HTLOSS(27)); break;
        case 142: row.real(kUnkeptResult); break;
        case 143: row.real(s.SUMQ58()); break;
        case 144: row.real(c.EffMF); break;
        case 145: row.real(s.DHWLOA()); break;
        case 146: row.real(s.SUMQ76()); break;
        case 147: row.real(s.SUMQ78()); break;
        case 148: row.real(s.DHWCON()); break;
        case 149: row.real(s.SUMV01()); break;
        // Space heating as the end uses count it, the ventilator's fans of
        // the heating hours with it, so that it and the hot water make the
        // house's energy of variable 384 (ASDHEC).
        case 150: row.real(endUseEnergy(kSpaceHeatingUse)); break;
        // Divides megajoules by 3.6 to give kilowatt hours: 36000 becomes 10000.
        case 151: row.real(s.ASDHEC / kMegajoulesPerKilowattHour); break;
        case 152: row.real(s.Z7KTAR / kMegajoulesPerKilowattHour); break;
        case 153: row.real(s.SUMV02()); break;
        case 154:
            // k runs fastest, so the twelve values come as four for i = 1, then four for i = 2 and
            // four for i = 3.
            for (int i = 1; i <= 3; ++i) writeSeries(row, 4, [&](int k) { return s.FANTAB(k, i); });
            break;
        case 155: writeSeries(row, kYear, [&](int m) { return hrv.HRVMON(m); }); break;
        case 156: writeSeries(row, kYear, [&](int m) { return hrv.HRVV13(m); }); break;
        case 157: writeSeries(row, kYear, [&](int m) { return hrv.HRVV14(m); }); break;
        case 163: writeSeries(row, 12, [&](int m) { return hp.HPMON(m, 6); }); break;
        case 169: writeSeries(row, kYear, [&](int m) { return ac.acPerformance(m, 1); }); break;
        case 170: writeSeries(row, kYear, [&](int m) { return ac.acPerformance(m, 2); }); break;
        case 171: writeSeries(row, kYear, [&](int m) { return ac.acPerformance(m, 8); }); break;
        case 176:
            // Writes 25 values, with the first index of fuelUse running fastest.
            for (int j = 1; j <= 5; ++j) writeSeries(row, 5, [&](int i) { return s.fuelUse(i, j); });
            break;
        case 177: row.text(fileNamePart(FUELC02.FCFiln.view())); break;
        case 178:
            // Writes 72 values as six runs of twelve months, one run for each f; variable 181 does
            // the same with seven runs, giving 84.
            for (int f = 1; f <= 6; ++f) writeSeries(row, 12, [&](int m) { return fc.FCMON(f, m); });
            break;
        case 179: writeSeries(row, 6, [&](int f) { return fc.FCTOT(f); }); break;
        case 180:
            // A plain loop is used because these values go out as integers, while writeSeries
            // writes reals.
            for (std::size_t d = 1; d <= 7; ++d) row.writeInteger(fc.FCLV01(d));
            break;
        case 181:
            for (int d = 1; d <= 7; ++d) writeSeries(row, 12, [&](int m) { return fc.DEVMON(d, m); });
            break;
        case 182: writeSeries(row, 7, [&](int d) { return fc.DEVANN(d); }); break;
        case 183: writeSeries(row, 16, [&](int d) { return s.DEVNRG(d); }); break;
        case 184: row.real(w.DSGHTT()); break;
        case 185: row.real(w.PRMV07()); break;
        case 186: row.real(w.DEGDAY); break;
        case 187: row.real(w.PRMV08()); break;
        case 188: row.real(w.DCDBT); break;
        case 189: row.real(w.DCWBT); break;
        case 190: row.real(w.PRMV09()); break;
        case 191: writeSeries(row, 12, [&](int m) { return w.WTHM2(m); }); break;
        case 192: writeSeries(row, 12, [&](int m) { return w.PRMV02(m); }); break;
        case 193: writeSeries(row, 12, [&](int m) { return w.WTHM1(m); }); break;
        case 194: writeSeries(row, 12, [&](int m) { return w.PRMV05(m); }); break;
        case 195: writeSeries(row, 12, [&](int m) { return w.PRMV04(m); }); break;
        case 196: writeSeries(row, 12, [&](int m) { return w.PRMV03(m); }); break;
        case 197: writeSeries(row, 12, [&](int m) { return w.PRMV06(m); }); break;
        default: return false;
    }
    return true;
}

}  // namespace ovt

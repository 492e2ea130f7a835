#include "core/calc/foundation/basesimp.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/calc/foundation/corner_correction.h"
#include "core/calc/foundation/foundation_lines.h"
#include "core/records/bsmt96.h"
#include "core/records/dirwth.h"
#include "core/records/foundation_kinds.h"
#include "core/records/parm.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/integer_part.h"

namespace {

using namespace ovt;
using foundation::route;
using foundation::trace;

constexpr int kAutomaticColumn = 99;   // corner column chosen from the overlap
constexpr int kSlabColumn = 98;        // column 3 without the insulation terms
constexpr int kSlabColumnTaken = 3;
constexpr std::string_view kArgumentFormat = "(11X,I3,I6,F6.1,F7.1,F6.1,F8.1,F6.1,2F7.3,F6.1)";
constexpr std::string_view kTermFormat = "(A,T15,1P,4E14.5)";

// Limits of the corner-correction variables.
constexpr float kCornerRsiLimit = 5.0f;     // m2K/W
constexpr float kCornerWidthLimit = 10.0f;  // m
constexpr float kCornerDepthLimit = 2.0f;   // m

// x^y of single-precision values. A power without a real value (a negative
// base with a fractional exponent, zero to a negative power) is taken as 0
// with a diagnostic line rather than spreading NaN or infinity.
float realPower(float base, float exponent) {
    if ((base < 0.0f && std::trunc(exponent) != exponent) || (base == 0.0f && exponent < 0.0f)) {
        route("(A,1P,2E14.5)", {" BASESIMP power without a real value taken as 0:", base, exponent});
        return 0.0f;
    }
    return std::pow(base, exponent);
}

// A quotient whose divisor the data may leave at 0: taken as 0 with a
// diagnostic line.
float quotient(float numerator, float divisor) {
    if (divisor == 0.0f) {
        route("(A,1P,E14.5)", {" BASESIMP division by 0 taken as 0:", numerator});
        return 0.0f;
    }
    return numerator / divisor;
}

bool knownColumn(int c) {
    return (c >= 1 && c <= kCornerColumns) || c == kAutomaticColumn || c == kSlabColumn;
}

int cornerColumnOf(int set) { return integerPart(PARM.PRMVAL(39, set) + 0.01f); }

void showSetOutOfRange(int32_t set) {
    foundation::show("(a,3i10)",
                     {" BASESIMP argument NumCC is out of Range, PROGRAM ERROR [Report to authorities] --==-->",
                      set, DIRWTH.NPARM.get()});
}

// The set the correlation uses: NumCC when it is a loaded set whose corner
// column is one the correlation knows, else set 1 after a report.
int chooseSet(int32_t NumCC) {
    int set = NumCC;
    if (set < 1 || set > DIRWTH.NPARM) {
        showSetOutOfRange(NumCC);
        set = 1;
    }
    if (!knownColumn(cornerColumnOf(set))) {
        showSetOutOfRange(set);
        set = 1;
    }
    return set;
}

// Corner column 99: the overlap decides between the deep and the shallow
// overlapping columns (5, 3) and the short overlap (4).
int automaticColumn(float H, float D, float O) {
    const float above = H - D + O;
    const float below = D + 0.1f;
    if (O / 0.6f > 0.9999f) return below / above > 1.0f ? 5 : 3;
    return 4;
}

struct CornerVariables {
    float Rc, k, Wh, Dc, Wt;
};

// The corner factor of table column `col` (1..16).
float cornerFactor(int col, const CornerVariables& v, std::string_view label, bool on) {
    auto C = [col](int m) { return kCornerCorrection[m - 1][col - 1]; };
    const float s1 = C(1) + C(2) * v.Rc + C(3) * v.k + C(4) * v.Wh + C(5) * v.Dc + C(6) * v.Wt;
    const float s2 = C(7) * v.Rc * v.Rc + C(8) * v.k * v.Rc + C(9) * v.Rc * v.Wh + C(10) * v.k * v.Wh +
                     C(11) * v.Wh * v.Wh;
    const float s3 = C(12) * v.Dc * v.Rc + C(13) * v.k * v.Dc + C(14) * v.Dc * v.Wh + C(15) * v.Dc * v.Dc;
    const float s4 = C(16) * v.Wt * v.Rc + C(17) * v.Wt * v.k + C(18) * v.Wt * v.Wh + C(19) * v.Wt * v.Dc;
    trace(on, kTermFormat, {label, s1, s2, s3, s4});
    return s1 + s2 + s3 + s4;
}

}  // namespace

void BASESIMP(const int32_t& FndNum, const int32_t& NumCC, const float& Height, const float& Depth,
              const float& Length, const float& Width, const float& OverLap, float& Rsi, const float& SoilK,
              const float& Wtable) {
    const bool on = diagnosticsOn();
    trace(on, "(A)", {"Caller  FndNum NumCC Height Depth Length Width OverLap Rsi SoilK Wtable"});
    trace(on, kArgumentFormat, {FndNum, NumCC, Height, Depth, Length, Width, OverLap, Rsi, SoilK, Wtable});
    if (FndNum < 1 || FndNum > static_cast<int32_t>(maxFoundations)) {
        route("(A,I10)", {" BASESIMP argument FndNum is out of Range:", FndNum});
        return;
    }
    const int set = chooseSet(NumCC);
    auto P = [set](int n) -> float { return PARM.PRMVAL(n, set); };
    // Set 1 itself damaged: its column is still never used as an index.
    int c = knownColumn(cornerColumnOf(set)) ? cornerColumnOf(set) : 1;

    const float L = std::max(Length, Width);
    const float W = std::min(Length, Width);
    float H = std::max(Height, 1.0f);
    float D = std::max(Depth, 0.65f);
    const float O = std::max(OverLap, 0.0f);
    if (H - D < 0.1f) D = H - 0.1f;
    if (BSMT96.iFndatn(FndNum, 1) == kSlabOnGrade) {
        D = 0.05f;
        H = 0.0f;
    }
    if (Rsi < 0.01f) Rsi = 0.01f;
    const float R = Rsi;
    const float k = SoilK;
    const float Wt = Wtable;
    trace(on, "(A)", {"Fixed   FndNum NumCC Height Depth Length Width OverLap Rsi SoilK Wtable"});
    trace(on, kArgumentFormat, {FndNum, set, H, D, L, W, O, R, k, Wt});

    if (c == kAutomaticColumn) c = automaticColumn(H, D, O);

    // Above grade.
    const float U1 = ((H - D) * P(2) + quotient(P(3), k) + P(1)) / realPower(R, P(4));
    const float B = quotient(1.0f, realPower(H - D, P(8)) * realPower(R, P(7)) * realPower(O, P(6)) * P(9) + P(5));
    const float SumUo = B * U1 + P(10);
    const float Sag = 2.0f * (L + W) * SumUo;
    trace(on, kTermFormat, {" SumUo", U1, B, P(10)});

    // Below grade, steady.
    const float A1 = (P(12) * W + P(11)) * (P(14) * k + P(13)) * (P(16) * D + P(15));
    const float A2 = realPower(Wt, P(19) * D + P(18) * W + P(17));
    const float A3 = realPower(k, P(22)) * realPower(D, P(21)) * P(20);
    const float A4 = realPower(R, P(27) * O + P(25) * k + P(26) * D + P(24)) * realPower(Wt, P(23));
    const float SumUr = (A2 > 0.0f ? A1 / A2 : 0.0f) + (A4 > 0.0f ? A3 / A4 : 0.0f);
    trace(on, kTermFormat, {" SumUr", A1, A2, A3, A4});

    // Corner correction: its variables are limited, the correlation's are not.
    CornerVariables corner{std::min(R, kCornerRsiLimit), k, std::min(W, kCornerWidthLimit) / 2.0f,
                           std::min(D, kCornerDepthLimit), Wt};
    if (c == kSlabColumn) {
        c = kSlabColumnTaken;
        corner.Rc = 0.0f;
    }
    const float Fcs = cornerFactor(2 * c - 1, corner, " Fcs", on);
    const float SbgAvg = (2.0f * (L - W) + 4.0f * W * Fcs) * SumUr;

    // Amplitude of the periodic below-grade loss.
    const float T1 = P(29) * k + P(30) * D + P(28);
    const float T2 = P(32) * k + P(33) * D + P(31);
    const float T3 = realPower(R, P(35) * O + P(34));
    const float Atten = T1 + (T3 > 0.0f ? T2 / T3 : 0.0f);
    trace(on, kTermFormat, {" Atten", T1, T2, T3});
    const float Fcv = cornerFactor(2 * c, corner, " Fcv", on);
    const float SbgVar = (2.0f * (L - W) + 4.0f * W * Fcv) * Atten;

    const float Phase = P(37) / realPower(R, P(38)) + P(36);

    trace(on, "(' Corner-correction factor column: ',2I3,'    File = ',A)", {c, set, PARMCH.PRMNAM(set)});
    trace(on, "(A)", {" SumUo    SumUr     Atten     Phase     Sag       SbgAvg    SbgVar"});
    trace(on, "(8F10.4)", {SumUo, SumUr, Atten, Phase, Sag, SbgAvg, SbgVar});
    trace(on, "(6X,' Fcs      Fcv',2F10.3)", {Fcs, Fcv});

    BSMT96.rFndatn(FndNum, 10) = Sag;
    BSMT96.rFndatn(FndNum, 11) = SbgAvg;
    BSMT96.rFndatn(FndNum, 12) = SbgVar;
    BSMT96.rFndatn(FndNum, 13) = Phase;
}

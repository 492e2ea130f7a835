// COOLMON: the month's cooling. The month's gains less what the house loses
// on its own give a balance point; the share of the gains that turns into
// cooling load follows from a utilisation correction (Lcorr) drawn from the
// house's time constant and the month's degree-hours above the balance
// points. The load is spread over the month's outdoor-temperature bins and
// the air-conditioner model meets it bin by bin. Run constants and annual
// sums are set in month 1 and kept for the months after it, which come in
// order.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/calc/cooling/cooling.h"
#include "core/calc/cooling/cooling_run.h"
#include "core/calc/cooling/house_switches.h"
#include "core/calc/cooling/unit_curves.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/files/file_units.h"
#include "core/services/texts/text_store.h"
#include "core/services/weather_functions/weather_functions.h"

namespace ovt {

namespace {

// Present in the current folder: the cooling loads take no utilisation
// correction (the house as a test case of a comparison procedure).
constexpr std::string_view kNoCorrectionMarker = "Bestest.Doc";

constexpr int32_t kNoAnnualLoadMessage = 2004;
constexpr int32_t kModelFailed = 234;
constexpr float kModelFailureLimit = -233.0f;  // run-time fractions below it report a failure
constexpr int kTracedMonth = 7;

constexpr float kAirDensity = 1.177f;                                   // kg/m3
constexpr float kVolumetricHeat = 1005.0f * kAirDensity / 3600.0f;      // W h/(m3 K)
constexpr float kLatentGainPerBaseLoad = 49.8125f;                      // W per unit of BLFAC
constexpr float kWattsPerMegajouleDay = 11.57407f;
constexpr float kWindowVentingFactor = 0.08125f / 3.6f;
constexpr float kLeastHours = 0.1f;             // bins with fewer hours are skipped
constexpr float kLeastRun = 0.01f;              // load over capacity below which the unit stays off
constexpr float kLeastLoss = 0.1f;              // W/K, floor on the month's loss coefficients
constexpr float kLeastMonthLoad = 1.0f;         // W h, a month or year below it stores no results
constexpr float kLogistic = 3.396f;             // normal distribution as a logistic
constexpr float kWattHoursToKwh = 0.001f;

using RunConstants = CoolingConstants;
using Sums = CoolingSums;

bool noCorrectionMarkerPresent(CoolingRun& run) {
    if (!run.noCorrectionMarker) {
        bool exists = false;
        inquireFileExists(kNoCorrectionMarker, exists);
        run.noCorrectionMarker = exists;
        if (exists) ROUTSTR(" Bestest.Doc in the current folder: cooling loads without the utilisation correction");
    }
    return *run.noCorrectionMarker;
}

RunConstants runConstants(float CVH) {
    RunConstants k;
    static_cast<cooling::HouseSwitches&>(k) = cooling::houseSwitches();
    const CoolcmRecord& c = COOLCM;
    const RawdatRecord& r = RAWDAT;
    k.QL = r.BLFAC * kLatentGainPerBaseLoad;
    k.HFG = HGVAP(c.COOLTS) * 1000.0f;
    const float DTI = std::clamp(c.COOLTS - r.TMAIN, 0.1f, 10.0f);
    k.A1 = -(1.0f - 0.0113f * DTI) * 0.0186f;
    k.A2 = -(1.0f - 0.108f * DTI) * 0.0419f;
    if (c.ACFANL == 1) k.QFC = c.ACFAN;
    else k.QFG = c.ACFAN;
    k.QV = r.VNTACH * CVH;
    if (r.VNTTYP != 1) {
        if (r.VNTTYP == 2) k.QV *= 1.0f - HRVDAT.HRVCLE * 0.01f;
        k.QFG += ROOMDAT.FANHT;
    }
    k.SRC = (r.GenDes(101) == 1 && RAWCHR.HTPUMP(1) == 'Y') ? HEATPM.HPSRC.get() : int32_t{cooling::kAirCooled};
    R4 annual;
    ANNAVG(PARM.TMPMON, annual);
    k.TANN = annual;
    return k;
}

// What the month brings, before the bins.
struct MonthTerms {
    float SIG = 0.0f;   // spread of the daily mean temperature
    float BW = 0.0f;    // bin width
    float HRS = 0.0f;   // hours of the month
    float QS = 0.0f;    // solar gain, W
    float QGT = 0.0f;   // all gains, W
    float U0 = 0.0f;    // conductance, W/K
    float ACHW = 0.0f;  // window venting, ACH
    float ACHX = 0.0f;  // ventilation for cooling, ACH
};

MonthTerms monthTerms(int m, const RunConstants& k) {
    const CoolcmRecord& c = COOLCM;
    CaldatRecord& cal = CALDAT;
    RawdatRecord& r = RAWDAT;
    RoomdatRecord& rooms = ROOMDAT;
    MonthTerms t;
    const float QG0 = cal.QINTCM(m) + k.QFG - c.CLLOS8(m) + cal.QGNCM2(m) - rooms.AZGNCL();
    t.SIG = CONDAT.SIGMON(m);
    t.BW = PAGBRK.BINSTD * t.SIG;
    t.HRS = CONDAT.HRSMON(m);
    t.QS = cal.QSUN1(m) * kWattsPerMegajouleDay;
    const float QW = PARM.WNDMON(m) * c.CLWINF * c.CLWINA * kWindowVentingFactor;
    t.ACHW = QW * 3600.0f / cal.VolHse;
    t.ACHX = c.CLVFLO * 3.6f / cal.VolHse;
    t.U0 = c.CLUAM(m) + rooms.AZUACL() + r.AtticC(1) * r.AtticC(3);
    const float UATT = ((1.0f - r.AtticC(2) - r.AtticC(3)) * c.COOLTS - r.ATTTRM(m)) * r.AtticC(1);
    const float wallResistance = std::max({cal.RSITYP(2).get(), ECODEA.RSIMIN.get(), 1.0e-4f});
    const float QATT = cal.TSOLAR(m) * cal.ARNET(2) / wallResistance;
    const float QG = QATT + QG0 - UATT + rooms.AZGNCM(m);
    t.QGT = QG + t.QS;
    return t;
}

// Loss coefficients with the house closed (UL) and vented (UH), and the
// balance points they give, at an air change of `a` ACH.
struct Balance {
    float UL = 0.0f;
    float UH = 0.0f;
    float Tbcool = 0.0f;
    float Tbvent = 0.0f;
};

Balance balanceAt(float a, const MonthTerms& t, const RunConstants& k, float CVH) {
    const float COOLTS = COOLCM.COOLTS;
    Balance b;
    b.UL = std::max(kLeastLoss, (a - RAWDAT.VNTACH) * CVH + t.U0 + k.QV);
    b.UH = b.UL + std::max(t.ACHX, t.ACHW) * CVH;
    b.Tbcool = COOLTS - t.QGT / b.UL;
    b.Tbvent = COOLTS - t.QGT / b.UH;
    return b;
}

struct DegreeHours {
    float DH1 = 0.0f;  // above Tbvent, K h
    float H1 = 0.0f;   // hours above Tbvent
    float DH2 = 0.0f;  // above the set point, K h
};

// Degree-hours above `base` over the bins, warmest first, and the hours of
// the bins wholly above it. The bin that holds the base adds the triangle
// of its part above the base (none when the bin lies wholly below it).
void binDegreeHours(float base, float BW, float HRS, float& degreeHours, float* hours) {
    const PagbrkRecord& bins = PAGBRK;
    for (int i = 1; i <= bins.NBIN; ++i) {
        const float h = bins.FBIN(i) * HRS;
        if (h < kLeastHours) continue;
        const float T = ROOMDAT.TBIN(i);
        const float lower = T - BW / 2.0f;
        if (lower > base) {
            degreeHours += (T - base) * h;
            if (hours != nullptr) *hours += h;
            continue;
        }
        const float above = std::max(0.0f, T + BW / 2.0f - base);
        degreeHours += above * above / BW * h / 2.0f;
        return;
    }
}

// ln(cosh(x)) without overflow for large |x|.
float logCosh(float x) {
    const float a = std::fabs(x);
    return a + std::log1p(std::exp(-2.0f * a)) - std::log(2.0f);
}

// Degree-hours of the normal distribution of the daily means (logistic
// form) above `base`.
float integralDegreeHours(float z, float SIG, float HRS) {
    return (-z / 2.0f + logCosh(1.698f * z) / kLogistic + 0.2041f) * SIG * HRS;
}

DegreeHours degreeHours(int m, const Balance& b, const MonthTerms& t, const RunConstants& k) {
    DegreeHours d;
    if (k.integralDegreeHours) {
        const float TMON = PARM.TMON(m);
        const float z1 = (b.Tbvent - TMON) / t.SIG;
        d.DH1 = (-z1 / 2.0f + logCosh(std::min(20.0f, 1.698f * z1)) / kLogistic + 0.2041f) * t.SIG * t.HRS;
        d.H1 = t.HRS / (std::exp(kLogistic * z1) + 1.0f);
        d.DH2 = integralDegreeHours((COOLCM.COOLTS - TMON) / t.SIG, t.SIG, t.HRS);
        return d;
    }
    binDegreeHours(b.Tbvent, t.BW, t.HRS, d.DH1, &d.H1);
    binDegreeHours(COOLCM.COOLTS, t.BW, t.HRS, d.DH2, nullptr);
    return d;
}

// The gains as the utilisation divides by them: with the integral degree-
// hours a size below 1 W is taken as 1 W of its sign, and no gain at all is
// taken as 1 W in either form.
float dividingGains(float QGT, const RunConstants& k) {
    if (k.integralDegreeHours && std::fabs(QGT) < 1.0f) return QGT < 0.0f ? -1.0f : 1.0f;
    return QGT == 0.0f ? 1.0f : QGT;
}

// The utilisation correction of the month's gains.
float loadCorrection(CoolingRun& run, int m, const Balance& b, const MonthTerms& t, bool trace) {
    const RunConstants& k = run.constants;
    const DegreeHours d = degreeHours(m, b, t, k);
    const float etaEst = ((b.Tbvent - b.Tbcool) * d.H1 + d.DH1 - d.DH2) * b.UL / (t.QGT * t.HRS);
    const CaldatRecord& cal = CALDAT;
    const float denominator = k.QsMult < 0.001f ? 10.0f * b.UL + 2.0f * (t.QS + CALDAT.QINTCM(m) + k.QFG)
                                                : 10.0f * b.UL + k.QsMult * t.QS;
    const float TAU = std::max(k.MGARmin, cal.ARNET(1) * cal.EffMF * cal.MASSTB / denominator / 0.0036f);
    const float eta = noCorrectionMarkerPresent(run) ? 1.0f
                                                  : 1.0f + (k.A1 + k.A2 * std::log(TAU)) / std::max(k.EMIN, etaEst);
    const float Lcorr = ((eta - 1.0f) * COOLCM.CLLOS8(m) / t.QGT + 1.0f) * eta;
    if (trace) {
        ROUTSTR(composeLine("(a,3f10.1,f8.3)", {" COOLMON DH1, H1, DH2, Eta Est", d.DH1, d.H1, d.DH2, etaEst}));
        ROUTSTR(composeLine("(a,f10.3,2f8.4)", {" COOLMON TAU, eta, Lcorr", TAU, eta, Lcorr}));
    }
    return Lcorr;
}

cooling::EnteringWater enteringWater(int m, const RunConstants& k) {
    if (k.SRC <= 0) return {};
    return cooling::enteringWaterLine(PARM.DCDBT, SUMMR1.TBALM(m), k.TANN);
}

// The outdoor humidity ratio at dry bulb t and wet bulb twb, with the coil
// models' saturation fit.
float outdoorRatio(float t, float twb) {
    return ((2501.0f - 2.381f * twb) * saturationRatioFit(twb) - t + twb) / (HGVAP(t) - 4.186f * twb);
}

// One bin with the unit running.
struct BinResult {
    float qlat = 0.0f;
    float cap = 0.0f;
    float rtf = 0.0f;
    float copx = 0.0f;
    float win = 0.0f;
};

BinResult runUnit(int i, float t, float qs, float wout, float minf, float ewt, const RunConstants& k, bool trace) {
    const int32_t ibin = i;
    const int32_t dbg = trace ? 1 : 0;
    const float tin = COOLCM.COOLTS;
    const float wfree = minf > 0.0f ? wout + (k.QL / k.HFG) / minf : wout;
    BinResult b;
    float wunused = 0.0f;
    if (k.oldModel) {
        float wdry = 0.0f, shr = 0.0f, shr2 = 0.0f;
        ACPOLD(ibin, dbg, tin, wunused, t, wdry, b.win, shr, shr2, qs, k.QL, k.QFC, k.SRC, wout, k.HFG, minf,
               wfree, b.qlat, b.cap, b.rtf, b.copx, ewt);
    } else {
        ACPERF(ibin, dbg, tin, wunused, t, b.win, qs, k.QL, k.QFC, k.SRC, wout, k.HFG, minf, b.qlat, b.cap, b.rtf,
               b.copx, ewt);
    }
    return b;
}

// The month's bins, coldest first; status 234 when the unit model fails.
int32_t coolBins(int m, const MonthTerms& terms, float Lcorr, const RunConstants& k, float CVH, Sums& month,
                 bool trace) {
    const PagbrkRecord& bins = PAGBRK;
    RoomdatRecord& rooms = ROOMDAT;
    const float COOLTS = COOLCM.COOLTS;
    const float ACCAPC = COOLCM.ACCAPC;
    const float TMON = PARM.TMON(m);
    const float WBS = 1.4767f - (0.2712f - 0.019792f * m) * m;
    const cooling::EnteringWater water = enteringWater(m, k);
    const float saturatedIndoor = saturationRatioFit(COOLTS);
    for (int i = bins.NBIN; i >= 1; --i) {
        const float t = TMON - terms.BW * float(bins.NBIN - 1) / 2.0f + terms.BW * float(bins.NBIN - i);
        const float h = bins.FBIN(i) * terms.HRS;
        if (h < kLeastHours) continue;
        const float twb = std::min(t, (t - TMON) * WBS + PARM.TWBMON(m));
        const float a = rooms.QAIRBN(i);
        const Balance b = balanceAt(a, terms, k, CVH);
        const float qs = t >= b.Tbvent ? (t - b.Tbcool) * b.UL * Lcorr : 0.0f;
        // A load on a unit without capacity goes to the model, which
        // reports that the coil cannot be rated.
        const bool runs = ACCAPC > 0.0f ? qs / ACCAPC >= kLeastRun : qs > 0.0f;
        if (!runs) continue;

        const float minf = kAirDensity * CALDAT.VolHse * a / 3600.0f;
        const float wout = outdoorRatio(t, twb);
        const BinResult unit = runUnit(i, t, qs, wout, minf, water.at(t), k, trace);
        if (unit.rtf < kModelFailureLimit) return kModelFailed;
        const float power = k.oldModel ? unit.cap / unit.copx - COOLCM.ACFAN : unit.cap / unit.copx;
        month.electricity += power * unit.rtf * h;
        month.fan += COOLCM.ACFAN * unit.rtf * h;
        month.runFraction += bins.FBIN(i) * unit.rtf;
        rooms.LDBIN(i) = 2;
        month.sensible += qs * h;
        month.latent += unit.qlat * h;
        if (unit.rtf > 0.0f) {
            month.humidity += 100.0f * unit.win / saturatedIndoor * h;
            month.hoursOn += h;
        }
        if (trace) {
            ROUTSTR(composeLine("(a,i4,3f9.2,2f10.1,f8.4,f10.5)",
                                {" COOLMON bin, t, twb, Tbcool, qs, qlat, rtf, win", i, t, twb, b.Tbcool, qs,
                                 unit.qlat, unit.rtf, unit.win}));
        }
    }
    return 0;
}

void addTo(Sums& total, const Sums& part) {
    total.sensible += part.sensible;
    total.latent += part.latent;
    total.electricity += part.electricity;
    total.fan += part.fan;
    total.runFraction += part.runFraction;
    total.hoursOn += part.hoursOn;
    total.humidity += part.humidity;
}

// Element n (a month, or 13 for the year) of the result arrays.
void storeResults(int n, const Sums& s) {
    CoolcmRecord& c = COOLCM;
    c.CLMON1(n) = s.sensible * kWattHoursToKwh;
    c.CLMON2(n) = s.latent * kWattHoursToKwh;
    c.CLELEC(n) = s.electricity * kWattHoursToKwh;
    c.CLELAT(n) = 0.0f;
    c.CLETOT(n) = c.CLELEC(n) + c.CLELAT(n);
    c.CLRHIN(n) = s.humidity / std::max(kLeastHours, s.hoursOn);
}

bool loadsMet(const Sums& s) { return s.sensible + s.latent >= kLeastMonthLoad; }

}  // namespace

void coolingLoads(CoolingRun& run, int32_t, int32_t m, int32_t& status) {
    status = 0;
    const bool trace = m == kTracedMonth && diagnosticsOn();
    const float CVH = kVolumetricHeat * CALDAT.VolHse;
    if (m == 1) {
        run.constants = runConstants(CVH);
        run.year = Sums{};
        run.noCorrectionMarker.reset();
    }
    const RunConstants& k = run.constants;

    if (COOLCM.ACMON(m) != 0) {
        MonthTerms terms = monthTerms(m, k);
        // The middle bin; a table of one bin has no lower half.
        const int32_t middleBin = std::max(1, PAGBRK.NBIN / 2);
        const Balance middle = balanceAt(ROOMDAT.QAIRBN(middleBin), terms, k, CVH);
        terms.QGT = dividingGains(terms.QGT, k);
        if (trace) {
            ROUTSTR(composeLine("(a,i3,5f10.2)", {" COOLMON m, QGT, UL, UH, Tbcool, Tbvent", m, terms.QGT, middle.UL,
                                                  middle.UH, middle.Tbcool, middle.Tbvent}));
        }
        const float Lcorr = loadCorrection(run, m, middle, terms, trace);
        Sums month;
        status = coolBins(m, terms, Lcorr, k, CVH, month, trace);
        if (status != 0) return;
        if (loadsMet(month)) {
            storeResults(m, month);
            addTo(run.year, month);
        }
        ROOMDAT.CLHRON = month.hoursOn;
        ROOMDAT.CLRTFM = month.runFraction;
        ROOMDAT.CLFANE = month.fan * kWattHoursToKwh;
    } else {
        // The month's fan accounting reads these in every month: a month
        // without cooling has no running hours and no fan energy.
        ROOMDAT.CLHRON = 0.0f;
        ROOMDAT.CLRTFM = 0.0f;
        ROOMDAT.CLFANE = 0.0f;
    }
    if (m == 12) {
        if (!loadsMet(run.year)) ROUTSTR(messageText(kNoAnnualLoadMessage));
        else storeResults(13, run.year);
    }
}

}  // namespace ovt

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/calc/heating/heating_bins.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/heatpm.h"
#include "core/records/pagbrk.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"

namespace ovt {

namespace {

constexpr int kBins = 31;
constexpr float kShortestRunShare = 0.1525f;  // heat-pump share below which the furnace takes over
constexpr float kRatedSourceLimit = 20.0f;    // °C above which a heat pump gives its rated output

using RunConstants = HeatingEquipmentConstants;

// The primary unit of a bin: a heat pump on its curves, or the bi-energy
// element at its constant output.
struct Primary {
    bool element = false;
    int kind = 1;  // heat-pump kind
    float output(float T) const;
    float input(float T, float output) const;
};

float curve(const Array<R4, 2, 5>& table, int kind, float T) {
    float v = 0.0f;
    for (int k = 5; k >= 1; --k) v = v * T + table(kind, k);
    return v;
}

float Primary::output(float T) const {
    if (element) return HEATPM.HPcap * 1000.0f;
    return curve(CONDAT.HPCAPC, kind, T) * HEATPM.HPcap * 1000.0f;
}

float Primary::input(float T, float output) const {
    if (element) return output;
    const float divisor = curve(CONDAT.HPPWRC, kind, T) * HEATPM.Cop;
    return divisor > 0.0f ? std::max(0.0f, output / divisor) : 0.0f;
}

// The month's sums and marks.
struct Month {
    int m = 0;
    int nbins = 0;
    int CUT = 0;
    int BAL = 0;
    bool balance = false;
    float E_hp = 0.0f, E_f = 0.0f, E_fan = 0.0f, F_run = 0.0f;
    float SA = 0.0f, SB = 0.0f, SUP1 = 0.0f, SUP2 = 0.0f;
    std::array<bool, kBins + 3> FLAG{};
    const RunConstants* run = nullptr;
    Primary primary;
};

float hoursIn(int i) { return PAGBRK.FBIN(i); }

// Supplementary heaters take what they can of the load Q of bin i, system 1
// first, never the share QYBIN that came from the attached zones.
float supplementarySplit(Month& mo, int i, float Q) {
    float r = Q - ROOMDAT.QYBIN(i);
    if (Q > 0.01f && r > 0.01f) {
        const float a = std::min(r, mo.SA);
        r -= a;
        const float b = std::min(r, mo.SB);
        r -= b;
        Q = r + ROOMDAT.QYBIN(i);
        mo.SUP1 += a * hoursIn(i);
        mo.SUP2 += b * hoursIn(i);
    }
    return Q;
}

void electricLoop(Month& mo, int from) {
    const RunConstants& k = *mo.run;
    for (int i = from; i <= mo.nbins; ++i) {
        const float Q = supplementarySplit(mo, i, ROOMDAT.QHBIN(i));
        if (Q <= 0.01f) continue;
        float p = Q / (k.FANH + k.FCAP + 1e-5f);
        if (p > 1.0f) {
            p = 1.0f;
            mo.FLAG[i] = true;
            if (diagnosticsOn()) ROUTSTR(composeLine("(A,2I4,F10.1)", {"Furnace capXCD", int32_t(mo.m), int32_t(i), Q}));
        }
        mo.F_run += hoursIn(i);
        mo.E_f += p * hoursIn(i) * k.FIN;
        mo.E_fan += k.FANE * p * hoursIn(i);
        ROOMDAT.PLRBIN(i) = p;
    }
}

void gasOilLoop(Month& mo, int from) {
    const RunConstants& k = *mo.run;
    for (int i = std::max(from, 1); i <= mo.nbins; ++i) {
        const float Q = supplementarySplit(mo, i, ROOMDAT.QHBIN(i));
        if (Q <= 0.01f) continue;
        float p = std::max(0.0f, Q / (k.FANH + k.FCAP + 1e-5f));
        if (p > 1.0f) {
            p = 1.0f;
            mo.FLAG[i] = true;
        }
        if (p > 0.9999f) mo.E_f += k.FIN * hoursIn(i);
        else if (p > 0.0f) mo.E_f += (k.A2 + p) * k.FIN * hoursIn(i) / k.A1;
        mo.E_fan += k.FANE * p * hoursIn(i);
        ROOMDAT.BPLBIN(i) = p;
        ROOMDAT.PLRBIN(i) = p;
    }
}

// The heat pump (or element) at full output below the balance point with
// no backup: short bins from BAL to CUT; colder bins are not served.
void noBackup(Month& mo) {
    for (int i = mo.BAL; i <= mo.CUT; ++i) {
        const float T = ROOMDAT.TSBIN(i);
        const float HC = std::max(0.0f, mo.primary.output(T));
        mo.FLAG[i] = true;
        mo.F_run += hoursIn(i);
        mo.E_hp += hoursIn(i) * mo.primary.input(T, HC);
        mo.E_fan += mo.run->FANE * hoursIn(i);
        ROOMDAT.PLRBIN(i) = 1.0f;
    }
}

// Below the balance point with an electric backup: the unit at full output,
// an electric furnace makes up the rest; then the electric loop.
void electricBackup(Month& mo) {
    const RunConstants& k = *mo.run;
    int i = mo.BAL;
    for (; i < mo.CUT; ++i) {
        const float T = ROOMDAT.TSBIN(i);
        const float HC = mo.primary.output(T);
        if (HC < 0.0f) {
            mo.CUT = i;
            break;
        }
        mo.F_run += hoursIn(i);
        mo.E_hp += hoursIn(i) * mo.primary.input(T, HC);
        const float Q = supplementarySplit(mo, i, ROOMDAT.QHBIN(i) - k.FANH - HC);
        float bp = 0.0f;
        if (Q > 0.01f) {
            bp = Q / (k.FCAP + 1e-6f);
            if (bp > 1.0f) {
                bp = 1.0f;
                mo.FLAG[i] = true;
            }
            mo.E_f += bp * k.FIN * hoursIn(i);
        }
        mo.E_fan += k.FANE * hoursIn(i);
        ROOMDAT.PLRBIN(i) = std::min(1.0f, std::min(1.0f, ROOMDAT.QHBIN(i) / (HC + k.FANH + 1e-5f)) + bp);
    }
    electricLoop(mo, mo.CUT);
}

// The unit's share x of a bin's hours when it shares the bin with a
// fuel-fired furnace: the smaller root of a x^2 + b x + c = 0; without a
// second-order term the root of b x + c = 0, and 0 when b is 0 as well.
float runningShare(float a, float b, float c) {
    if (a == 0.0f) return b == 0.0f ? 0.0f : -c / b;
    const float disc = std::max(0.0f, b * b - 4.0f * a * c);
    return (-b - std::sqrt(disc)) / (2.0f * a);
}

// Below the balance point with a fuel-fired backup: the unit and the furnace
// share each bin; when the unit's on-time gets too short the gas/oil loop
// takes over from that bin.
void fossilBackup(Month& mo) {
    const RunConstants& k = *mo.run;
    const float Cd = k.Cd;
    int from = mo.CUT;
    for (int i = mo.BAL; i < mo.CUT; ++i) {
        const float R = supplementarySplit(mo, i, ROOMDAT.QHBIN(i) - k.FANH);
        if (R <= 0.01f) continue;
        const float T = ROOMDAT.TSBIN(i);
        const float HC = mo.primary.output(T);
        if (HC <= 1.0f) {
            from = i;
            break;
        }
        const float X = (1.0f - Cd) * HC / R;
        const float Z = k.FCAP / R;
        const float a = Cd * k.A1 * Z;
        const float b = (Cd * k.A2 - (1.0f + Cd) * k.A1) * Z + Cd + X;
        const float c = (k.A1 - k.A2) * Z - 1.0f;
        float x = runningShare(a, b, c);
        float y = x * (1.0f - Cd) / (1.0f - Cd * x);
        float bp = (1.0f - x) * k.A1 - k.A2;
        if (y > 1.0f || bp > 1.0f) {
            mo.FLAG[i] = true;
            y = std::clamp(y, 0.0f, 1.0f);
            bp = std::clamp(bp, 0.0f, 1.0f);
            x = std::clamp(x, 0.0f, 1.0f);
        }
        if (y <= kShortestRunShare) {
            // Bin i and the colder ones go to the furnace; the warmer bins
            // are counted already.
            from = i;
            if (diagnosticsOn() && mo.m == 1) {
                ROUTSTR(composeLine("(A,I4)", {"LESS THAN 15 MIN ON TIME, furnace from bin", int32_t(i)}));
            }
            break;
        }
        mo.F_run += hoursIn(i);
        mo.E_hp += hoursIn(i) * x * mo.primary.input(T, HC);
        mo.E_f += (1.0f - x) * hoursIn(i) * k.FIN;
        ROOMDAT.BPLBIN(i) = bp;
        ROOMDAT.PLRBIN(i) = x;
        mo.E_fan += k.FANE * hoursIn(i);
    }
    mo.CUT = from;
    gasOilLoop(mo, from);
}

// The gas-assisted outdoor unit below the balance point (or the cut-off):
// its energy splits into an electric share s = FIN and gas.
void gasAssisted(Month& mo) {
    const RunConstants& k = *mo.run;
    if (mo.BAL < mo.nbins) mo.CUT = mo.BAL;
    for (int i = mo.CUT; i <= mo.nbins; ++i) {
        const float T = ROOMDAT.TSBIN(i);
        const float HC = (0.995f + 0.00090979f * T) * k.FCAP;
        float p = ROOMDAT.QHBIN(i) / (HC + k.FANH + 1e-6f);
        float PLF;
        if (p > 1.0f) {
            p = 1.0f;
            PLF = 1.0f;
            mo.FLAG[i] = true;
        } else if (p < 0.13959f) {
            PLF = 0.83752f;
        } else if (p < 0.55872f) {
            PLF = 0.40653f + 0.3831f * std::sqrt(p + 1.1261f);
        } else {
            PLF = 0.374f + 0.502f * std::sqrt(p + 0.5551f);
        }
        const float ratio = (0.9962f + 0.000619072f * T) * HEATPM.GACOP;
        const float G = ratio > 0.0f ? HC / ratio : 0.0f;
        const float E = p * hoursIn(i) * G / PLF;
        mo.F_run += hoursIn(i);
        mo.E_hp += k.FIN * E;
        mo.E_f += (1.0f - k.FIN) * E;
        mo.E_fan += k.FANE * p * hoursIn(i);
        ROOMDAT.PLRBIN(i) = p;
    }
}

float partLoadFactor(int kind, float p) {
    if (kind != 2) return 1.0f - (1.0f - p) * kHeatPumpDegradation;
    if (p < 0.1345f) return 0.807f;
    const auto B = [](int k) { return CONDAT.HPPLFC(2, k).get(); };
    return B(1) + B(2) * p + B(3) * std::sqrt(B(4) + p);
}

// The first bin at or below the cut-off temperature (nbins when none).
int cutOffBin(int nbins) {
    for (int i = 1; i <= nbins; ++i) {
        if (ROOMDAT.TBIN(i) <= HEATPM.TCUTOF) return i;
    }
    return nbins;
}

// Hands the bins below the heat pump to the backup the house has.
void backupAfterUnit(Month& mo) {
    if (!mo.primary.element && mo.run->kind == 2) return gasAssisted(mo);
    if (HEATPM.BKTYPE == 1) return electricLoop(mo, mo.CUT);
    if (HEATPM.BKTYPE >= 2) return gasOilLoop(mo, mo.CUT);
}

void backupAtBalance(Month& mo) {
    if (!mo.primary.element && mo.run->kind == 2) return gasAssisted(mo);
    if (HEATPM.BKTYPE == 0) return noBackup(mo);
    if (HEATPM.BKTYPE == 1) return electricBackup(mo);
    if (HEATPM.BKTYPE >= 2) return fossilBackup(mo);
}

// The unit's bins from the warmest down: part load above the balance point,
// then the backups.
void unitBins(Month& mo) {
    const RunConstants& k = *mo.run;
    const int cutType = HEATPM.Cuttyp;
    mo.CUT = cutType == 2 ? cutOffBin(mo.nbins) : mo.nbins;
    const int last = cutType == 3 ? mo.CUT : mo.CUT - 1;
    for (int i = 1; i <= last; ++i) {
        if (ROOMDAT.QHBIN(i) <= 0.01f) continue;
        const float T = ROOMDAT.TSBIN(i);
        const float HC = !mo.primary.element && T > kRatedSourceLimit ? HEATPM.HPcap * 1000.0f : mo.primary.output(T);
        if (HC <= 0.0f) {
            mo.CUT = i;
            return backupAfterUnit(mo);
        }
        const float p = std::max(0.0f, ROOMDAT.QHBIN(i) / (HC + k.FANH + 1e-5f));
        if (p >= 1.0f) {
            mo.BAL = i;
            mo.balance = true;
            if (cutType == 1) mo.CUT = mo.BAL;
            return backupAtBalance(mo);
        }
        mo.F_run += hoursIn(i);
        if (mo.primary.element) {
            mo.E_hp += hoursIn(i) * p * HC;
        } else {
            mo.E_hp += hoursIn(i) * p * mo.primary.input(T, HC) / partLoadFactor(k.kind, p);
        }
        mo.E_fan += k.FANE * hoursIn(i) * p;
        ROOMDAT.PLRBIN(i) = p;
    }
    if (cutType == 3) return;
    backupAfterUnit(mo);
}

void monthEnd(const Month& mo, float hours) {
    const float H = hours * 0.001f;
    float qs = 0.0f, off = 0.0f;
    int firstShort = mo.nbins + 1;
    for (int i = 1; i <= mo.nbins; ++i) {
        if (ROOMDAT.QHBIN(i) > 0.1f) {
            qs += hoursIn(i) * ROOMDAT.QHBIN(i);
            ROOMDAT.LDBIN(i) = 1;
        }
        off += (1.0f - ROOMDAT.PLRBIN(i)) * hoursIn(i);
        if (mo.FLAG[i] && firstShort > mo.nbins) firstShort = i;
    }
    const int m = mo.m;
    ROOMDAT.OFFFRM = off;
    ROOMDAT.FANEM = H * mo.E_fan;
    ROOMDAT.HPRUNF = mo.F_run;
    ROOMDAT.HPSBEM = (1.0f - mo.F_run) * H * mo.run->standby;
    HEATPM.HTLODM(m) = qs * H;
    HEATPM.HPENRG(m) = mo.E_hp * H;
    HEATPM.BKENRG(m) = mo.E_f * H;
    // Heater 1's month is SUPQM(m, 1), heater 2's SUPQMB(m, 1); the second
    // column of each belongs to the attached zones.
    ROOMDAT.SUPQM(m, 1) = mo.SUP1;
    ROOMDAT.SUPQMB(m, 1) = mo.SUP2;
    HEATPM.HPSTAT(m) = int16_t(mo.balance ? 2 : 0);
    if (firstShort < mo.nbins) {
        HEATPM.HPSTAT(m) = 3;
        HEATPM.TCAPM(m) = ROOMDAT.TBIN(firstShort);
    } else if (mo.balance) {
        HEATPM.TCAPM(m) = ROOMDAT.TBIN(mo.BAL);
    } else {
        HEATPM.TCAPM(m) = -99.9f;
    }
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(A,I3,5F12.2,I3)", {" Heating month", int32_t(m), HEATPM.HTLODM(m).get(),
                                                 HEATPM.HPENRG(m).get(), HEATPM.BKENRG(m).get(), mo.SUP1, mo.SUP2,
                                                 int32_t(HEATPM.HPSTAT(m))}));
    }
}

void partLoadCoefficients(RunConstants& k) {
    const int type = RAWDAT.HTGTYP();
    const int sub = RAWDAT.HTGSUB;
    const bool noLoss = type == 1 || ((type == 2 || type == 4) && sub > 3) || (type == 3 && sub == 5);
    if (noLoss) {
        k.A1 = 1.0f;
        k.A2 = 0.0f;
    } else if (type == 3) {
        k.A1 = 1.005f;
        k.A2 = 0.0093f;
    } else {
        k.A1 = 1.008f;
        k.A2 = 0.0166f;
    }
}

RunConstants heatPumpConstants(bool hasHeatPump) {
    RunConstants k;
    k.kind = HEATPM.HPKIND == 2 ? 2 : 1;
    k.FCAP = HEATPM.FURCAP * 1000.0f;
    k.FIN = k.FCAP / (RAWDAT.FUREFF() * 0.01f + 1e-15f);
    if (HEATPM.FURFANY > 0) {
        k.FANE = HEATPM.QFFAN + RAWDAT.GenDat(121);
        if (HEATPM.FURFANY == 1 || HEATPM.FURFANY == 3) k.FANH = k.FANE;
    }
    k.standby = hasHeatPump ? HEATPM.HPSTBY.get() : 0.0f;
    partLoadCoefficients(k);
    if (hasHeatPump && k.kind == 2) {
        k.FCAP = HEATPM.GACAP * 1000.0f;
        k.FIN = HEATPM.GACAP > 0.0f ? HEATPM.GAELEC * HEATPM.GACOP / HEATPM.GACAP : 0.0f;
    }
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(A,4F10.2,2I3)", {"HP", RAWDAT.FUREFF().get(), k.FCAP, HEATPM.HPcap.get(),
                                               HEATPM.Cop.get(), int32_t(HEATPM.BKTYPE), int32_t(RAWDAT.HTGTYP())}));
        ROUTSTR(composeLine("(A,2F10.1)", {"QFFAN, QHPFAN (watts)", HEATPM.QFFAN.get(), HEATPM.QHPFAN.get()}));
    }
    return k;
}

// The bi-energy model's constants; it also sets the house's cut-off to its
// switch-over temperature and its unit capacity to the furnace's, which the
// summary and the reports read.
RunConstants biEnergyConstants() {
    HEATPM.Cuttyp = 2;
    HEATPM.TCUTOF = RAWDAT.GenDat(143);
    HEATPM.HPcap = HEATPM.FURCAP;
    RunConstants k;
    k.FCAP = HEATPM.FURCAP * 1000.0f;
    k.FIN = k.FCAP / (RAWDAT.FUREFF() * 0.01f + 1e-15f);
    if (HEATPM.FURFANY > 0) k.FANE = HEATPM.QFFAN;
    if (HEATPM.FURFANY == 1 || HEATPM.FURFANY == 3) k.FANH = HEATPM.QFFAN;
    k.Cd = 0.0f;
    partLoadCoefficients(k);
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(A,3F10.2,I3)", {"BI-Energy", RAWDAT.FUREFF().get(), k.FCAP, HEATPM.TCUTOF.get(),
                                              int32_t(HEATPM.BKTYPE)}));
    }
    return k;
}

// The month's set-up shared by both models: the fit, the marks and the
// supplementary capacities. Answers false when the month has no load.
bool startMonth(Month& mo, int m, float ua) {
    mo.m = m;
    int32_t nbins = 0;
    float qsum = 0.0f;
    SpaceHT(m, ua, nbins, qsum);
    mo.nbins = nbins;
    mo.CUT = mo.BAL = nbins;
    for (int i = 1; i <= std::min(nbins + 2, kBins); ++i) ROOMDAT.PLRBIN(i) = 0.0f;
    mo.SA = RAWDAT.SUPPCT(1, m) * ROOMDAT.SupCal(1, 1) * 0.01f;
    mo.SB = RAWDAT.SUPPCT(2, m) * ROOMDAT.SupCal(1, 2) * 0.01f;
    return qsum >= 0.1f;
}

// A host that drives the models through their exported entries month by
// month passes no state: its run lives here between those calls, its
// constants fixed again by each month 1. The monthly balance keeps its own.
HeatingEquipmentRun& hostRun() {
    static HeatingEquipmentRun run;
    return run;
}

}  // namespace

void heatingEquipmentMonth(HeatingEquipmentRun& run, int32_t m, int32_t hpflag, float hours, float ua) {
    if (RAWDAT.GenDes(163) >= 1) biEnergyMonth(run, m, hours, ua);
    else heatPumpMonth(run, m, hpflag, hours, ua);
}

void heatPumpMonth(HeatingEquipmentRun& run, int32_t m, int32_t hpflag, float hours, float ua) {
    if (m < 1 || m > 12) return;
    if (m == 1) run.heatPump = heatPumpConstants(hpflag != 0);
    Month mo;
    mo.run = &run.heatPump;
    mo.primary.kind = run.heatPump.kind;
    if (startMonth(mo, m, ua)) {
        if (hpflag == 0) {
            mo.CUT = 1;
            if (HEATPM.BKTYPE == 1) electricLoop(mo, 1);
            else gasOilLoop(mo, 1);
        } else {
            for (int i = 1; i <= mo.nbins; ++i) {
                ROOMDAT.TSBIN(i) = HEATPM.HPSRC == 0 ? ROOMDAT.TBIN(i).get() : HEATPM.TSRCM(m).get();
            }
            unitBins(mo);
        }
    }
    monthEnd(mo, hours);
}

void biEnergyMonth(HeatingEquipmentRun& run, int32_t m, float hours, float ua) {
    if (m < 1 || m > 12) return;
    if (m == 1) run.biEnergy = biEnergyConstants();
    Month mo;
    mo.run = &run.biEnergy;
    mo.primary.element = true;
    if (startMonth(mo, m, ua)) {
        for (int i = 1; i <= mo.nbins; ++i) ROOMDAT.TSBIN(i) = ROOMDAT.TBIN(i);
        unitBins(mo);
    }
    monthEnd(mo, hours);
}

}  // namespace ovt

void HTEQUIP(int32_t& m, int32_t& hpflag, float& hours, float& ua) {
    ovt::heatingEquipmentMonth(ovt::hostRun(), m, hpflag, hours, ua);
}

void HPBINS(int32_t& m, int32_t& hpflag, float& hours, float& ua) {
    ovt::heatPumpMonth(ovt::hostRun(), m, hpflag, hours, ua);
}

void BIENRG(int32_t& m, int32_t&, float& hours, float& ua) { ovt::biEnergyMonth(ovt::hostRun(), m, hours, ua); }

#include "core/runs/case_runs/savings.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "core/cases/memtran.h"
#include "core/quickentry/equipment_reactions.h"
#include "core/quickentry/fuel_choices.h"
#include "core/records/device.h"
#include "core/records/economics.h"
#include "core/records/fuelc.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/runs/case_runs/case_steps.h"
#include "core/runs/case_runs/quick_entry_steps.h"
#include "core/runs/case_runs/side_windows.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt::savings {
namespace {

constexpr float kSmallestCostSaving = 0.1f;
constexpr int32_t kRows = 32;

// Columns of a row.
enum Column : int32_t { kEnergy = 1, kCost, kEnergySaving, kCostSaving, kUpgradeCost, kPayback, kRating };

// The generation, then the calculation when the generation went well.
void calculateWorkingCase(int32_t& s) {
    generateWorkingCase(s);
    if (s == 0) QEMFUN(QEM_CALC, s);
}

void traceRow(int32_t label, int32_t r) {
    if (!diagnosticsOn()) return;
    const Qem001Record& q = QEM001;
    ROUTSTR(composeLine("(a,i3,7f10.1)", {"ECM case", label, SUMMR1.ASDHEC, q.ECMval(kEnergy, r),
                                          q.ECMval(kCost, r), q.ECMval(kRating, r)}));
}

void applyMeasure(int32_t m) {
    int32_t ignored = 0;
    MEMTRAN(m + kMeasureOperationOffset, ignored);
}

constexpr int32_t kHeatingMeasure = MEMTRAN_HEATSYS - kMeasureOperationOffset,
                  kHotWaterMeasure = MEMTRAN_DHWSYS - kMeasureOperationOffset;

bool workingCaseHeatsNoWater() {
    const Qem001Record& q = QEM001;
    return qem::heatsNoWater(q.QemOpt(qem::kHeatingSystem.fuel), q.QemOpt(qem::kHeatingSystem.equipment),
                             q.QemOpt(qem::kHotWaterSystem.equipment));
}

// The measures a row takes, by measure number.
using TakenMeasures = std::array<bool, kLastMeasure + 1>;

// Measure m of a row on the working case, marked taken. Hot water "Not
// applicable" is heated by a combination heating system's tankless coil, so
// the heating system or the water heater of the upgrade alone can turn a
// house that heats its water into one that heats none (the coil gone with
// the combination system, or "Not applicable" beside a heating system
// without a coil), and price the water bill as saved. Such a row takes the
// other system of the upgrade as well: it prices the combination system
// with its coil, or the new heating system with the new water heater.
void applyMeasureOfRow(int32_t m, TakenMeasures& taken) {
    const bool heatedWater = !workingCaseHeatsNoWater();
    applyMeasure(m);
    taken[std::size_t(m)] = true;
    if (m != kHeatingMeasure && m != kHotWaterMeasure) return;
    if (heatedWater && workingCaseHeatsNoWater()) {
        const int32_t other = m == kHeatingMeasure ? kHotWaterMeasure : kHeatingMeasure;
        applyMeasure(other);
        taken[std::size_t(other)] = true;
    }
}

// The upgrade cost of a row: the costs entered for the measures it takes,
// selected or not, so that its payback is that of the house it prices.
float costOf(const TakenMeasures& taken) {
    float cost = 0.0f;
    for (int32_t m = kFirstMeasure; m <= kLastMeasure; ++m)
        if (taken[std::size_t(m)]) cost += QEM001.ECMopt2(m);
    return cost;
}

void startFromBase() {
    int32_t ignored = 0;
    MEMTRAN(MEMTRAN_GETBASE, ignored);
}

// Each selected measure alone on the base case (a side's windows given to
// that side alone); false when a run failed. The air-tightness measure's
// leakage area is taken as operated, as in the upgrade case and the
// measures together, so that the measure alone saves what it saves there.
bool measuresAlone(float factor, int32_t& r, int32_t& s) {
    for (int32_t m = kFirstMeasure; m <= kLastMeasure; ++m) {
        if (!selected(m)) continue;
        startFromBase();
        TakenMeasures taken{};
        if (windowSide(m)) {
            generateBaseWithUpgradedSide(m, s);
            taken[std::size_t(m)] = true;
        } else {
            applyMeasureOfRow(m, taken);
            case_runs::correctLeakageArea();
            generateWorkingCase(s);
        }
        if (s == 0) QEMFUN(QEM_CALC, s);
        if (s != 0) return false;
        ++r;
        writeRow(r, m, factor, costOf(taken));
    }
    return true;
}

// The selected measures together. Its row is written only when its own run
// went well, so that no row shows the results of another case.
void measuresTogether(float factor, int32_t& r, int32_t& s) {
    startFromBase();
    TakenMeasures taken{};
    for (int32_t m = kFirstMeasure; m <= kLastMeasure; ++m)
        if (selected(m)) applyMeasureOfRow(m, taken);
    case_runs::correctLeakageArea();
    calculateWorkingCase(s);
    if (s != 0) return;
    ++r;
    writeRow(r, kCombinedRow, factor, costOf(taken));
}

// The savings table and the as-operated values of the upgrade image, kept
// across the reload of the temporary house, which puts back every record
// the house owns.
struct KeptTable {
    Array<I4, 32> flags;
    Array<R4, 32> costs;
    Array<R4, 16, 32> values;
    Array<I4, 32> cases;
    I4 correction;
    R4 coefficient;
    R4 exponent;

    static KeptTable take() {
        const Qem001Record& q = QEM001;
        return {q.ECMflags, q.ECMopt2, q.ECMval, q.ECMopt3, ECODAT.CaseOpt(2, 152), ECODAT.CaseRel(2, 242),
                ECODAT.CaseRel(2, 243)};
    }

    void putBack() const {
        Qem001Record& q = QEM001;
        q.ECMflags = flags;
        q.ECMopt2 = costs;
        q.ECMval = values;
        q.ECMopt3 = cases;
        ECODAT.CaseOpt(2, 152) = correction;
        ECODAT.CaseRel(2, 242) = coefficient;
        ECODAT.CaseRel(2, 243) = exponent;
    }
};

}  // namespace

void generateWorkingCase(int32_t& s) {
    QEMFUN(QEM_DATFIX, s);
    QEMFUN(QEM_BUILD, s);
}

float energyFactor() { return RAWCHR.IUNITS(1) == 'M' ? 1000.0f : 1.0f; }

void writeBaseRow(float factor) {
    Qem001Record& q = QEM001;
    q.ECMval(kEnergy, kBaseRow) = RAWDAT.GenDat(77) * factor;
    q.ECMval(kCost, kBaseRow) = FUELC01.FCTOT(6);
    q.ECMval(kRating, kBaseRow) = RAWDAT.GenDat(123);
    q.ECMopt3(kBaseRow) = kBaseRow;
    traceRow(kBaseRow, kBaseRow);
}

void writeRow(int32_t r, int32_t label, float factor, float upgradeCost) {
    Qem001Record& q = QEM001;
    const float energy = RAWDAT.GenDat(77) * factor;
    const float cost = FUELC01.FCTOT(6);
    const float costSaving = q.ECMval(kCost, kBaseRow) - cost;
    q.ECMval(kEnergy, r) = energy;
    q.ECMval(kCost, r) = cost;
    q.ECMval(kEnergySaving, r) = q.ECMval(kEnergy, kBaseRow) - energy;
    q.ECMval(kCostSaving, r) = costSaving;
    q.ECMval(kUpgradeCost, r) = upgradeCost;
    q.ECMval(kPayback, r) = std::fabs(costSaving) < kSmallestCostSaving ? kNoPayback : upgradeCost / costSaving;
    q.ECMval(kRating, r) = RAWDAT.GenDat(123);
    q.ECMopt3(r) = label;
    traceRow(label, r);
}

bool selected(int32_t m) {
    const Qem001Record& q = QEM001;
    if (q.ECMflags(m) == 0) return false;
    if (m >= kFirstWindowMeasure && m <= kLastWindowMeasure) return q.ECMflags(kWindowMeasuresFlag) != 0;
    return true;
}

// A run that failed is answered even when the post-calculation check
// answers 0, so that a table cut short never reads as complete.
void run(int32_t& s) {
    Qem001Record& q = QEM001;
    const ModeRefusalWatch sinceSave;
    // A house whose program mode the edition refused is set to the general
    // mode and not calculated: the refusal's box says so, and the boxes of
    // the run cut short after it are not the user's news.
    const MutedCoreBoxes afterRefusal([&sinceSave] { return sinceSave.refused(); });
    int32_t t = 0;
    QEMFUN(QEM_TMPSAVE, t);
    const bool saved = t == 0;
    int32_t failedRun = 0;
    if (saved) {
        for (int32_t r = 1; r <= kRows; ++r) q.ECMopt3(r) = 0;
        calculateWorkingCase(s);
        bool good = s == 0;
        const float factor = energyFactor();
        int32_t r = 0;
        if (good) {
            writeBaseRow(factor);
            r = kBaseRow;
        }
        case_runs::markUpgradeForCorrection();
        if (good && q.ECMflags(kIndividuallyFlag) != 0) good = measuresAlone(factor, r, s);
        if (good) measuresTogether(factor, r, s);
        failedRun = s;
    }
    QEMCHK(CHK_CALC, s);
    if (s == 0) s = failedRun;
    if (saved) {
        const KeptTable table = KeptTable::take();
        case_runs::restoreTemporaryHouse(t, sinceSave);
        table.putBack();
    }
    if (t != 0) s = t;
}

}  // namespace ovt::savings

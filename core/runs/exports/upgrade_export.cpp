/*
 * Runs the two-case upgrade export from start to end: the open house is set aside, the other case
 * is loaded and calculated, then case 1 is loaded and calculated twice, and the gathered values go
 * to the file writer. Each load and calculation works on the shared records (RAWDAT, CALDAT,
 * HEATPM), so each fill step must read them before the next load replaces them. The values collect
 * in one pair of static arrays whose elements are addressed from 1. Once keep() has succeeded,
 * putBackOpenHouse runs on every outcome.
 */
#include "core/runs/exports/upgrade_export.h"

#include <algorithm>
#include <memory>

#include "core/cases/export_texts.h"
#include "core/cases/favorite_window.h"
#include "core/cases/fuel_rates.h"
#include "core/cases/range_table.h"
#include "core/cases/vermiculite_answer.h"
#include "core/house/house_file_handler.h"
#include "core/quickentry/ceiling_height_check.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/case_list.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/cases/calculated_case_values.h"
#include "core/runs/calculation/calculation_run.h"
#include "core/runs/case_runs/case_choice.h"
#include "core/runs/case_runs/case_runs.h"
#include "core/runs/case_runs/kept_working_house.h"
#include "core/runs/case_runs/metric_calculation.h"
#include "core/runs/exports/export_files.h"
#include "core/runs/exports/upgrade_export_steps.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/units.h"

namespace ovt {
namespace {

using upgrade_export::caseFileUsable;

constexpr int16_t kRatingMode = 2, kPlainMode = 1;
constexpr int32_t kUnknownVermiculite = 1636;
constexpr int32_t kOtherCase = 2, kThisCase = 1;

// The one instance is built on first use and shared by the running export and
// upgradeExportArrays(), so a caller can still read the values after UPGRPT has returned.
UpgradeExportArrays& arrays() {
    static UpgradeExportArrays kept;
    return kept;
}

// The state of one export.
struct UpgradeRun {
    UpgradeExportArrays& a = arrays();
    // Numbers count from 1, so i(1) is iExtra[0] and i(23) the last element; r runs from 1 to 75.
    // Neither accessor checks its range.
    int32_t& i(int k) { return a.iExtra[std::size_t(k - 1)]; }
    float& r(int k) { return a.rExtra[std::size_t(k - 1)]; }

    KeptWorkingHouse working;
    char unitsBefore = 'M';               // the units letter before the last metric conversion
    // Set just before case 1 is first loaded, so VNTTYP is written back even when that load fails.
    bool secondLoad = false;
    int16_t ventilation = 0;              // VNTTYP of the second load
};

// Loads CASFIL(k) and makes its base or upgrade case current; the load status.
bool loadCase(int32_t k) {
    const std::string name(trimmed(PFILE1.CASFIL(std::size_t(k)).view()));
    FILNAM.HFILE1.assign(name);
    int32_t loaded = 0;
    HSEHND(HSEHND_LOAD, loaded);
    if (diagnosticsOn()) ROUTSTR(composeLine("(i4,2a,L4)", {k, " Loaded = ", name, format::Value::logical(loaded != 0)}));
    // A file whose base case cannot be made current is exported as loaded.
    const bool good =
        loaded != 0 && makeCaseCurrent(k, name, AUDECM.CASFLG(std::size_t(k)) == 1, BaseCaseFailure::Ignored);
    if (good) {
        float total = 0.0f;
        int32_t ok = 0;
        CHECK_CEILING_HT(1, QEM001.QemRel(241), total, ok);
    }
    return good;
}

// Calculates the current case in `mode`, in metric units; whether it has results.
bool calculateCase(UpgradeRun& run, int16_t mode, bool firstOfRun) {
    const MetricCalculation done = calculateInMetric(mode, firstOfRun);
    run.unitsBefore = done.unitsBefore;
    return done.results;
}

float componentLosses() {
    float sum = 0.0f;
    for (int k = 5; k <= 17; ++k) sum += CALDAT.HTLOSS(k);
    return sum;
}

float roundedValue() { return exportRoundingOff() ? RAWDAT.GenDat(123) : RAWDAT.GenDat(71); }

float doorArea() { return CALDAT.CmpP(4) > 0.1f ? float(CALDAT.CmpA(4, 0)) : 0.0f; }

// Called after the first calculation even when it gave no results, so the elements then hold
// whatever the records contain.
void fillFirstLoad(UpgradeRun& run) {
    RawdatRecord& d = RAWDAT;
    CaldatRecord& c = CALDAT;
    run.i(1) = d.HTTYPE();
    run.i(2) = d.HTFUEL();
    run.i(3) = run.i(7) = HEATPM.HPMV09();
    run.i(4) = d.DHWTYP(1);
    run.i(5) = d.DHWFUL(1);
    run.i(6) = RAWCHR.HTPUMP(1) == 'Y' ? 1 : 2;
    run.i(9) = d.GenDes(157);
    run.i(10) = d.GenDes(158);
    run.i(11) = d.GenDes(111);
    run.i(23) = d.GenDes(132);
    run.r(1) = d.RAWV07(1);
    run.r(2) = HEATPM.Cop;
    // DHWVAL(11) goes to r(4) for a combination system and to r(3) otherwise; the other element is
    // set to 0 so that no value of an earlier export stays in it.
    const bool combination = hotWaterSystem(d.DHWFUL(1), d.DHWTYP(1)).combination;
    run.r(3) = combination ? 0.0f : float(d.DHWVAL(11));
    run.r(4) = combination ? float(d.DHWVAL(11)) : 0.0f;
    run.r(5) = d.DHWVA3();
    run.r(6) = c.CmpA(1, 0);
    run.r(8) = c.CmpA(2, 0);
    // Area-weighted mean over five component types: areas 60 and 40 with values 2 and 3 give 240 /
    // 100.001, about 2.4. The 0.001 keeps the division defined when there is no area, and the
    // result is then 0.
    float weighted = 0.0f, area = 0.0f;
    for (int n : {5, 10, 11, 14, 15}) {
        weighted += c.CmpA(n, 0) * c.ARNET(std::size_t(n));
        area += c.ARNET(std::size_t(n));
    }
    run.r(7) = weighted / (0.001f + area);
    for (int k = 0; k < 4; ++k) {
        run.r(15 + k) = d.GenDat(std::size_t(82 + k));
        run.r(25 + k) = d.GenDat(std::size_t(88 + k));
    }
    run.r(19) = d.GenDat(87) * 1000.0f;
    run.r(29) = d.GenDat(93);
    run.r(30) = d.AIR50P;
    run.r(38) = c.HTLOSS(27);
    run.r(40) = c.HTLOSS(1);
    run.r(41) = c.HTLOSS(2);
    run.r(54) = c.HTLOSS(4);
    run.r(39) = componentLosses();
    run.r(42) = windowAndDoorLoss();
    run.r(44) = roundedValue();
    run.r(46) = heatingEnergy();
    run.r(49) = heatingEfficiencyPercent();
    run.r(47) = c.DESHTL;
    run.r(51) = d.GenDat(94);
    run.r(52) = d.GenDat(95);
    run.r(59) = d.GenDat(86);
    run.r(60) = d.GenDat(92);
    run.r(56) = doorArea();
}

void fillSecondLoad(UpgradeRun& run) {
    takeCalculatedCase(run.a.rExtra);
    run.r(43) = roundedValue();
    run.r(55) = doorArea();
}

void fillLastLoad(UpgradeRun& run) { takeCaseHouse(run.a.iExtra, run.a.rExtra); }

// The loads and calculations; true when all three gave results.
bool loadAndCalculate(UpgradeRun& run) {
    bool good = loadCase(kOtherCase);
    run.i(8) = RAWDAT.VNTTYP;
    if (good) {
        good = calculateCase(run, kRatingMode, true);
        fillFirstLoad(run);
    }
    // The ventilation flows and the credits follow every load.
    takeFlowsAndCredits(run.a.rExtra, {70, 71, 74, 75});
    // Asked before the load of case 1 replaces the other case in the records.
    run.a.windowCode = FAVORITEWINDOW();
    if (good) {
        run.secondLoad = true;
        good = loadCase(kThisCase);
        run.ventilation = RAWDAT.VNTTYP;
        if (good) {
            // checksPass looks at these two elements: the 2 here and a GenDes(166) other than 1
            // make it require the vermiculite answer.
            run.i(21) = 2;
            run.i(22) = RAWDAT.GenDes(166);
            good = calculateCase(run, kRatingMode, true);
            fillSecondLoad(run);
        }
    }
    // Case 1 is loaded afresh so that the plain calculation does not start from records the rating
    // calculation has worked on; false marks it as not the first of the run.
    if (good) good = loadCase(kThisCase) && calculateCase(run, kPlainMode, false);
    if (run.secondLoad) RAWDAT.VNTTYP = run.ventilation;
    fillLastLoad(run);
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,4f12.2)", {" rExtra(53..56)", run.r(53), run.r(54), run.r(55), run.r(56)}));
    }
    return good;
}

// The checks before the file: the range checks, unless the marker turns
// them off (they never stop the export), and the vermiculite answer of the
// upgrade case.
bool checksPass(UpgradeRun& run) {
    if (!exportChecksOff()) {
        // Set ahead of TSVCHK: 'I' gives 2, 'U' gives 3 and every other letter, the initial 'M'
        // included, gives 1.
        DEVICE.IODFLT(27) = run.unitsBefore == 'I' ? 2 : run.unitsBefore == 'U' ? 3 : 1;
        int32_t status = 0;
        TSVCHK(status, run.a.iExtra, run.a.rExtra);
    }
    // GenDes(165) is read from case 1, which is still in the records because the open house is put
    // back only after the checks.
    if (run.i(21) == 2 && run.i(22) != 1 && !vermiculiteAnswered(RAWDAT.GenDes(165))) {
        COREMB(messageText(kUnknownVermiculite));
        return false;
    }
    return true;
}

// Puts the open house back; a case named by the temporary file it was kept
// in is named no longer.
void putBackOpenHouse(UpgradeRun& run) {
    if (!run.working.kept()) return;
    const std::string temporary(trimmed(run.working.temporaryPath().view()));
    run.working.putBack();
    Chars<256>& first = PFILE1.CASFIL(1);
    if (trimmed(first.view()) == temporary) first.blank();
}

}  // namespace

const UpgradeExportArrays& upgradeExportArrays() { return arrays(); }

int32_t UPGRPT() {
    exportChecksOff();
    exportRoundingOff();
    UpgradeRun run;
    // Nothing has been loaded or renamed yet, so a failed keep can return without putting anything
    // back.
    if (!run.working.keep()) return 0;
    // The house in memory is the other case when none is named.
    if (run.working.kept() && trimmed(PFILE1.CASFIL(2).view()).empty()) {
        PFILE1.CASFIL(2).assign(run.working.temporaryPath().view());
    }
    int32_t status = 0;
    // The conditions run in this order and stop at the first failure: both names are checked
    // before any load, and a bad name for case 1 hides a message for the other case.
    if (caseFileUsable(kThisCase) && caseFileUsable(kOtherCase) && loadAndCalculate(run)) {
        const std::string path = upgrade_export::exportPath();
        if (!path.empty() && checksPass(run)) {
            status = upgrade_export::writeExportFile(path, run.a.iExtra, run.a.rExtra, std::string(512, ' '),
                                                     run.a.windowCode);
        }
    }
    putBackOpenHouse(run);
    return status;
}

}  // namespace ovt

void UPGRPT(int32_t* status) { *status = ovt::UPGRPT(); }

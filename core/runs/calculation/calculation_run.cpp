/*
 * Carries out one calculation or report request for the current house in the program mode it
 * holds. CALRPT settles the mode, and for run modes other than the general one it replaces the
 * entered inputs by standard ones. The work then goes straight to CALANN or, for the rating modes,
 * through CALRAT. Data passes mainly through the global records, so order matters: names, flows
 * and entered inputs are captured before the standard inputs overwrite them, and they are put back
 * only after the run and its summaries have read the records.
 */
#include "core/runs/calculation/calculation_run.h"

#include <algorithm>
#include <optional>
#include <array>
#include <string>

#include "core/calc/air/air_common.h"
#include "core/calc/air/required_flow.h"
#include "core/calc/base_loads.h"
#include "core/calc/standard_inputs.h"
#include "core/house/batch_save.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/hrvdat.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/summr1.h"
#include "core/runs/calculation/annual_calculation.h"
#include "core/runs/calculation/entered_inputs.h"
#include "core/runs/calculation/rating_runs.h"
#include "core/runs/calculation/result_summary.h"
#include "core/runs/run_checks/run_checks.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/fuel/fuel_defaults.h"
#include "core/services/text_helpers.h"

namespace {

using namespace ovt;

constexpr int kFlowLabel = 20;        // "L/s" or "cfm" in the unit-label table
constexpr int kEnergyLabel = 7;       // "MJ" or "MBtu"
constexpr float kLeastTarget = 0.01f; // ACH; a target below it becomes 0.3
constexpr float kDefaultTarget = 0.3f;

// The project line's run markers: a new-house rating of a house in any
// mode, or the rating run of the customised editions.
bool newHouseRatingMarked() { return QEM005.QemInfo6.view().substr(0, 4) == "VKNH"; }
bool customisedRatingMarked() { return QEM005.QemInfo6.view().substr(0, 5) == "GenVR"; }

void traceLines(const std::vector<std::string>& lines) {
    if (!diagnosticsOn()) return;
    for (const std::string& line : lines) ROUTSTR(line);
}

// The caller's names and flags, which the rating runs put back.
struct CallerState {
    Chars<8> flowLabel;
    Chars<256> house, file, name, folder;
    int32_t calculated, open;

    CallerState() {
        // Only system 2 uses the second column of labels. Any other value falls back to the first.
        const int system = ECODEA.UNTSYS == 2 ? 2 : 1;
        flowLabel = REPTCHC.UNTLBL(system, kFlowLabel);
        house = FILNAM.LSTHSE;
        file = FILNAM.LSTHSE;
        // The split works on a copy, so the house name in the record stays as it is whatever
        // happens to the argument.
        Chars<256> path = FILNAM.LSTHSE;
        SPLPTH(path, folder, name);
        calculated = DEVICE.CALDON;
        open = DEVICE.HSEOPN;
    }

    int32_t rate() const {
        // Callers count only 1 as success, so a value left at 0 reads as a failed rating.
        int32_t ok = 0;
        CALRAT(house, calculated, open, file, name, flowLabel, ok);
        return ok;
    }
};

// Ventilation terms of the summary, flows in the house's units.
struct VentilationFlows {
    float main = 0.0f, supplementary = 0.0f, fan = 0.0f;

    VentilationFlows() {
        // The larger of supply and exhaust counts, so 50 and 60 give 60. The main flow stays 0 for
        // ventilation type 1, and the supplementary one unless GenDes(91) is 2.
        if (RAWDAT.VNTTYP != 1) main = std::max(HRVDAT.HRVSUP.get(), HRVDAT.HRVEXH.get());
        if (RAWDAT.GenDes(91) == 2) supplementary = std::max(RAWDAT.GenDat(63).get(), HRVDAT.HRVSUP2.get());
        fan = HRVDAT.HRVFTB(1, 1);
    }
};

void ventilationSummary(const VentilationFlows& flows, std::string_view label) {
    // The floor of 1 keeps a house without a volume from dividing by zero.
    const float V = std::max(CALDAT.VolHse.get(), 1.0f);
    const air::UnitConstants units = air::unitConstants();
    // This factor turns a flow into air changes per hour. With VCON and FLOFAC both 1, a flow of
    // 50 in a volume of 500 gives 50 * 3.6 / 500 = 0.36.
    const float f = units.VCON * 3.6f / (units.FLOFAC * V);
    const float rate = (flows.main + flows.fan + flows.supplementary) * f;
    RAWDAT.GenDat(95) = rate + RAWDAT.GenDat(94);
    trace("(a,5f10.3)", {"OvtCore VR", flows.main, flows.fan, flows.supplementary, f, rate});
    trace("(a,2f10.3)", {label, rate, RAWDAT.GenDat(95)});
}

void ratingSummary() {
    const bool metric = RAWCHR.IUNITS(1) == 'M';
    const float energy = RAWDAT.GenDat(69) * (metric ? 0.001f : CONDAT.CNVFAC(kJoulesToBtu).get());
    const std::string unit = metric ? std::string("GJ")
                                    : std::string(trimmed(REPTCHC.UNTLBL(2, kEnergyLabel).view()));
    trace("(a,f8.1,f12.2,1x,a)", {"' Annual TOLVAR Results'", RAWDAT.GenDat(71), energy, unit});
    // The labels given to fuelSummaryLines are padded to eleven characters in each call, so keep
    // that width when changing one.
    std::vector<std::string> lines = fuelSummaryLines("Total-VK   ");
    // The blank line goes before the last line, which requires at least one line in the list.
    lines.insert(lines.end() - 1, "");
    traceLines(lines);
}

// Modes 5 and 7: a rated house of 79.5 or more whose target lies below its
// annual energy gets the target raised to that energy.
void targetAdjustment() {
    if (SUMMR1.Z7KTAR < SUMMR1.ASDHEC && RAWDAT.GenDat(78) >= 79.5f && RAWDAT.GenDes(156) != 2) {
        // The gap must be taken before the target is overwritten. With a target of 60000 and an
        // energy of 65000, 5000 is stored here, added to GenDat(135), and the target becomes
        // 65000.
        RAWDAT.GenDat(127) = SUMMR1.ASDHEC - SUMMR1.Z7KTAR;
        RAWDAT.GenDat(135) += RAWDAT.GenDat(127);
        SUMMR1.Z7KTAR = SUMMR1.ASDHEC;
        trace("(a,5f12.1)", {" Verdamark Rating", SUMMR1.ASDHEC, SUMMR1.Z7KTAR, RAWDAT.GenDat(78),
                             RAWDAT.GenDat(123), RAWDAT.GenDat(127)});
    }
}

void fuelTableCheck() {
    if (FUELC01.NMAXFUEL >= FUELC01.NUMFUEL && FUELC01.NMAXFUEL >= 1) return;
    // An inconsistent fuel table is only reported, and the run goes on.
    COREMB(composeLine("(a,2i6)", {"CALRPT-NUMFUEL,NMAXFUELM", FUELC01.NUMFUEL, FUELC01.NMAXFUEL}));
}

// The ventilation-capacity check the house asks for, or every mode-5 run.
bool capacityAsked(int32_t runMode) {
    return HRVDAT.HRVF326 != 0 || runMode == kExistingHouseStandardInputs;
}

// The check, unless the run only reports (op 2); the run itself never
// checks the capacity.
void ventilationCapacityCheck(int32_t op, bool asked, int16_t& kept) {
    kept = HRVDAT.HRVF326;
    if (asked && op != 2) {
        // A mode-5 run may come here with the switch off, so it is set for the check itself.
        HRVDAT.HRVF326 = 1;
        int32_t pass = HRVDAT.HRVPASS;
        CHECKF326(pass);
        trace("(a,i3)", {"CALRPT-CHECKF326: Pass is", pass});
        // The switch is off during the run, and CALRPT writes the kept value back at the end.
        // After a check that value is 1, even if the house had not asked for one.
        kept = 1;
    }
    HRVDAT.HRVF326 = 0;
}

// Base loads from the occupants and the stove and dryer; false when a
// fuel-fired dryer vented indoors was refused.
bool baseLoads(int32_t runMode) {
    RawdatRecord& r = RAWDAT;
    // Nothing is recalculated unless the mode is general or standard conditions, GenDes(125) is 1,
    // and the stove or the dryer has a fuel code of 2 or more. True then only means there was
    // nothing to refuse.
    if ((runMode != kGeneralMode && runMode != kStandardConditions) || r.GenDes(125) != 1 || (r.APLFUL(1) < 2 && r.APLFUL(2) < 2)) return true;
    const int32_t n = r.GenDes(257) + r.GenDes(258) + r.GenDes(259);
    const int32_t stove = r.APLFUL(1), dryer = r.APLFUL(2);
    int32_t vent = r.GenDes(27);
    float day = r.BLDAY, p12 = r.GenDat(12), p13 = r.GenDat(13), p14 = r.GenDat(14), extra = r.BLXTRA;
    // The appliance energies are stored in MJ and handed over in kWh, so 7.2 becomes 2. They are
    // multiplied back below.
    float stoveEnergy = r.APLMJD(1) / 3.6f, dryerEnergy = r.APLMJD(2) / 3.6f;
    const bool valid = computeBaseLoads(n, stove, dryer, vent, day, p12, p13, p14, extra, stoveEnergy, dryerEnergy);
    // The values are written back even when the dryer is refused, so the caller has to act on the
    // returned result.
    r.GenDes(27) = static_cast<int16_t>(vent);
    r.BLDAY = day;
    r.GenDat(12) = p12;
    r.GenDat(13) = p13;
    r.GenDat(14) = p14;
    r.BLXTRA = extra;
    r.APLMJD(1) = stoveEnergy * 3.6f;
    r.APLMJD(2) = dryerEnergy * 3.6f;
    return valid;
}

void standardInputs(int32_t op, int32_t runMode) {
    const int16_t ventilationSwitch = RAWDAT.GenDes(42);
    RAWDAT.APLFUL(1) = 1;
    RAWDAT.APLFUL(2) = 1;
    SetSTDin(runMode);
    // The standard inputs may change this switch. A pass that only reports keeps the value from
    // before them.
    if (op == 2) RAWDAT.GenDes(42) = ventilationSwitch;
    RAWDAT.GenDes(88) = 2;
    for (int k = 82; k <= 93; ++k) RAWDAT.GenDat(k) = 0.0f;
}

void wrongMode(int32_t runMode) {
    COREMB(composeLine("(a,i6)", {"Program BUG, Wrong App Mode", runMode}));
    // A flag of 0 marks the results as not valid, so nothing later takes old figures for this
    // run's.
    RAWDAT.resultsFlag() = 0;
}

void run(int32_t& op, int32_t runMode, const CallerState& caller, const VentilationFlows& flows, int remembered) {
    // A report pass goes to CALANN in whichever mode, so it does not start the rating runs again.
    // Op is passed by reference and receives the status of a refused house check.
    if (op == 2 || runMode == kGeneralMode) {
        int32_t status = 0;
        CALANN(op, status);
    } else if (runMode == kNewHouseRating) {
        if (caller.rate() == 1) {
            ratingSummary();
            ventilationSummary(flows, "ACH-VK");
        }
        // The remembered mode is 0 unless the project marker replaced it, so an ordinary new-house
        // rating keeps its mode.
        if (remembered > 0) RAWDAT.programMode() = static_cast<int16_t>(remembered);
    } else if (runMode == kStandardConditions) {
        DEVICE.IODFLT(10) = 0;
        // CALANN returns before calculating when the house check refuses the house. Clearing the
        // flag first keeps an earlier success from being read as this one.
        RAWDAT.resultsFlag() = 0;
        // Op 3 calculates without a report. A local variable is passed so that the caller's op
        // stays unchanged.
        int32_t calc = 3, status = 0;
        CALANN(calc, status);
        if (RAWDAT.resultsFlag() > 0) traceLines(fuelSummaryLines("Super E    "));
    } else if (runMode == kExistingHouseStandardInputs || runMode == kCustomisedRating) {
        if (caller.rate() == 1) traceLines(fuelSummaryLines("Total      "));
        // The adjustment and the ventilation summary run whether or not the rating succeeded. Only
        // the fuel lines depend on it.
        targetAdjustment();
        ventilationSummary(flows, "ACH-Z7K");
    } else {
        wrongMode(runMode);
    }
}

}  // namespace

namespace ovt {

bool calculatesOnStandardInputs() {
    if (newHouseRatingMarked() || customisedRatingMarked()) return true;
    // A mode outside the known range gives false, which agrees with CALRPT, where such a mode is
    // reset to the general one.
    const int32_t mode = RAWDAT.programMode();
    return mode > kGeneralMode && mode <= kCustomisedRating;
}

}  // namespace ovt

void CALRPT(int32_t& op) {
    RawdatRecord& r = RAWDAT;
    std::array<int32_t, kFuelTypes> found{};
    int32_t fuelsOk = 0;
    FUELDF(found, fuelsOk);

    const bool newHouseRating = newHouseRatingMarked();
    int remembered = 0;
    if (newHouseRating) {
        // The mode is saved before it is overwritten, so that run can put it back after the
        // rating.
        remembered = r.programMode();
        r.programMode() = kNewHouseRating;
        r.GenDes(166) = 1;
    } else if (customisedRatingMarked() || r.programMode() == kCustomisedRating) {
        r.programMode() = kCustomisedRating;
    }
    if (r.GenDat(145) < kLeastTarget) r.GenDat(145) = kDefaultTarget;
    trace("(2a)", {"CalRPT Client -->", RAWCHR.HseId0(1)});
    const CallerState caller;
    if (r.programMode() < kGeneralMode || r.programMode() > kCustomisedRating) r.programMode() = kGeneralMode;
    trace("(a,2i5)", {"CalRPT GenDes(87), GenDes(42)", r.programMode(), r.GenDes(42)});
    if (!newHouseRating) {
        int32_t reset = 0;
        CHKPGMODE(reset);
        if (reset == 1) {
            // This return comes before the message level and the check switches are touched, so
            // there is nothing to restore.
            r.resultsFlag() = 0;
            return;
        }
    }

    const int32_t runMode = runModeOf(r.programMode());
    const int32_t messageLevel = DEVICE.IODFLT(7);
    if (RAWCHR.CLTPC.view().substr(0, 6) == "HSECHK" && diagnosticsOn()) DEVICE.IODFLT(7) = 7;
    int16_t keptF326 = 0;
    // The rooms are counted for the capacity asked for through the whole
    // run, a report pass that checks nothing too.
    const bool asked = capacityAsked(runMode);
    // The object must stay named and in this scope. As a temporary it would end at once, before
    // the check and the run.
    const air::RoomsCountedThroughRun rooms(asked);
    ventilationCapacityCheck(op, asked, keptF326);
    fuelTableCheck();
    // The switch is 1 only for a run that calculates in the general or standard-conditions mode.
    // It goes back to 0 at the end.
    DEVICE.IODFLT(47) = op == 2 ? 0 : (runMode == kGeneralMode || runMode == kStandardConditions) ? 1 : 0;
    // The flows are read here, before the standard inputs can replace the entered ones.
    const VentilationFlows flows;

    std::optional<EnteredInputs> entered;
    if (runMode != kGeneralMode) {
        // The entered inputs must be captured before standardInputs overwrites them, since putBack
        // below depends on this copy.
        entered.emplace();
        standardInputs(op, runMode);
    }
    if (!baseLoads(runMode)) {
        // A refused dryer skips the run but not the restoring below, so the function must not
        // return here.
        r.resultsFlag() = 0;
    } else {
        if (op == 2) BATCHSAVE();
        run(op, runMode, caller, flows, remembered);
    }
    trace("(a,3f10.3)", {"CalRPT 62 94 95", r.GenDat(62), r.GenDat(94), r.GenDat(95)});

    // This comes after the run and the trace above, which still need the values the calculation
    // used.
    if (entered) entered->putBack();
    DEVICE.IODFLT(10) = 1;
    r.GenDes(100) = 0;
    HRVDAT.HRVF326 = keptF326;
    DEVICE.IODFLT(47) = 0;
    DEVICE.IODFLT(7) = messageLevel;
}

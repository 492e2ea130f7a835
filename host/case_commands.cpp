#include "host/case_commands.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/include/ovtcore.h"
#include "host/house_commands.h"
#include "host/house_kept_as_found.h"

namespace ovt::host {
namespace {

// QemOpt(66): the house has an upgrade case; QemOpt(67): measures were
// chosen for the savings calculator.
constexpr int kHasUpgradeCase = 66, kMeasuresChosen = 67;

// `save` or `code-save` of the records as they stand.
using HouseSaver = std::string (*)(const std::filesystem::path&);

// The case of a savings row (ECMopt3): the base case, measure m alone, or
// all selected measures.
const char* rowCase(int32_t label) {
    static const char* const kMeasures[] = {
        "flat ceiling",        "sloped ceiling",   "main walls",         "foundation",
        "exposed floors",      "front windows",    "right windows",      "back windows",
        "left windows",        "air tightness",    "doors",              "heating system",
        "hot-water system",    "ventilation system", "cooling system",   "temperature set points",
    };
    if (label == savings::kBaseRow) return "base case";
    if (label == savings::kCombinedRow) return "all measures";
    return kMeasures[label - 2];
}

std::string failed(std::string_view what, int32_t status) {
    return std::string(what) + " (status " + std::to_string(status) + ")";
}

// A house whose measures were never chosen gets those Lumiva's Setup shows
// when it opens, the measures in which the two cases differ (a window
// orientation marks the windows option with it), kept as its OK keeps them
// unchanged, and the house has a change to save. Empty when some are chosen,
// else why none is.
std::string chooseDifferingMeasures() {
    int32_t status = 0;
    MEMTRAN(MEMTRAN_FLAGS, status);
    Qem001Record& q = QEM001;
    std::string chosen;
    for (int32_t m = kFirstMeasure; m <= kLastMeasure; ++m) {
        if (q.ECMflags(m) == 0) continue;
        chosen += (chosen.empty() ? "" : ", ") + std::string(rowCase(m));
    }
    if (chosen.empty()) {
        return "the upgrade case differs from the base case in no measure: there are no savings to calculate";
    }
    // Both case images hold the choice too, so that the case working after
    // the run has it whichever that is.
    q.QemOpt(kMeasuresChosen) = 1;
    for (int32_t slot : {1, 2}) ECODAT.CaseOpt(slot, kMeasuresChosen) = 1;
    DEVICE.CALDON = 1;
    std::printf("Measures in which the cases differ: %s\n", chosen.c_str());
    return {};
}

const char* caseName(WorkingCase c) { return c == WorkingCase::Upgrade ? "upgrade" : "base"; }

// Makes the case working: checked, its geometry checked and the detailed
// house generated from it.
std::string generateCase(WorkingCase c) {
    int32_t status = -1;
    LV8IMPORT(c == WorkingCase::Upgrade ? LV8IMPORT_UPG : LV8IMPORT_BASE, status);
    if (status != 0) {
        return failed(std::string("the ") + caseName(c) + " case could not be checked and generated", status);
    }
    detailedHouseGenerated();
    caseMadeWorking(c);
    return {};
}

// The savings calculator's run and its table, with the measures chosen.
std::string calculateSavings() {
    // As Lumiva's next press of Calculate..., which finds the house in the
    // general mode after a refusal of its own.
    int32_t status = -1;
    OVTHOST_CALCULATE_AGAIN_AFTER_MODE_REFUSAL(
        [](void* savingsStatus) { LVFUN(LVFUN_SAVINGS, *static_cast<int32_t*>(savingsStatus)); }, &status);
    const Qem001Record& q = QEM001;
    std::printf("Row  Case                      Energy     Cost  Energy saved  Cost saved  Upgrade cost"
                "  Payback  Rating\n");
    for (int32_t r = 1; r <= 32; ++r) {
        const int32_t label = q.ECMopt3(r);
        if (label < savings::kBaseRow || label > savings::kCombinedRow) continue;
        std::printf("%3d  %-22s %9.1f %8.2f %13.1f %11.2f %13.2f %8.1f %7.1f\n", r, rowCase(label),
                    q.ECMval(1, r).get(), q.ECMval(2, r).get(), q.ECMval(3, r).get(), q.ECMval(4, r).get(),
                    q.ECMval(5, r).get(), q.ECMval(6, r).get(), q.ECMval(7, r).get());
    }
    if (status != 0) return failed("the savings calculation stopped", status);
    return {};
}

// Writes the base case as the house, with the upgrade case as its upgrade
// image, whatever case is working, as Lumiva, whose working case is always
// the base case, saves it: a file whose house were the upgrade would open as
// a house whose upgrade saves nothing. The upgrade case, with any results
// it has, is working again after the save, which leaves the file names and
// the mark of unsaved changes as `save` leaves them.
std::string saveWithItsBaseCase(const std::filesystem::path& file, HouseSaver save) {
    if (workingCase() == WorkingCase::Base) return save(file);
    std::string failure;
    auto savedAs = FILNAM.HFILE1;
    auto lastHouse = FILNAM.LSTHSE;
    int32_t changed = DEVICE.CALDON;
    {
        const HouseKeptAsFound upgrade;
        failure = generateCase(WorkingCase::Base);
        // The save clears the house's mark of unsaved changes (save) or
        // leaves it (code-save), the mark the working case had.
        DEVICE.CALDON = changed;
        if (failure.empty()) failure = save(file);
        savedAs = FILNAM.HFILE1;
        lastHouse = FILNAM.LSTHSE;
        changed = DEVICE.CALDON;
    }
    caseMadeWorking(WorkingCase::Upgrade);
    if (!failure.empty()) return failure;
    FILNAM.HFILE1 = savedAs;
    FILNAM.LSTHSE = lastHouse;
    DEVICE.CALDON = changed;
    return {};
}

}  // namespace

std::string makeCaseWorking(std::string_view which) {
    WorkingCase c = WorkingCase::Base;
    if (which == "upgrade") {
        // A house without one (never given one, or reset) holds no upgrade
        // image to generate.
        if (QEM001.QemOpt(kHasUpgradeCase) < 1) return "the house has no upgrade case";
        c = WorkingCase::Upgrade;
    } else if (which != "base") {
        return "case takes base or upgrade, not " + std::string(which);
    }
    if (std::string failure = generateCase(c); !failure.empty()) return failure;
    std::printf("The %s case is working\n", std::string(which).c_str());
    return {};
}

std::string runSavings() {
    // Lumiva offers the savings calculator only to a house with an upgrade
    // case, and its Calculate... only once Setup chose the measures.
    if (QEM001.QemOpt(kHasUpgradeCase) < 1) return "the house has no upgrade case: there are no savings to calculate";
    // The run takes the working case for the base case, which in Lumiva it
    // always is: an upgrade case made working by `case` is working again
    // after the run.
    const WorkingCase before = workingCase();
    if (before != WorkingCase::Base) {
        if (std::string failure = generateCase(WorkingCase::Base); !failure.empty()) return failure;
    }
    std::string outcome;
    if (QEM001.QemOpt(kMeasuresChosen) == 0) outcome = chooseDifferingMeasures();
    if (outcome.empty()) outcome = calculateSavings();
    if (before == WorkingCase::Base) return outcome;
    std::string back = generateCase(before);
    return outcome.empty() ? back : outcome;
}

std::string saveHouseWithItsBaseCase(const std::filesystem::path& file) { return saveWithItsBaseCase(file, saveHouse); }

std::string saveCodeHouseWithItsBaseCase(const std::filesystem::path& file) {
    return saveWithItsBaseCase(file, saveCodeHouse);
}

std::string resetSavings() {
    const WorkingCase before = workingCase();
    int32_t status = -1;
    LVFUN(LVFUN_RESET, status);
    if (status != 0) return failed("the savings calculator could not be reset", status);
    // The reset puts the base case's model in the records; a house the
    // upgrade case generated is generated again from it, or it would be
    // calculated and saved as the house.
    if (before == WorkingCase::Upgrade) {
        if (std::string failure = generateCase(WorkingCase::Base); !failure.empty()) return failure;
    }
    caseMadeWorking(WorkingCase::Base);
    std::printf("The upgrade case is the base case; the savings table is clear\n");
    return {};
}

}  // namespace ovt::host

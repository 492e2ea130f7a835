// The state of one HOMRPT run and the steps that write the report program's
// files. A table path is refused before anything is written when it would
// name the case's own house file (compared without regard to case, as the
// report program's platform would open it), when it does not fit a path
// field, or when the case path holds a control character (it would add a
// line to the pass file).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/runs/case_runs/kept_working_house.h"
#include "core/runs/run_checks/mode_refusal.h"

namespace ovt::results_run {

inline constexpr int32_t kMaxTables = 2;

struct ResultsRun {
    int32_t menu = 1;        // mnuIop as asked
    int32_t edition = 0;     // iApp, IODFLT(17)
    bool rating = false;     // the rating family: cases calculated in metric
    int32_t tables = 0;      // nFil
    int32_t units = 0;       // jUnit: 1 metric, 2 imperial, 3 US; 0 not set yet
    bool sameFile = false;   // base and upgrade from one house file
    std::array<std::string, kMaxTables> cases;   // trimmed case paths
    std::array<std::string, kMaxTables> tablePaths;
    KeptWorkingHouse workingHouse;
    ModeRefusalWatch refusals;  // whether the edition refused a case's program mode
    int32_t status = 0;
};

// The report family j of the pass file.
int32_t reportFamily(const ResultsRun& run);

// The results-table path of case k (1 or 2).
std::string tablePath(const ResultsRun& run, int32_t k);

// The case paths and their table paths, each checked; false after the
// message box that names the refused case.
bool takeCasePaths(ResultsRun& run);

// The units index of the units letter of the house in memory.
int32_t unitsOfHouse();

// The pass file; false when it or its lines could not be written.
bool writePassFile(ResultsRun& run);

// SCHEMA.INI beside each table; false when one could not be written.
bool writeSchemaFiles(const ResultsRun& run);

}  // namespace ovt::results_run

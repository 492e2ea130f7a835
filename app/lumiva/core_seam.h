// The one table through which Lumiva reaches the core's routines and the
// windows of the subsystems built elsewhere. Each entry is the exported
// routine or the built window; an empty entry is pending: nothing answers
// in its place, and the commands that need it stay disabled. Tests put
// recorders in the entries.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ovt::lumiva {

struct CoreSeam {
    std::function<void(int32_t& success)> boot;                // BOOTIT
    std::function<void(int32_t op, int32_t& status)> config;   // CONFIG
    std::function<void(int32_t op, int32_t& status)> favourites;  // FAVFIL
    std::function<void()> reloadTexts;                         // PREFER
    std::function<void(int32_t op, int32_t& success)> houseFile;  // HSEHND
    std::function<void(int32_t& ok)> importHouse;              // IMPORTDHF
    std::function<void(int32_t op, int32_t& status)> quickEntry;  // QEMFUN
    std::function<void(int32_t op, int32_t& status)> cases;    // MEMTRAN

    // Pending: the structure library document (LoadLibraryRecord, the
    // default-library commands), the fuel-cost, weather and comment
    // documents, the database export, the graphics window and the fuel-cost
    // file receiver.
    std::function<bool(const std::string& libraryPath, const std::string& key, int32_t year)> transferLibraryRecord;
    std::function<bool()> newStructureLibrary;
    std::function<bool()> openStructureLibrary;
    std::function<bool()> newFuelCostLibrary;
    std::function<bool()> openFuelCostLibrary;
    std::function<void()> exportDatabase;  // Reports, Database Export
};

// The table of the run, filled with the exported routines.
CoreSeam& coreSeam();
// Puts the exported routines back and clears the pending entries.
void resetCoreSeam();

}  // namespace ovt::lumiva

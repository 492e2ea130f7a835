#include "host/quick_entry_commands.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/calc/case_memory/memtran.h"
#include "core/quickentry/library_defaults.h"
#include "core/quickentry/quick_entry_operations.h"
#include "host/house_commands.h"
#include "host/quick_entry_description.h"
#include "host/whole_file.h"

namespace ovt::host {
namespace {

// The model selectors the library defaults read.
constexpr std::array<int32_t, 7> kLibrarySelectors = {4, 6, 7, 27, 81, 83, 135};

bool isLibrarySelector(const QuickAssignment& line) {
    return line.record == QuickRecord::Model && line.name == "QemOpt" &&
           std::find(kLibrarySelectors.begin(), kLibrarySelectors.end(), line.index[0]) != kLibrarySelectors.end();
}

bool isLibraryRecord(const QuickAssignment& line) {
    return line.record == QuickRecord::LibraryNumbers || line.record == QuickRecord::LibraryCodes;
}

}  // namespace

std::string newQuickEntryHouse() {
    if (std::string failure = newHouse(); !failure.empty()) return failure;
    int32_t status = 0;
    QEMFUN(QEM_NEWHSE, status);
    QEMFUN(QEM_DEFHSE, status);
    return {};
}

std::string quickEntryHouse(const std::filesystem::path& file) {
    const WholeFile whole = readWholeFile(file);
    if (!whole.failure.empty()) {
        return "cannot read the quick-entry description " + file.string() + ": " + whole.failure;
    }
    const QuickDescription description = readQuickDescription(whole.bytes);
    if (!description.failure.empty()) {
        return "the quick-entry description " + file.string() + " is refused, " + description.failure;
    }
    if (std::string failure = newQuickEntryHouse(); !failure.empty()) return failure;
    bool library = false;
    for (const QuickAssignment& line : description.lines) {
        if (isLibrarySelector(line) || isLibraryRecord(line)) assign(line);
        library = library || isLibraryRecord(line);
    }
    if (library) {
        int32_t status = 0;
        QEMDFLT(1, status);
        if (status != 0) {
            return "the library record of " + file.string() + " was refused (bad code " + std::to_string(status) +
                   ")";
        }
    }
    for (const QuickAssignment& line : description.lines) {
        if (!isLibraryRecord(line)) assign(line);
    }
    // The model described is the house's base case, as the house builder keeps it.
    int32_t ignored = 0;
    MEMTRAN(MEMTRAN_SAVBASE, ignored);
    std::printf("Quick-entry house from %s: %zu values%s\n", file.c_str(), description.lines.size(),
                library ? ", over the library defaults" : "");
    return {};
}

}  // namespace ovt::host

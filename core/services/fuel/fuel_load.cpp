#include "core/services/fuel/fuel_load.h"

#include <array>
#include <cstring>
#include <optional>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/callbacks/host_callbacks.h"
#include "core/services/files/file_units.h"
#include "core/services/fuel/cost_file_form.h"
#include "core/services/fuel/fuel_defaults.h"
#include "core/services/fuel/kept_cost_file.h"
#include "core/services/path_helpers.h"
#include "core/services/text_helpers.h"

namespace ovt {
namespace {

constexpr int32_t kLoadFailedAlert = 152;

std::string_view nameOf(Chars<256>& fileName) {
    return fileName.view().substr(0, std::size_t(LENTRM(fileName)));
}

void routeStart(std::string_view label, Chars<256>& fileName) {
    const std::string_view name = nameOf(fileName);
    ROUTSTR(composeLine("(a,2i6,2x,a,i5)", {label, FUELC01.NMAXFUEL, FUELC01.NUMFUEL, name,
                                            int32_t(name.size())}));
}

bool exists(std::string_view name) {
    bool found = false;
    return inquireFileExists(trimmed(name), found) == 0 && found;
}

// Finds the file as named, else by its name part along the alternate
// folders; fileName then holds the path found. A path without a name part
// names no file: it is not searched, so a failure names what was asked for
// and never a folder the search tried.
bool findFile(Chars<256>& fileName) {
    if (exists(fileName.view())) return true;
    Chars<256> dir;
    Chars<256> name;
    SPLPTH(fileName, dir, name);
    if (trimmed(name.view()).empty()) return false;
    int32_t status = 0;
    GETFIL(1, name.view(), std::span<char>(dir.c), std::span<char>(fileName.c), status);
    return status == 0;
}

// Texts handed over by a host end at their first NUL.
template <std::size_t N>
void endAtNul(Chars<N>& text) {
    char* nul = static_cast<char*>(std::memchr(text.c, '\0', N));
    if (nul != nullptr) std::memset(nul, ' ', std::size_t(text.c + N - nul));
}

// The host's reader, for a file the core could not read as text.
void loadThroughHost(Chars<256>& fileName, int32_t word) {
    emptyTable();
    routeStart("FuelLD start NFUELLD", fileName);
    // The host's answer tells no more than the table it leaves.
    int32_t answer = 0;
    FCHOST(fileName.view(), word, answer);
    FUELC01.NUMFUEL = tableCount();
    for (int32_t g = 1; g <= tableCount(); ++g) {
        endAtNul(FUELC02.FuelID(g));
        endAtNul(FUELC02.FUELNM(g));
    }
}

void reportFailure(Chars<256>& fileName, const CostFileRead& read) {
    REPTCHC.MSGTXT.assign(failedReadLine(fileName.view(), read));
    int32_t answer = 0;
    ALERT(kLoadFailedAlert, -kAlertOk, answer);
}

// Reads the file into the emptied table, and keeps what a read that
// succeeded gave for the next load of the same file; false when the file
// cannot be opened.
bool readTable(Chars<256>& fileName, CostFileRead& read) {
    const std::optional<platform::FileStamp> stamp = costFileStamp(trimmed(fileName.view()));
    const int32_t unit = DEVICE.LUNTAB(4);
    read.status = openUnit(unit, trimmed(fileName.view()),
                           {.status = OpenStatus::Old, .access = FileAccess::Read});
    if (!read.ok()) return false;
    emptyTable();
    read = readCostFile(unit, tableBlocks(), tableCapacity());
    closeUnit(unit);
    if (stamp && read.ok()) keepCostFile(trimmed(fileName.view()), *stamp, read);
    return true;
}

}  // namespace

void FuelLD(Chars<256>& fileName, int32_t word, int32_t& ok) {
    ok = 0;
    routeStart("FuelLD start", fileName);
    CostFileRead read;
    if (!findFile(fileName)) {
        reportFailure(fileName, read);
        return;
    }
    if (std::optional<CostFileRead> kept = restoreKeptCostFile(trimmed(fileName.view()))) {
        read = *kept;
    } else if (!readTable(fileName, read)) {
        reportFailure(fileName, read);
        return;
    }
    ROUTSTR(composeLine("(a,2i10)", {"FuelLD NUMFUEL", read.count, read.status}));
    if (read.ok()) {
        FUELC01.NUMFUEL = read.count;
    } else {
        // A file that opens but is not the text form may be the host's.
        loadThroughHost(fileName, word);
    }
    if (tableCount() < 1) {
        reportFailure(fileName, read);
        return;
    }
    std::array<int32_t, kFuelTypes> found{};
    int32_t roomForDefaults = 0;
    FUELDF(found, roomForDefaults);
    FILNAM.HFILE1 = fileName;
    routeBlockCount();
    ok = 1;
}

}  // namespace ovt

/*
 * Parks the working house in one temporary file and brings it back, by pointing the two global
 * house-file names at that file, calling the house-file handler and then putting the names back. A
 * single static state carries the names and the saved flag from a save to a later restore, which
 * is refused without that flag.
 */
#include "core/quickentry/temporary_house.h"

#include <array>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/house/house_file_handler.h"
#include "core/records/filnam.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/path_helpers.h"
#include "platform/paths.h"

namespace ovt::qem {
namespace {

constexpr std::string_view kTemporaryName = "LocalTmp.HDF";

struct TemporaryHouse {
    bool saved = false;
    PathField houseFile{};  // HFILE1 and LSTHSE as they were at the last save
    PathField lastHouse{};
};

TemporaryHouse& kept() {
    static TemporaryHouse state;
    return state;
}

}  // namespace

bool temporaryHousePath(PathField& path) {
    PathField home = FILNAM.HOMDIR;
    FIXPATH(home.c);
    // The file name is joined on without a separator, so the folder must already end in one here.
    const std::string full = std::string(trimmed(home.view())) + std::string(kTemporaryName);
    if (full.size() > path.size()) {
        ROUTSTR(" LocalTmp.HDF path does not fit the house file name: " + full);
        return false;
    }
    path.assign(full);
    return true;
}

namespace {

// Appliance words of the house that a reload of the kept file must leave
// as the session has them.
struct ApplianceWords {
    std::array<int16_t, 4> settings{};
    std::array<float, 2> values{};

    void take() {
        settings = {RAWDAT.applianceSettings(1, 1), RAWDAT.applianceSettings(2, 1), RAWDAT.applianceSettings(1, 2),
                    RAWDAT.applianceSettings(2, 2)};
        values = {RAWDAT.applianceValues(1, 1), RAWDAT.applianceValues(1, 2)};
    }
    // Uses the same index order as take(); a change to one must be made in the other.
    void putBack() const {
        RAWDAT.applianceSettings(1, 1) = settings[0];
        RAWDAT.applianceSettings(2, 1) = settings[1];
        RAWDAT.applianceSettings(1, 2) = settings[2];
        RAWDAT.applianceSettings(2, 2) = settings[3];
        RAWDAT.applianceValues(1, 1) = values[0];
        RAWDAT.applianceValues(1, 2) = values[1];
    }
};

void save(int32_t& status) {
    TemporaryHouse& state = kept();
    PathField path{};
    if (!temporaryHousePath(path)) return;
    // Remembered before the names are overwritten, because both this save and a later restore put
    // them back from here.
    state.houseFile = FILNAM.HFILE1;
    state.lastHouse = FILNAM.LSTHSE;
    FILNAM.HFILE1 = path;
    FILNAM.LSTHSE = path;
    int32_t success = 0;
    HSEHND(HSEHND_SAVE, success);
    // A failed save clears the flag too, so a file kept earlier can no longer be restored.
    state.saved = success != 0;
    FILNAM.HFILE1 = state.houseFile;
    FILNAM.LSTHSE = state.lastHouse;
    if (state.saved) status = 0;
}

void restore(int32_t& status) {
    TemporaryHouse& state = kept();
    PathField path{};
    if (!state.saved || !temporaryHousePath(path)) {
        COREMB("Programmer error - attempt to restore non-existant local temporary HDF : Function #35");
        return;
    }
    FILNAM.HFILE1 = path;
    FILNAM.LSTHSE = path;
    // Taken before the load overwrites the record and put back whether or not the load succeeds.
    ApplianceWords words;
    words.take();
    int32_t success = 0;
    HSEHND(HSEHND_LOAD, success);
    state.saved = success != 0;
    words.putBack();
    // These are the names in force at the last save, not those held just before this restore.
    FILNAM.HFILE1 = state.houseFile;
    FILNAM.LSTHSE = state.lastHouse;
    if (state.saved) status = 0;
}

// Removes the file itself; a link in its place is removed, never followed.
void remove(int32_t& status) {
    // Cleared before the path is even built, so no restore follows a delete, whatever happens to
    // the file.
    kept().saved = false;
    PathField path{};
    if (temporaryHousePath(path)) {
        if (const auto found = platform::resolveExisting(trimmed(path.view()))) {
            std::error_code ignored;
            std::filesystem::remove(*found, ignored);
        }
    }
    status = 0;
}

}  // namespace

void temporaryHouse(int32_t op, int32_t& status) {
    // Starts as the failure value: an early return below leaves it at the operation's number, and
    // an unknown operation also comes back unchanged.
    status = op;
    if (op == QEM_TMPSAVE) save(status);
    if (op == QEM_TMPRESTORE) restore(status);
    if (op == QEM_TMPDELETE) remove(status);
}

// Only the flag changes; the file stays on disk until a delete or the next save.
void forgetTemporaryHouse() { kept().saved = false; }

}  // namespace ovt::qem

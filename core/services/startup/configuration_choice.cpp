// Which configuration file start-up uses, and its favourites.
//
// The file of the home folder is used when a file of that name lies in the
// current folder; otherwise it is searched along the home and alternate
// folders. A file read moves favourites it still carries to FAVOURIT.DAT.
#include <filesystem>
#include <optional>
#include <string>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/config/configuration_file.h"
#include "core/services/config/favourites.h"
#include "core/services/files/file_units.h"
#include "core/services/path_helpers.h"
#include "core/services/startup/startup_steps.h"
#include "core/services/text_helpers.h"
#include "platform/paths.h"

namespace ovt {
namespace {

constexpr std::size_t kLongestHome = 245;
constexpr int kWorkChannel = 6;  // LUNTAB(6)
enum { kSearchHomeThenAlternates = 1, kConfigurationRecords = 6 };

bool opensForReading(const std::string& path) {
    const int32_t unit = DEVICE.LUNTAB(kWorkChannel);
    int32_t status = 0;
    OPNFIL(kConfigurationRecords, unit, path, status);
    closeUnit(unit);
    return status == 0;
}

// The configuration file to read: its path, or nothing.
std::string findConfiguration(std::string_view home, int32_t& cfgfound) {
    bool inCurrentFolder = false;
    inquireFileExists(kConfigurationFileName, inCurrentFolder);
    if (inCurrentFolder) {
        if (home.size() > kLongestHome) return {};
        const std::string path = std::string(home) + std::string(kConfigurationFileName);
        FILNAM.CFGPTH.assign(path);
        if (!opensForReading(path)) return {};
        cfgfound = 1;
        return path;
    }
    Chars<256> dir, found;
    dir.assign(home);
    found.blank();
    int32_t status = 0;
    GETFIL(kSearchHomeThenAlternates, kConfigurationFileName, dir.c, found.c, status);
    if (status != 0) return {};
    FILNAM.CFGPTH = found;
    const std::string path(trimmed(found.view()));
    return opensForReading(path) ? path : std::string();
}

// A folder path the configuration gave is used only when it names an
// existing folder, else `fallback`, with a diagnostic: a damaged path would
// have files written under garbage names, and be written back.
void keepExistingFolder(PathField& field, const std::string& fallback, std::string_view name) {
    const std::string stored(trimmed(field.view()));
    const std::optional<std::filesystem::path> found = platform::resolveExisting(stored);
    std::error_code error;
    if (!stored.empty() && found && std::filesystem::is_directory(*found, error)) return;
    ROUTSTR(" CONFIG.OVT " + std::string(name) + " names no folder: " + stored + " - using " + fallback);
    field.assign(fallback);
}

void keepExistingFolders(const std::string& home) {
    keepExistingFolder(FILNAM.HOMDIR, home, "HOMDIR");
    keepExistingFolder(FILNAM.AltPath(1), home + "Dat\\", "AltPath(1)");
    keepExistingFolder(FILNAM.AltPath(2), home + "User\\", "AltPath(2)");
}

// Favourites by the state word IODFLT(8) the file gave: an older file still
// carrying them has them moved to FAVOURIT.DAT and is rewritten without
// them. False when that rewrite failed.
bool takeFavourites() {
    const int32_t state = DEVICE.IODFLT(8);
    int32_t status = 0;
    if (state >= 1 && state < kFavouritesInFile) {
        FAVFIL(1, status);
        if (status != 0) {
            DEVICE.IODFLT(8) = 0;
            return true;
        }
        CONFIG(1, status);
        return status == 0;
    }
    if (state >= kFavouritesInFile) {
        FAVFIL(0, status);
        return true;
    }
    bool present = false;
    inquireFileExists(favouritesPath(), present);
    if (present) FAVFIL(0, status);
    DEVICE.IODFLT(8) = 0;
    return true;
}

}  // namespace

ConfigurationUse useConfigurationFile(std::string_view home, int32_t ignorecfg, int32_t& cfgfound) {
    const std::string path = ignorecfg != 0 ? std::string() : findConfiguration(home, cfgfound);
    int32_t status = 0;
    if (!path.empty()) {
        CONFIG(0, status);
        FILNAM.CFGPTH.assign(path);
    }
    if (path.empty() || status != 0) {
        ROUTSTR(" Booted was false");
        return ConfigurationUse::NotRead;
    }
    cfgfound = 1;
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(1x,4a,i5)", {FILNAM.PRGNAM, " ConFig=", FILNAM.CFGPTH, " App type=",
                                           DEVICE.IODFLT(23)}));
    }
    PathField found, folder, name;
    found.assign(path);
    folder.blank();
    name.blank();
    SPLPTH(found, folder, name);
    FILNAM.AltPath(3) = folder;
    keepExistingFolders(std::string(home));
    return takeFavourites() ? ConfigurationUse::Read : ConfigurationUse::RewriteFailed;
}

}  // namespace ovt

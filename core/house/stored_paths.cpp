#include "core/house/stored_paths.h"

#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/file_units.h"
#include "core/services/path_helpers.h"
#include "core/services/text_helpers.h"
#include "platform/paths.h"

namespace ovt {
namespace {

bool isAbsolute(std::string_view path) {
    return path.starts_with('/') || path.starts_with('\\') || (path.size() > 2 && path[1] == ':');
}

}  // namespace

bool findStoredFile(std::string_view stored, std::string_view houseFile, Chars<256>& found) {
    // A path written by a host may end in a NUL with anything after it.
    const std::string_view text = stored.substr(0, stored.find('\0'));
    const std::string_view name = platform::namePart(trimmed(text));
    if (name.empty()) return false;

    Chars<256> house, folder, houseName;
    house.assign(houseFile);
    SPLPTH(house, folder, houseName);
    // Without the house's folder the search starts in the alternate folders,
    // never in the current folder.
    if (trimmed(folder.view()).empty()) folder = FILNAM.AltPath(1);

    int32_t status = 0;
    GETFIL(1, name, folder.c, found.c, status);
    return status == 0;
}

bool findCostFile(std::string_view stored, std::string_view houseFile, Chars<256>& found) {
    const std::string_view path = trimmed(stored.substr(0, stored.find('\0')));
    bool exists = false;
    // A relative path would be taken in the current folder, which is nobody's.
    if (isAbsolute(path) && inquireFileExists(path, exists) == 0 && exists) {
        found.assign(path);
        return true;
    }
    return findStoredFile(stored, houseFile, found);
}

}  // namespace ovt

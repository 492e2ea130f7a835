// HOMCHK, CFGCHK and GCPATH: the folders start-up works in.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/runs/startup/startup.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/config/configuration_file.h"
#include "core/services/files/file_units.h"
#include "core/services/path_helpers.h"
#include "core/services/text_helpers.h"
#include "platform/cp1252.h"

namespace ovt {
namespace {

constexpr std::string_view kProbeFileName = "HOMEexist.Ovt";
constexpr std::string_view kConfigurationProbeName = "CONFIG.Ovt";
constexpr int32_t kNoFolder = 15;
constexpr int kWorkChannel = 4;  // LUNTAB(4)
enum { kConfigurationRecords = 6 };  // OPNFIL mode

bool separator(char c) { return c == '\\' || c == '/'; }

// The length of a host's text: trailing blanks and NULs do not count (the
// NULs become blanks).
std::size_t hostTextLength(Chars<256>& text) {
    std::size_t n = text.size();
    while (n > 0 && (text.c[n - 1] == ' ' || text.c[n - 1] == '\0')) text.c[--n] = ' ';
    return n;
}

}  // namespace

int32_t HOMCHK(Chars<256>& home) {
    std::size_t n = hostTextLength(home);
    if (n == 0) {
        COREMB("failed @HOMEexist.Ovt");
        return 0;
    }
    if (!separator(home(n)) && n < home.size()) home(++n) = '\\';
    const std::string folder(home.view().substr(0, n));
    ROUTSTR(composeLine("(2a,i5.4)", {" HOME=", folder, int32_t(n)}));

    // A replacement is written in the folder and dropped: the folder takes a
    // new file, and nothing is left behind.
    const int32_t unit = DEVICE.LUNTAB(kWorkChannel);
    const bool writable =
        openUnit(unit, folder + std::string(kProbeFileName), {.status = OpenStatus::New}) == kIoOk;
    closeUnit(unit, CloseStatus::Delete);
    return writable ? 1 : 0;
}

int32_t CFGCHK(const Chars<256>& home) {
    const std::string folder(trimmed(home.view()));
    const std::string path = folder + std::string(kConfigurationProbeName);
    const int32_t unit = DEVICE.LUNTAB(kWorkChannel);
    // A missing file is refused as it stands: no empty file is left behind,
    // as one would be when start-up then fails in an incomplete home folder.
    bool exists = false;
    inquireFileExists(path, exists);
    if (!exists) return 0;

    int32_t status = 0;
    OPNFIL(kConfigurationRecords, unit, path, status);
    PathField stored;
    stored.blank();
    if (status == 0) status = readItems(unit, stored);
    closeUnit(unit);
    if (status != 0) return 0;
    SPLPTH(stored, FILNAM.HOMPTH, FILNAM.HFILN);
    return trimmed(FILNAM.HOMPTH.view()) == folder ? 1 : 0;
}

void GCPATH(int32_t drive, Chars<256>& path, int32_t& status) {
    status = 0;
    std::error_code error;
    const std::filesystem::path current = drive == 0 ? std::filesystem::current_path(error) : std::filesystem::path();
    ROUTSTR(composeLine("(a,i4)", {" GCPATH dbg dir=", drive}));
    if (drive != 0 || error || current.empty()) {
        status = kNoFolder;
        ROUTSTR(composeLine("(a,i6)", {" TEST ONLY - GCPATH err =", status}));
        return;
    }
    std::string folder = platform::utf8ToCp1252(current.string()).bytes;
    ROUTSTR(" GCPATH dbg dir1=" + folder);
    folder.resize(std::min<std::size_t>(folder.size(), path.size() - 1));
    if (!separator(folder.back())) folder += '\\';
    path.assign(folder);
    ROUTSTR(" GCPATH dbg Path=" + folder);
}

}  // namespace ovt

/*
 * Completes folder paths, searches a series of folders for a file and opens existing files for
 * reading. The search works in the caller's blank-padded fields: each try builds the full path
 * from the folder field, which later tries overwrite, so on return both fields show the last place
 * tried. Folder and name are joined without adding a separator, so the folder must already end
 * with one; FIXPATH is what appends it.
 */
#include "core/services/path_helpers.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kSearchTraceMessage = 1002;
constexpr std::string_view kSearchTraceFallback = "(I5,' Getfil- ?? ',A) ";
constexpr std::size_t kPathLength = 256;

bool separator(char c) { return c == '\\' || c == '/'; }

void fill(std::span<char> field, std::string_view text) {
    std::fill(field.begin(), field.end(), ' ');
    std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
}

std::string_view textOf(std::span<const char> field) { return {field.data(), field.size()}; }

// The folder of try t: the caller's folder first, then the alternate folders
// from `first` on, wrapping from 3 to 1.
void nextFolder(int32_t& alternate, std::span<char> dir) {
    fill(dir, FILNAM.AltPath(alternate).view());
    alternate = alternate % 3 + 1;
}

void tracePath(int32_t attempt, std::string_view path) {
    // The built-in format serves while the texts are not loaded, so a search can be traced before
    // then too.
    const std::string format =
        textsLoaded() ? messageText(kSearchTraceMessage) : std::string(kSearchTraceFallback);
    ROUTSTR(composeLine(format, {attempt, path}));
}

}  // namespace

void FIXPATH(std::span<char> path) {
    int32_t n = LENTRM(path);
    if (n < 3) {
        COREMB(composeLine("(a,a)", {"Program ERROR detected by FIXPATH: Name is too short =",
                                     textOf(path)}));
        return;
    }
    // NULs counted as text would put the separator after the padding. They become blanks and the
    // length is taken again: "C:\Ab" followed by NULs up to 256 goes from length 256 to 5, and the
    // separator lands at index 5.
    if (path[n - 1] == '\0') {
        std::replace(path.begin(), path.begin() + n, '\0', ' ');
        n = LENTRM(path);
    }
    // A full field has no room for the separator and stays as it is.
    if (!separator(path[n - 1]) && std::size_t(n) < path.size()) path[n] = '\\';
}

void GETFIL(int32_t mode, std::string_view name, std::span<char> dir, std::span<char> path,
            int32_t& status) {
    status = 0;
    const int32_t tries = mode == 1 || mode == 2 ? 4 : 1;
    // The clamp keeps the AltPath index within 1..3 for whatever mode is passed, including modes
    // that get a single try and never use it.
    int32_t alternate = std::clamp(mode, 1, 3);
    const std::string_view file = trimmed(name);
    for (int32_t attempt = 1; attempt <= tries; ++attempt) {
        if (attempt >= 2) nextFolder(alternate, dir);
        const std::string_view folder = trimmed(textOf(dir));
        // A folder of fewer than two characters, or one starting with a blank, counts as no
        // folder: the field is blanked and the bare name is tried.
        if (folder.size() < 2 || dir[0] == ' ') {
            std::fill(dir.begin(), dir.end(), ' ');
            fill(path, file);
        } else {
            // Folder and name may take 255 characters together, one less than the field: 200 + 55
            // passes, 200 + 56 is reported.
            if (folder.size() + file.size() > kPathLength - 1) {
                COREMB(composeLine("(a,2i4)", {" GETFIL, path+name too long",
                                               int32_t(folder.size()), int32_t(file.size())}));
                ABTERM(0);
            }
            fill(path, std::string(folder) + std::string(file));
        }
        bool exists = false;
        status = inquireFileExists(trimmed(textOf(path)), exists);
        if (exists) return;
        if (DEVICE.IODFLT(7) != 0) tracePath(attempt, trimmed(textOf(path)));
    }
    // Reached only when no try found the file. An error status from the last inquiry is passed on;
    // those of earlier tries have been overwritten.
    if (status == 0) status = kFileNotFound;
}

void OPNFIL(int32_t mode, int32_t channel, std::string_view name, int32_t& status) {
    // The modes choose only the form and record length; each opens an existing file for reading.
    FileOpen how{.status = OpenStatus::Old, .access = FileAccess::Read};
    switch (mode) {
        case 1: how.form = FileForm::Binary; break;
        case 2:
            how.form = FileForm::Direct;
            how.recordLength = REPTCH.TXTREC;
            break;
        case 3:
        case 6: how.form = FileForm::Unformatted; break;
        case 4: how.form = FileForm::Formatted; break;
        case 5:
            // The product is formed in 64 bits and then limited, so 4 * 600000000 gives 2147483647
            // instead of overflowing.
            how.form = FileForm::Direct;
            // Bytes per weather record: bytes per word times words per record.
            how.recordLength = int32_t(std::clamp<int64_t>(
                int64_t(DEVICE.noReader56) * DIRWTH.NWDREC, 0, INT32_MAX));
            break;
        // Returns before openUnit, so the channel is not touched.
        default: status = kUnknownOpenMode; return;
    }
    status = openUnit(channel, trimmed(name), how);
}

}  // namespace ovt

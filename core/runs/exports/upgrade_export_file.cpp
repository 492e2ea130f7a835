/*
 * Holds the steps both export entries share: check a case file name, derive the export path, write
 * the header and the row, and report the outcome. The line builder works on shared state, so the
 * selection list must be set up before TShdr, and startExportLine must come before each of the two
 * lines. A line is written only after tsvLineExceeded has been asked about it. UPGRPT_MURB runs
 * these steps on the caller's arrays, without a calculation.
 */
#include <algorithm>
#include <array>
#include <cctype>

#include "core/cases/export_line.h"
#include "core/cases/export_row.h"
#include "core/cases/export_selection.h"
#include "core/records/case_list.h"
#include "core/records/device.h"
#include "core/runs/exports/export_files.h"
#include "core/runs/exports/tsv_row.h"
#include "core/runs/exports/upgrade_export.h"
#include "core/runs/exports/upgrade_export_steps.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace upgrade_export {
namespace {

constexpr int32_t kSelectionList = 118;
constexpr std::size_t kLongestCaseFile = 255, kPathField = 256;
enum Message : int32_t {
    kNameLength = 3030,
    kNoSuchFile = 3031,
    kExportCaption = 10242,
    kExportPathRefused = 10243,
};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // Equal sizes are tested first, which keeps std::equal inside b. The casts matter because
    // tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string caseFile(int32_t k) { return std::string(trimmed(PFILE1.CASFIL(std::size_t(k)).view())); }

}  // namespace

bool caseFileUsable(int32_t k) {
    LENTRM(PFILE1.CASFIL(std::size_t(k)));  // a host's NUL ends the name
    const std::string name = caseFile(k);
    const int32_t length = int32_t(name.size());
    if (length < 2 || length > int32_t(kLongestCaseFile)) {
        COREMB(composeLine(messageText(kNameLength), {std::string_view(name), length}));
        return false;
    }
    bool exists = false;
    inquireFileExists(name, exists);
    if (!exists) COREMB(composeLine(messageText(kNoSuchFile), {std::string_view(name)}));
    return exists;
}

std::string exportPath() {
    const std::string path = upgradeExportPath(PFILE1.CASFIL(1).view());
    // A case file already called house.tsv gives house.TSV, which names the same file where letter
    // case is ignored; writing it would replace the house, so the path is refused.
    const bool refused = path.size() > kPathField || sameIgnoringCase(path, caseFile(1)) ||
                         sameIgnoringCase(path, caseFile(2));
    if (!refused) return path;
    COREMB(composeLine(messageText(kExportPathRefused), {std::string_view(path)}));
    return {};
}

int32_t writeExportFile(const std::string& path, std::span<int32_t> iExtra, std::span<float> rExtra,
                        std::string_view text, std::string_view windowCode) {
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,a,a,i3)", {" Export to ", std::string_view(path), " Tabs:", int32_t(DEVICE.IODFLT(45))}));
    }
    const int32_t opened = openUnit(kExportUnit, path, {OpenStatus::Unknown});
    if (opened != kIoOk) {
        FILERR(path, opened);
        return 0;
    }
    INISEL(kSelectionList);
    if (diagnosticsOn()) ROUTSTR(composeLine("(a,i5)", {" Export selections:", int32_t(PFILE1.NumSel)}));
    bool emptyRow = false, written = false;
    {
        // The language switch lasts only for this inner block, so the boxes further down appear in
        // the user's own language again.
        const EnglishWhileWriting english;
        startExportLine();
        TShdr();
        // If the header fails, written stays false, the row is not tried and the file is dropped
        // below.
        if (!tsvLineExceeded() && writeExportLine(kExportUnit, path)) {
            startExportLine();
            // TSrow gets bare pointers, so text and code are copied into full-width blank-padded
            // slots: a code of AB12 becomes AB12 and two blanks, and longer input is cut.
            std::array<char, kRowTextSlot> slot;
            slot.fill(' ');
            std::copy_n(text.data(), std::min(text.size(), slot.size()), slot.data());
            std::array<char, 6> code;
            code.fill(' ');
            std::copy_n(windowCode.data(), std::min(windowCode.size(), code.size()), code.data());
            ::TSrow(&::TSval2, iExtra.data(), rExtra.data(), slot.data(), code.data());
            emptyRow = PFILE1.RowLen < 1;
            written = !emptyRow && !tsvLineExceeded() && writeExportLine(kExportUnit, path);
        }
    }
    // Tested before written, which is false in this case too: an empty row leaves the file with
    // its header, any other failure deletes it.
    if (emptyRow) {
        closeUnit(kExportUnit);  // the header alone
        return 0;
    }
    if (!written) {
        closeUnit(kExportUnit, CloseStatus::Delete);  // the previous file stays
        return 0;
    }
    // Closing can still fail, so the export counts as written only after it.
    const int32_t closed = closeUnit(kExportUnit);
    if (closed != kIoOk) {
        FILERR(path, closed);
        return 0;
    }
    if (DEVICE.IODFLT(23) == kInteractiveProgram) {
        CAPMB(messageText(kExportCaption), writtenExportText(path));
    } else {
        COREMB("This should only appear for NOT-LV");
    }
    ROUTSTR("Export ALL DONE, now returning to caller");
    return 1;
}

}  // namespace upgrade_export

// The last three characters go without a look for the dot: a.hse gives a.TSV, a.abcd gives a.aTSV,
// and a name of three characters or fewer gives just TSV.
std::string upgradeExportPath(std::string_view caseFile) {
    const std::string_view path = trimmed(caseFile);
    return std::string(path.substr(0, path.size() - std::min<std::size_t>(3, path.size()))) + "TSV";
}

int32_t UPGRPT_MURB(std::span<const int32_t> iExtra, std::span<const float> rExtra, std::string_view text,
                    std::string_view windowCode) {
    if (!upgrade_export::caseFileUsable(1)) return 0;
    const std::string path = upgrade_export::exportPath();
    if (path.empty()) return 0;
    // Zeroed local arrays, so a short span leaves its remaining elements 0 and the values kept by
    // UPGRPT are untouched.
    UpgradeExportArrays arrays;
    std::copy_n(iExtra.begin(), std::min(iExtra.size(), arrays.iExtra.size()), arrays.iExtra.begin());
    std::copy_n(rExtra.begin(), std::min(rExtra.size(), arrays.rExtra.size()), arrays.rExtra.begin());
    return upgrade_export::writeExportFile(path, arrays.iExtra, arrays.rExtra, text, windowCode);
}

}  // namespace ovt

void UPGRPT_MURB(int32_t* iExtra, float* rExtra, char* text512, char* code6, int32_t* status) {
    *status = ovt::UPGRPT_MURB(std::span<const int32_t>(iExtra, 23), std::span<const float>(rExtra, 75),
                               std::string_view(text512, ovt::kRowTextSlot), std::string_view(code6, 6));
}

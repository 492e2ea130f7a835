#include "core/runs/exports/selected_export.h"

#include <string>

#include "core/cases/csv_row.h"
#include "core/cases/export_formats.h"
#include "core/cases/export_line.h"
#include "core/cases/export_selection.h"
#include "core/records/case_list.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kSelectionList = 623;
constexpr int32_t kExportUnit = 23;
constexpr int32_t kOpenFailed = 1083, kNoResults = 1094, kWriteFailed = 1357, kRowWritten = 3024;
constexpr std::size_t kExportFileLabel = 8;

// Whether the selection is prepared, and in which language.
struct PreparedSelection {
    bool prepared = false;
    int32_t language = -1;
};
PreparedSelection selection;

// The list is prepared on the first call, after a change of language, and
// whenever another export has read its own list into the selection since:
// the row is the same whatever export ran before it.
void prepareSelection() {
    const int32_t language = DEVICE.IODFLT(6);
    if (selection.prepared && selection.language == language && selectionListReadLast() == kSelectionList) return;
    INISTR();
    INISEL(kSelectionList);
    ROUTSTR(composeLine("(a,i5,2x,a)", {" FILEXP : # of selections", int32_t(PFILE1.NumSel)}));
    selection = PreparedSelection{true, language};
}

}  // namespace

int32_t FILEXP() {
    prepareSelection();
    const std::string path(trimmed(FILNAM.HFILE1.view()));
    const int32_t opened = openUnit(kExportUnit, path, {OpenStatus::Unknown});
    if (opened != kIoOk) {
        COREMB(composeLine(messageText(kOpenFailed), {opened}));
        return opened;
    }
    if (RAWDAT.resultsFlag() < 1) COREMB(composeLine(messageText(kNoResults), {std::string_view(path)}));
    startExportLine();
    CSrow(&::CSval2);
    if (PFILE1.RowLen >= kCsvRowLimit) {
        closeUnit(kExportUnit, CloseStatus::Delete);
        return kRowTooLong;
    }
    int32_t io = writeLine(kExportUnit, PFILE1.ExpRow.view().substr(0, std::size_t(PFILE1.RowLen)));
    const int32_t closed = closeUnit(kExportUnit);
    if (io == kIoOk) io = closed;
    if (io != kIoOk) {
        COREMB(composeLine(messageText(kWriteFailed), {REPTCHC.FilLbl()(kExportFileLabel).view(), io}));
        return io;
    }
    COREMB(messageText(kRowWritten));
    return kIoOk;
}

}  // namespace ovt

void FILEXP(int32_t* status) { *status = ovt::FILEXP(); }

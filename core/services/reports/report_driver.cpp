#include "core/services/reports/report_driver.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/pagbrk.h"
#include "core/records/reptch.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/dates/report_stamps.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/path_helpers.h"
#include "core/services/reports/new_page.h"
#include "core/services/reports/page_breaks.h"
#include "core/services/reports/report_files.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

inline constexpr int32_t kReportKindMessage = 1005;
inline constexpr int32_t kPrinterPageLength = 1999;
inline constexpr int32_t kScreenPageLength = 66;
inline constexpr int32_t kPageMargin = 8;  // lines of a page not given to report lines
inline constexpr int32_t kForceNewPage = 9999;
inline constexpr int32_t kMaxReportLines = 9999;
// The text copy's own unit, apart from the channels of DEVICE: the second
// work channel keeps the weather data file open between calls.
inline constexpr int32_t kTextCopyUnit = 41;

// The files of the report last opened, and the result of the last operation.
std::string reportPath;
std::string textCopyPath;
int32_t lastResult = 0;

void route(std::string_view format, std::initializer_list<format::Value> items) {
    ROUTSTR(composeLine(format, items));
}

// The label of the report kind, blank for a kind without one.
std::string_view reportKindLabel() {
    const int32_t kind = DEVICE.RPTTYP;
    if (kind < 1 || kind > int32_t(REPTCHC.RESC16.count)) return "";
    return REPTCHC.RESC16(kind).view();
}

// The report title: the file name without its extension, the extension
// being what follows the last "." at position 5 or later.
void setTitle(const Chars<256>& fileName) {
    const std::string_view name = trimmed(fileName.view());
    const std::size_t dot = name.rfind('.');
    const bool hasExtension = dot != std::string_view::npos && dot + 1 >= 5;
    REPTCHC.RECLIN.assign(hasExtension ? name.substr(0, dot) : name);
}

int32_t openReport(Chars<256>& name) {
    DATTIM(REPTCHC.RPTDAT, REPTCHC.RPTTIM);
    Chars<256> folder;
    Chars<256> fileName;
    SPLPTH(name, folder, fileName);

    DEVICE.LO = DEVICE.LUNTAB(4);
    FIXPATH(std::span<char>(FILNAM.HOMDIR.c));
    const int32_t homeLength = LENTRM(FILNAM.HOMDIR);
    const std::string home(FILNAM.HOMDIR.data(), std::size_t(homeLength));
    if (diagnosticsOn()) route("(a,a,i4)", {" RPTDRV Boot=", home, homeLength});

    const std::string_view reportName = reportFileName();
    reportPath = home + std::string(reportName);
    textCopyPath = home + textCopyName(reportName);
    const int32_t status = openUnit(DEVICE.LO, reportPath,
                                    {OpenStatus::Unknown, FileForm::Formatted, FileAccess::ReadWrite});
    if (diagnosticsOn()) {
        route("(a,a,L4)", {" RPTDRV file =", trimmed(name.view()),
                           format::Value::logical(DEVICE.IODFLT(23) == kInteractiveProgram)});
        route("(a,a,i4)", {" RPTDRV ZeRpt=", reportPath, status});
    }
    DEVICE.PAGLEN = DEVICE.LISTUN == kPrinterDestination ? kPrinterPageLength : kScreenPageLength;
    if (status != kIoOk) return 0;

    DEVICE.PAGNUM = 0;
    DEVICE.PAGCUR = DEVICE.PAGLEN - kPageMargin;
    if (diagnosticsOn()) route(messageText(kReportKindMessage), {reportKindLabel()});
    DEVICE.LINCNT = kForceNewPage;
    DEVICE.HDRLIN = 0;
    setTitle(fileName);
    NewPG();
    return 1;
}

// Reads the closed report back: each line's control character for the
// page-break list and, with a text copy, the rest of the line without
// trailing blanks into the copy. A read error or the end of the file ends
// the reading; a failed write of the copy is reported.
int32_t copyReport(bool withCopy, PageBreaks& breaks, int32_t& lines) {
    Chars<1> control;
    Chars<256> rest;
    while (lines < kMaxReportLines) {
        const int32_t status = withCopy ? readFormatted(DEVICE.LO, "(a1,a256)", {control, rest})
                                        : readFormatted(DEVICE.LO, "(a1)", {control});
        if (status != kIoOk) break;
        ++lines;
        breaks.note(lines, control(1));
        if (withCopy) {
            const int32_t written = writeLine(kTextCopyUnit, trimmed(rest.view()));
            if (written != kIoOk) return written;
        }
    }
    return kIoOk;
}

int32_t closeReport() {
    closeUnit(DEVICE.LO);
    const bool withCopy = DEVICE.IODFLT(23) == kInteractiveProgram;
    if (DEVICE.LISTUN != kPrinterDestination && !withCopy) return 1;

    int32_t status =
        openUnit(DEVICE.LO, reportPath, {OpenStatus::Old, FileForm::Formatted, FileAccess::Read});
    if (status == kIoOk && withCopy) {
        status = openUnit(kTextCopyUnit, textCopyPath,
                          {OpenStatus::Unknown, FileForm::Formatted, FileAccess::ReadWrite});
    }
    if (status != kIoOk) {
        closeUnit(DEVICE.LO);
        COREMB("Boo, not able to find Report file");
        return 0;
    }

    PageBreaks breaks;
    int32_t lines = 0;
    int32_t copied = copyReport(withCopy, breaks, lines);
    closeUnit(DEVICE.LO);
    if (withCopy) {
        const int32_t closed =
            closeUnit(kTextCopyUnit, copied == kIoOk ? CloseStatus::Keep : CloseStatus::Delete);
        if (copied == kIoOk) copied = closed;
    }
    if (diagnosticsOn()) route("(a,2i6)", {" Report PagBrk, # lines,Parag", lines, breaks.entries()});
    if (copied != kIoOk) {
        FILERR(textCopyPath, copied);
        return 0;
    }
    if (!breaks.empty()) breaks.store(PAGBRK, lines);
    return 1;
}

}  // namespace

int32_t copyReportText(std::string_view path) {
    int32_t status = openUnit(DEVICE.LO, reportPath, {OpenStatus::Old, FileForm::Formatted, FileAccess::Read});
    if (status == kIoOk) {
        status = openUnit(kTextCopyUnit, path, {OpenStatus::Unknown, FileForm::Formatted, FileAccess::ReadWrite});
    }
    if (status != kIoOk) {
        closeUnit(DEVICE.LO);
        return status;
    }
    PageBreaks breaks;
    int32_t lines = 0;
    const int32_t copied = copyReport(true, breaks, lines);
    closeUnit(DEVICE.LO);
    const int32_t closed = closeUnit(kTextCopyUnit, copied == kIoOk ? CloseStatus::Keep : CloseStatus::Delete);
    return copied == kIoOk ? closed : copied;
}

void RPTDRV(int32_t op, Chars<256>& name, int32_t& ok) {
    switch (op) {
    case kOpenReport: lastResult = openReport(name); break;
    case kCloseReport: lastResult = closeReport(); break;
    default: break;
    }
    ok = lastResult;
}

}  // namespace ovt

void RPTDRV(int32_t* op, char* name256, int32_t* ok) {
    ovt::Chars<256> name;
    std::copy_n(name256, name.size(), name.c);
    ovt::RPTDRV(*op, name, *ok);
    std::copy_n(name.c, name.size(), name256);
}

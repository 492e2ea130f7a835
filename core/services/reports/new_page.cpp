#include "core/services/reports/new_page.h"

#include <algorithm>
#include <string>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/reports/report_files.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

inline constexpr int32_t kPageHeaderMessage = 1008;

// The title of the report being written, prepared on its first page.
std::string reportTitle;

bool outsidePrintableRange(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 32 || code > 126;
}

// The title from RECLIN: upper-cased, or, when RECLIN holds characters
// outside the printable range, RECLIN with those replaced by "~". Both
// findings are reported, since the title comes from a file name.
void prepareTitle() {
    Chars<256>& line = REPTCHC.RECLIN;
    const std::size_t length = std::max<std::size_t>(1, trimmed(line.view()).size());
    std::string title(line.data(), length);
    UPCASE(std::span<char>(title));

    const auto nulls = std::count(title.begin(), title.end(), '\0');
    if (nulls > 0) {
        COREMB(composeLine("('NewPG has discovered that there were',I5,' NULL characters in the file "
                           "name passed for the report')",
                           {int32_t(nulls)}));
    }
    const std::span<char> text(line.data(), length);
    const auto replaced = std::count_if(text.begin(), text.end(), outsidePrintableRange);
    std::replace_if(text.begin(), text.end(), outsidePrintableRange, '~');
    if (replaced > 0) {
        title.assign(line.data(), length);
        COREMB(composeLine("('NewPG has discovered that',I5,' characters were outside the accepted "
                           "range { ASCII < 32, > 126 }, and have been replaced by ~ characters. The "
                           "name is now -->',A,'<--')",
                           {int32_t(replaced), title}));
    }
    reportTitle = std::move(title);
}

// The header: the title alone, unless the interactive program asked for
// the header line with program, version, date, time and page. The title
// line, like every report line, begins with a blank control character, so
// that the readers of the report (the text copy, the page breaks) keep the
// whole title.
void writeHeader() {
    const bool titleOnly = (DEVICE.IODFLT(1) == 2 && DEVICE.IODFLT(3) == 2) ||
                           DEVICE.IODFLT(23) != kInteractiveProgram;
    if (titleOnly) {
        writeLine(DEVICE.LO, " " + reportTitle);
        return;
    }
    writeFormatted(DEVICE.LO, messageText(kPageHeaderMessage),
                   {trimmed(FILNAM.PRGNAM.view()), FILNAM.VERNUM.view().substr(0, 5),
                    REPTCHC.RPTDAT, REPTCHC.RPTTIM, DEVICE.PAGNUM});
}

}  // namespace

void NewPG() {
    if (DEVICE.LINCNT <= DEVICE.PAGCUR) return;
    if (DEVICE.PAGNUM < 1) prepareTitle();
    ++DEVICE.PAGNUM;
    DEVICE.LINCNT = DEVICE.HDRLIN;
    writeHeader();
}

}  // namespace ovt

/*
 * Builds one export line in place in PFILE1, with RowLen as the append position that the functions
 * share. A line begins with startExportLine, grows by appendToExportLine and is read with
 * exportLine.
 */
#include "core/cases/export_line.h"

#include <algorithm>

#include "core/records/case_list.h"
#include "core/services/alerts/compose.h"

namespace ovt {

std::string_view exportLine() {
    const Pfile1Record& p = PFILE1;
    const std::size_t used = std::size_t(std::clamp<int32_t>(p.RowLen, 0, int32_t(p.ExpRow.size())));
    return p.ExpRow.view().substr(0, used);
}

void startExportLine() {
    PFILE1.RowLen = 0;
    // The "?" is outside the used length, so the first piece overwrites it.
    PFILE1.ExpRow.assign("?");
}

void appendToExportLine(std::string_view piece) {
    Pfile1Record& p = PFILE1;
    const std::size_t at = std::size_t(std::clamp<int32_t>(p.RowLen, 0, int32_t(p.ExpRow.size())));
    const std::size_t room = p.ExpRow.size() - at;
    // A piece longer than the room left is cut, not refused.
    std::copy_n(piece.data(), std::min(piece.size(), room), p.ExpRow.data() + at);
    p.RowLen = int32_t(at + std::min(piece.size(), room));
}

std::string exportFormatted(int32_t format, format::Value value) {
    if (format < 1 || format > Pfile1Record::kFormats) return " ";
    return composeLine(trimmed(PFILE1.FmtStr(format).view()), {value});
}

std::string_view keptValue(std::string_view written) {
    const std::size_t last = written.find_last_not_of(' ');
    // An all-blank value keeps one blank; "  12  " becomes "  12".
    return written.substr(0, last == std::string_view::npos ? 1 : last + 1);
}

}  // namespace ovt

#include "core/runs/exports/tsv_row.h"

#include <algorithm>
#include <string>

#include "core/cases/export_formats.h"
#include "core/cases/export_line.h"
#include "core/cases/export_row.h"
#include "core/records/case_list.h"
#include "core/records/device.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt {
namespace {

constexpr std::size_t kTextSlot = 512;
constexpr std::string_view kEmptySelection = "?";

void reportLimit(std::string_view writer) {
    COREMB(composeLine("(a,a,I6)", {writer, std::string_view(" String length exceeded"), kTsvLineLimit}));
    ABTERM(0);  // the box has said what went wrong
}

// The text slot as the line may hold it: the separator and control
// characters become blanks. A shorter text is blank-filled to the slot, as
// the fixed slot would hold it, so that its field is left-justified.
std::string exportableText(std::string_view text, char separator) {
    std::string out(text);
    if (out.size() < kTextSlot) out.resize(kTextSlot, ' ');
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 32 || c == separator) c = ' ';
    }
    return out;
}

}  // namespace

bool tsvLineExceeded() { return PFILE1.RowLen >= kTsvLineLimit; }

char tsvSeparator() { return DEVICE.IODFLT(45) == 1 ? '\t' : '|'; }

void TShdr() {
    Pfile1Record& p = PFILE1;
    const std::string entryEnd = std::string(1, tsvSeparator()) + "  ";
    std::string line;
    const int32_t selected = std::clamp<int32_t>(p.NumSel, 0, Pfile1Record::kVariables);
    for (int32_t i = 1; i <= selected; ++i) {
        const int32_t v = p.SelVar(i);
        const std::string name(v >= 1 && v <= Pfile1Record::kVariables ? trimmed(p.VarNam(v).view()) : "");
        const int32_t values = valueCount(v);
        if (values == 1) {
            line += name + entryEnd;
            continue;
        }
        for (int32_t place = 1; place <= values; ++place) line += name + std::to_string(place) + entryEnd;
    }
    const std::string_view header = line.empty() ? kEmptySelection : std::string_view(line);
    // The last entry ends after the separator and its first blank.
    const std::size_t used = std::max<std::size_t>(header.size(), 2) - 1;
    p.ExpRow.assign(header.substr(0, used));
    p.RowLen = int32_t(std::min(used, p.ExpRow.size()));
    if (tsvLineExceeded()) reportLimit(" TShdr");
}

void TSval2(int32_t kind, std::string_view text, float real, int32_t integer, int32_t format) {
    if (tsvLineExceeded()) return;  // reported when the line reached the limit
    const char separator = tsvSeparator();
    std::string written;
    switch (kind) {
        case kTextFormat: written = exportFormatted(format, exportableText(text, separator)); break;
        case kRealFormat: written = exportFormatted(format, real); break;
        case kIntegerFormat: written = exportFormatted(format, integer); break;
        default:
            COREMB(" ill call to TSval2");
            ABTERM(0);
            return;
    }
    if (PFILE1.RowLen > 0) appendToExportLine(std::string_view(&separator, 1));
    appendToExportLine(keptValue(written));
    if (tsvLineExceeded()) reportLimit(" TSval2");
}

}  // namespace ovt

void TShdr() { ovt::TShdr(); }

void TSval2(int32_t* kind, char* text512, float* real, int32_t* integer, int32_t* format) {
    ovt::TSval2(*kind, std::string_view(text512, ovt::kTextSlot), *real, *integer, *format);
}

#include "core/cases/csv_row.h"

#include <algorithm>
#include <string>

#include "core/cases/export_formats.h"
#include "core/cases/results_line.h"
#include "core/records/case_list.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt {
namespace {

constexpr char kQuote = '"';
constexpr std::size_t kTextSlot = 512;

// Puts `piece` at RowLen + 1 as far as ExpRow holds it; RowLen moves past it.
void append(std::string_view piece) {
    Pfile1Record& p = PFILE1;
    const std::size_t at = std::size_t(std::clamp<int32_t>(p.RowLen, 0, int32_t(p.ExpRow.size())));
    const std::size_t room = p.ExpRow.size() - at;
    std::copy_n(piece.data(), std::min(piece.size(), room), p.ExpRow.data() + at);
    p.RowLen = int32_t(at + std::min(piece.size(), room));
}

std::string formatted(int32_t format, format::Value value) {
    if (format < 1 || format > Pfile1Record::kFormats) return " ";
    return composeLine(trimmed(PFILE1.FmtStr(format).view()), {value});
}

}  // namespace

void CSval2(int32_t kind, std::string_view text, float real, int32_t integer, int32_t format) {
    std::string piece;
    switch (kind) {
        case kTextFormat:
            append(PFILE1.RowLen > 0 ? ",\"" : "\"");
            piece = std::string(trimmed(results::exportableText(text))) + kQuote;
            break;
        case kRealFormat:
            if (PFILE1.RowLen > 0) append(",");
            piece = formatted(format, real);
            break;
        case kIntegerFormat:
            if (PFILE1.RowLen > 0) append(",");
            piece = integer == 0 ? std::string(" ") : formatted(format, integer);
            break;
        default:
            COREMB(" ill call to CSval2");
            ABTERM(0);
            return;
    }
    std::string_view kept = piece;
    kept = kept.substr(0, std::max<std::size_t>(1, kept.find_last_not_of(' ') + 1));
    append(kept);
    if (PFILE1.RowLen >= kCsvRowLimit) {
        COREMB(composeLine("('CSval2 String length exceeded',I6)", {kCsvRowLimit}));
        ABTERM(0);
    }
}

}  // namespace ovt

void CSval2(int32_t* kind, char* text512, float* real, int32_t* integer, int32_t* format) {
    ovt::CSval2(*kind, std::string_view(text512, ovt::kTextSlot), *real, *integer, *format);
}

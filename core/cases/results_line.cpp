/*
 * Builds a table line in memory and carries it between calls in the export row of PFILE1. Each
 * exported form takes the row out as a TableLine, appends to it and stores it back, so a row left
 * over from before is extended, not replaced. Values go through appendValue, which looks up the
 * column format, writes the value with it and watches the line's length; the header is joined
 * directly, without that check.
 */
#include "core/cases/results_line.h"

#include <algorithm>
#include <cstring>

#include "core/cases/export_formats.h"
#include "core/cases/results_columns.h"
#include "core/records/case_list.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/format/format.h"

namespace ovt::results {
namespace {

constexpr char kQuote = '"';
constexpr char kSeparator = '\t';

// The flag is set before the box and the termination report, so if control comes back here,
// further appendValue calls on this line do nothing.
void reachBound(TableLine& line) {
    line.exceeded = true;
    COREMB(composeLine("(' TSval1 String length exceeded',I6)", {int32_t(kLineBound)}));
    ABTERM(0);  // the box has said what went wrong
}

}  // namespace

std::string exportableText(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Without the cast, a platform with signed char would see accented letters, codes 128 and
        // up, as negative and blank them too.
        if (static_cast<unsigned char>(c) < 32) c = ' ';
        if (c == kQuote) c = '\'';
    }
    return out;
}

void appendValue(TableLine& line, int32_t kind, std::string_view text, float real, int32_t integer, int32_t format) {
    if (line.exceeded) return;
    const ColumnFormats& formats = columnFormats();
    // A format number outside the table leaves the line as it was, with no message and no
    // separator.
    if (format < 1 || format > int32_t(formats.formats.size())) return;
    const ColumnFormat& column = formats.formats[std::size_t(format - 1)];
    const std::string& fmt = column.format;
    format::Output out;
    if (kind == kTextFormat) {
        // A line of at most one character counts as empty and gets no TAB, so the first value
        // stands at the very start.
        if (line.text.size() > 1) line.text += kSeparator;
        line.text += kQuote;
        // Blank-padded to the field, as a fixed-length text: a shorter text
        // would be right-justified.
        std::string value = exportableText(text);
        if (value.size() < std::size_t(column.width)) value.resize(std::size_t(column.width), ' ');
        // The closing quote is written as a second item after the padded text, so the trailing
        // blanks lie inside the quotes and the trimming below cannot remove them.
        out = format::write(fmt, {std::string_view(value), std::string_view(&kQuote, 1)});
    } else if (kind == kRealFormat || kind == kIntegerFormat) {
        if (line.text.size() > 1) line.text += kSeparator;
        out = kind == kRealFormat ? format::write(fmt, {real}) : format::write(fmt, {integer});
    } else {
        COREMB(" ill call to TSval1");
        ABTERM(0);
        return;
    }
    // A write that yields no record, or only blanks, still gives one blank, so the column keeps
    // its place.
    std::string_view written = out.records.empty() ? std::string_view(" ") : std::string_view(out.records.front());
    written = trimmed(written);
    if (written.empty()) written = " ";
    line.text += written;
    if (line.text.size() >= kLineBound) {
        // The check comes after the append: a value that takes the line from 2,030 to 2,060
        // characters is kept in part, up to 2,048.
        line.text.resize(std::min(line.text.size(), kLineCapacity));
        reachBound(line);
    }
}

void appendHeader(TableLine& line) {
    for (const Column& column : kResultsColumns) {
        line.text += kQuote;
        line.text += column.name;
        line.text += kQuote;
        line.text += kSeparator;
    }
    if (!line.text.empty() && line.text.back() == kSeparator) line.text.pop_back();
}

}  // namespace ovt::results

namespace {

// The export row of PFILE1 as a line, and back.
ovt::results::TableLine rowLine() {
    const ovt::Pfile1Record& p = ovt::PFILE1;
    // A negative RowLen counts as an empty row; converted to size_t unclamped, it would ask for
    // the whole record.
    const std::size_t used = std::size_t(std::clamp<int32_t>(p.RowLen, 0, int32_t(ovt::results::kLineCapacity)));
    return {std::string(p.ExpRow.view().substr(0, used)), false};
}

void storeRow(const ovt::results::TableLine& line) {
    ovt::Pfile1Record& p = ovt::PFILE1;
    p.ExpRow.assign(line.text);
    p.RowLen = int32_t(std::min(line.text.size(), p.ExpRow.size()));
}

}  // namespace

void TxtHdr() {
    ovt::results::TableLine line = rowLine();
    ovt::results::appendHeader(line);
    storeRow(line);
}

void TxtVal(int32_t* mode, int32_t* flag) {
    ovt::results::TableLine line = rowLine();
    ovt::results::appendValues(line, {*mode, *flag});
    storeRow(line);
}

void TSval1(int32_t* kind, char* text64, int32_t* len, float* real, int32_t* integer, int32_t* fmt) {
    ovt::results::TableLine line = rowLine();
    // The length is held to 0..64, the extent of text64, so a caller's 70 reads 64 characters and
    // a negative length gives an empty text.
    const std::size_t length = std::size_t(std::clamp<int32_t>(*len, 0, 64));
    ovt::results::appendValue(line, *kind, std::string_view(text64, length), *real, *integer, *fmt);
    storeRow(line);
}

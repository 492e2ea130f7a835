// The window table and the door rows of a host's description, taken as
// the pages take them (described_pages.h). Window Details edits the table
// row by row: a frame and a glazing chosen make the row's code (quick-entry
// operation 9, digits 1 to 4 from the glazing, 5 the window type, 6 from
// the frame), the frame "Use code" takes the code of the code button; its
// OK marks the table as the user's, which the house generator then places
// instead of the windows it lays out. Door Details edits the three door
// rows; its OK works out whether the rows are still the house's default
// doors, and while they are, Building Envelope takes the first row's type
// as the doors' type.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/quickentry/described_pages.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/quick_entry_checks.h"
#include "core/quickentry/quick_entry_operations.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"

namespace ovt::qem {
namespace {

constexpr int32_t kFacades = 4, kRows = 10, kKinds = 4;
enum Kind : int32_t { kLocation = 1, kCount, kFrame, kGlazing };
constexpr int32_t kCodeEntry = 1;     // the frame "Use code"
constexpr int32_t kFirstGlazing = 2;  // glazing 1 is "N/A", which makes no code
constexpr int32_t kWindowRowCodeOp = 9;
constexpr int32_t kTableMark = 1;  // QemOptFlg(1): the window table is the user's
constexpr std::size_t kCodeLength = 6;
constexpr std::size_t kWindowTypeDigit = 4;  // 0-based: digit 5, the row's own

struct Row {
    int32_t f, r;
};

std::size_t at(const int32_t* lines, std::size_t index) { return lines == nullptr ? 0 : std::size_t(lines[index]); }
std::size_t tableLine(const int32_t* lines, Row row, int32_t k) {
    return at(lines, std::size_t((row.f - 1) + kFacades * (k - 1) + kFacades * kKinds * (row.r - 1)));
}
std::size_t optionLine(const DescribedLines& lines, Row row, int32_t k) {
    return tableLine(lines.windowOptions, row, k);
}
std::size_t codeLine(const DescribedLines& lines, Row row) {
    return at(lines.windowCodes, std::size_t((row.f - 1) + kFacades * (row.r - 1)));
}

// The first line that gives an element of the row, or 0.
std::size_t firstLineOf(const DescribedLines& lines, Row row) {
    std::size_t first = codeLine(lines, row);
    for (int32_t k = 1; k <= kKinds; ++k) {
        for (const std::size_t line : {optionLine(lines, row, k), tableLine(lines.windowReals, row, k)}) {
            if (line != 0 && (first == 0 || line < first)) first = line;
        }
    }
    return first;
}

std::string rowIndex(Row row) { return std::to_string(row.f) + "," + std::to_string(row.r); }
std::string option(Row row, int32_t k) {
    return "WinOpt(" + std::to_string(row.f) + "," + std::to_string(k) + "," + std::to_string(row.r) +
           ") = " + std::to_string(QEM001.WinOpt(row.f, k, row.r).get());
}
std::string_view codeOf(Row row) { return QEM002.WinCod(row.f, row.r).view().substr(0, kCodeLength); }
std::string code(Row row) { return "WinCod(" + rowIndex(row) + ") = \"" + std::string(codeOf(row)) + "\""; }

// The code Window Details works out for the row as its frame or glazing is
// chosen: made of them when both are chosen, else the row's own. The
// operation takes its arguments in the model's argument slots.
std::string codeTheDialogMakes(Row row) {
    Qem001Record& m = QEM001;
    m.QemOpt(42) = m.WinOpt(row.f, kFrame, row.r);
    m.QemOpt(43) = m.WinOpt(row.f, kGlazing, row.r);
    QEM002.QemCod(6).assign(codeOf(row));
    int32_t status = kWindowRowCodeOp;
    operation(kWindowRowCodeOp, status);
    return std::string(QEM002.QemCod(6).view().substr(0, kCodeLength));
}

// The glazing digits and the frame digit agree; the window type may differ.
bool sameGlazingAndFrame(std::string_view given, std::string_view made) {
    for (std::size_t d = 0; d < kCodeLength; ++d) {
        if (d != kWindowTypeDigit && given[d] != made[d]) return false;
    }
    return true;
}

std::string matchRow(const DescribedLines& lines, Row row) {
    const Qem001Record& m = QEM001;
    // A row of no windows, or of no size, places none.
    if (m.WinOpt(row.f, kCount, row.r) < 1 || m.WinRel(row.f, 1, row.r) <= 0.0f || m.WinRel(row.f, 2, row.r) <= 0.0f) {
        return {};
    }
    const int32_t frame = m.WinOpt(row.f, kFrame, row.r), glazing = m.WinOpt(row.f, kGlazing, row.r);
    const std::size_t frameLine = optionLine(lines, row, kFrame), glazingLine = optionLine(lines, row, kGlazing),
                      givenCodeLine = codeLine(lines, row);
    const bool codeGiven = !holdsNoCode(codeOf(row));
    if (frame == kCodeEntry) {
        if (codeGiven) return {};
        return linesNamed({frameLine, givenCodeLine, firstLineOf(lines, row)}) + ": " + option(row, kFrame) +
               " is the code entry of the window row, which needs a code in WinCod(" + rowIndex(row) + ")";
    }
    const bool chosen = frame > kCodeEntry && glazing >= kFirstGlazing;
    if (!chosen) {
        if (codeGiven) return {};
        return linesNamed({frameLine, glazingLine, givenCodeLine, firstLineOf(lines, row)}) + ": the window row's " +
               option(row, kFrame) + " and " + option(row, kGlazing) + " make no code, and it gives none in WinCod(" +
               rowIndex(row) + ")";
    }
    const std::string made = codeTheDialogMakes(row);
    if (!codeGiven) {
        QEM002.WinCod(row.f, row.r).assign(made);
        return {};
    }
    if (sameGlazingAndFrame(codeOf(row), made)) return {};
    return linesNamed({frameLine, glazingLine, givenCodeLine}) + ": the glazing and frame digits of " + code(row) +
           " are not those " + option(row, kFrame) + " and " + option(row, kGlazing) + " make, \"" + made + "\"";
}

// The door rows of Door Details: types QemOpt(89..91), counts
// QemOpt(92..94), heights and widths QemRel(74..79) in pairs.
constexpr int32_t kDoorsMark = 2;  // QemOptFlg(2): the door details are the user's
constexpr int32_t kDoorsType = 41, kFirstRowType = 89, kLastRowOption = 94;
constexpr int32_t kFirstRowHeight = 74, kFirstRowWidth = 75, kLastRowSize = 79;
constexpr int32_t kFirstRowCount = 92;

// The first line that gives an element of the door rows, or 0.
std::size_t firstDoorRowLine(const DescribedLines& lines) {
    std::size_t first = 0;
    const auto take = [&first](std::size_t line) {
        if (line != 0 && (first == 0 || line < first)) first = line;
    };
    for (int32_t n = kFirstRowType; n <= kLastRowOption; ++n) take(at(lines.options, std::size_t(n - 1)));
    for (int32_t n = kFirstRowHeight; n <= kLastRowSize; ++n) take(at(lines.reals, std::size_t(n - 1)));
    return first;
}

// Door Details opens on the house's default doors in the first row until
// the details are customised: the first row's elements the description
// leaves out are those of the default doors, whether or not it gives the
// mark of customised details.
void showFirstRowAsTheDialogOpens(const DescribedLines& lines) {
    Qem001Record& m = QEM001;
    const I4 type = m.QemOpt(kFirstRowType), count = m.QemOpt(kFirstRowCount), mark = m.QemOptFlg(kDoorsMark);
    const R4 height = m.QemRel(kFirstRowHeight), width = m.QemRel(kFirstRowWidth);
    m.QemOptFlg(kDoorsMark) = 0;
    doorDefaults();
    m.QemOptFlg(kDoorsMark) = mark;
    if (at(lines.options, std::size_t(kFirstRowType - 1)) != 0) m.QemOpt(kFirstRowType) = type;
    if (at(lines.options, std::size_t(kFirstRowCount - 1)) != 0) m.QemOpt(kFirstRowCount) = count;
    if (at(lines.reals, std::size_t(kFirstRowHeight - 1)) != 0) m.QemRel(kFirstRowHeight) = height;
    if (at(lines.reals, std::size_t(kFirstRowWidth - 1)) != 0) m.QemRel(kFirstRowWidth) = width;
}

}  // namespace

std::string matchWindowTable(const DescribedLines& lines) {
    std::vector<Row> given;
    for (int32_t r = 1; r <= kRows; ++r) {
        for (int32_t f = 1; f <= kFacades; ++f) {
            if (firstLineOf(lines, {f, r}) != 0) given.push_back({f, r});
        }
    }
    if (given.empty()) return {};
    if (QEM001.QemOptFlg(kTableMark) == 0) {
        const std::size_t markLine = at(lines.optionFlags, kTableMark - 1);
        if (markLine != 0) {
            return linesNamed({markLine, firstLineOf(lines, given.front())}) +
                   ": QemOptFlg(1) = 0 leaves the window table to the windows the house is given, not to the rows "
                   "given";
        }
        // As Window Details' OK marks a table whose rows the user changed.
        QEM001.QemOptFlg(kTableMark) = 1;
    }
    for (const Row row : given) {
        if (std::string why = matchRow(lines, row); !why.empty()) return why;
    }
    return {};
}

std::string matchDoorRows(const DescribedLines& lines) {
    Qem001Record& m = QEM001;
    const std::size_t firstRowLine = firstDoorRowLine(lines);
    const std::size_t markLine = at(lines.optionFlags, std::size_t(kDoorsMark - 1));
    if (firstRowLine == 0) return {};
    showFirstRowAsTheDialogOpens(lines);
    if (markLine != 0 && m.QemOptFlg(kDoorsMark) != 0) return {};
    int32_t ignored = 0;
    check(CHK_DOORS, ignored);
    if (m.QemOptFlg(kDoorsMark) != 0) {
        if (markLine == 0) return {};
        return linesNamed({markLine, firstRowLine}) +
               ": QemOptFlg(2) = 0 leaves the doors to the house's default doors, not to the door rows given";
    }
    const std::size_t rowTypeLine = at(lines.options, std::size_t(kFirstRowType - 1));
    if (rowTypeLine == 0) return {};
    const std::size_t typeLine = at(lines.options, std::size_t(kDoorsType - 1));
    if (typeLine == 0) {
        m.QemOpt(kDoorsType) = m.QemOpt(kFirstRowType);
        return {};
    }
    if (m.QemOpt(kDoorsType) == m.QemOpt(kFirstRowType)) return {};
    return linesNamed({rowTypeLine, typeLine}) + ": the first door row's type QemOpt(89) = " +
           std::to_string(m.QemOpt(kFirstRowType).get()) + " is not the doors' type QemOpt(41) = " +
           std::to_string(m.QemOpt(kDoorsType).get()) + ", which it is while the door details are not customised "
           "(QemOptFlg(2))";
}

}  // namespace ovt::qem

/*
 * Turns the selected variables into a sequence of writer calls. TSrow makes one RowValues for the
 * row and passes each selected number to writeVariable, which starts it, tries the rule groups in
 * turn and finishes it. A rule either fills a slot and leaves the write to finish, or writes
 * several values itself, which clears the pending write. valueCount runs the same path with a
 * writer that counts, so headers and rows follow the same rules.
 */
#include "core/cases/export_row.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/cases/export_formats.h"
#include "core/records/case_list.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt {
namespace {

constexpr std::string_view kUndefined = " Undefined";
constexpr int32_t kFormatSets = 8;
constexpr int32_t kSetPlaces = 16;

int32_t kindOf(int32_t format) {
    return format >= 1 && format <= Pfile1Record::kFormats ? int32_t(PFILE1.FmtTyp(format)) : 0;
}

// Stricter than kindOf: the number must also be among the NumFmp formats in use.
bool knownFormat(int32_t format) { return format >= 1 && format <= std::min(PFILE1.NumFmp.get(), Pfile1Record::kFormats); }

}  // namespace

RowValues::RowValues(OvtValueWriter writer, std::size_t textWidth) : writer_(writer), textWidth_(textWidth) {
    text(kUndefined);
}

void RowValues::text(std::string_view value) {
    // Blanking first keeps the tail of a longer earlier text out of a shorter one.
    text_.fill(' ');
    const std::size_t n = std::min({value.size(), textWidth_, text_.size()});
    std::copy_n(value.data(), n, text_.data());
}

void RowValues::begin(int32_t v) {
    // The number is kept here for the format sets and in PFILE1 for code outside the row.
    variable_ = v;
    PFILE1.CurVar = v;
    format_ = v >= 1 && v <= Pfile1Record::kVariables ? int32_t(PFILE1.VarFmt(v)) : kNameFormat;
    pending_ = true;
}

void RowValues::ownName(int32_t v) {
    text(v >= 1 && v <= Pfile1Record::kVariables ? PFILE1.VarNam(v).view() : std::string_view());
    format_ = kNameFormat;
}

void RowValues::finish() {
    // Without this test a rule that wrote its own values would have its last one written twice.
    if (pending_) emit(format_);
}

// The format of place p of the variable's format set; a set or an entry
// that names no format is reported and the variable's own format serves.
void RowValues::writeRealInPlace(float value, int32_t place) {
    const int32_t set = PFILE1.VarSub(variable_);
    int32_t format = 0;
    if (set >= 1 && set <= kFormatSets && place >= 1 && place <= kSetPlaces) format = PFILE1.SubFmt(set, place);
    if (!knownFormat(format)) {
        ROUTSTR(composeLine("(a,3i6)", {" Export format set of variable, set, place:", variable_, set, place}));
        format = format_;
    }
    real(value);
    emit(format);
}

void RowValues::emit(int32_t format) {
    int32_t kind = kindOf(format);
    // The writer gets the addresses of the row's own slots, so a change it makes there carries
    // over to later values; kind and format are copies.
    writer_(&kind, text_.data(), &real_, &integer_, &format);
    pending_ = false;
}

namespace {

// Variable v's values, through the row's writer.
void writeVariable(RowValues& row, int32_t v, const OtherCase& other, std::string_view text,
                   std::string_view windowCode) {
    row.begin(v);
    // The first group that returns true ends the search.
    const bool listed = v >= 1 && v <= kCatalogueSize &&
                        (houseInputValue(row, v) || resultValue(row, v) || descriptionValue(row, v) ||
                         otherCaseValue(row, v, other, text, windowCode));
    if (!listed) row.ownName(v);
    row.finish();
}

int32_t countedValues = 0;
void countValue(int32_t*, char*, float*, int32_t*, int32_t*) { ++countedValues; }

}  // namespace

void TSrow(OvtValueWriter writer, const OtherCase& other, std::string_view text, std::string_view windowCode) {
    RowValues row(writer, kRowTextSlot);
    const int32_t selected = std::clamp<int32_t>(PFILE1.NumSel, 0, Pfile1Record::kVariables);
    for (int32_t i = 1; i <= selected; ++i) writeVariable(row, PFILE1.SelVar(i), other, text, windowCode);
}

int32_t valueCount(int32_t v) {
    const std::array<int32_t, kOtherCaseIntegers> iExtra{};
    const std::array<float, kOtherCaseReals> rExtra{};
    const std::string blanks(kRowTextSlot, ' ');
    RowValues row(&countValue, kRowTextSlot);
    // The counter is shared by the whole file, so it must start from zero here, and two counts
    // must not run at once.
    countedValues = 0;
    writeVariable(row, v, OtherCase{iExtra.data(), rExtra.data()}, blanks, std::string_view(blanks).substr(0, 6));
    return countedValues;
}

}  // namespace ovt

void TSrow(OvtValueWriter w, int32_t* iExtra, float* rExtra, char* text512, char* code6) {
    // No terminator is looked for: the caller's buffers must hold 512 and 6 characters.
    ovt::TSrow(w, ovt::OtherCase{iExtra, rExtra}, std::string_view(text512, ovt::kRowTextSlot), std::string_view(code6, 6));
}

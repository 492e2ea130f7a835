// The row builder of the exports: walks the selection of PFILE1 and hands
// each value of the selected variables of the house in memory, with its kind
// and format number, to the value writer the caller passes in. The catalogue
// of the 458 variables, their values and how many each writes, is the
// builder's; the writer turns the values into the characters of a row.
//
// The builder keeps one text, one integer and one real slot for the whole
// row, set once to " Undefined", -1 and -1.0. A variable's rule fills the
// slot of its value; the writer reads the slot that its format's kind
// selects, so a variable whose format is of another kind than its rule
// writes what that slot last held.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/export.h"

// The value writer: kind 1 text, 2 real, 3 integer; the 512-character text
// slot, the real and integer slots and the format number of the value.
typedef void (*OvtValueWriter)(int32_t* kind, char* text, float* real, int32_t* integer, int32_t* format);

namespace ovt {

inline constexpr int32_t kCatalogueSize = 458;
inline constexpr std::size_t kRowTextSlot = 512;
inline constexpr int32_t kNameFormat = 8;  // the format of a variable that writes its own name

// The value of the ventilation results the calculation does not keep
// (HRVV05 to HRVV12) and of CALQ50 and SUMQ67, which have no place in the
// records: 0, as the comparison shows them.
inline constexpr float kUnkeptResult = 0.0f;

// The values of the other case of a base and upgrade pair, as the caller
// worked them out: iExtra(1..23), rExtra(1..75).
inline constexpr std::size_t kOtherCaseIntegers = 23, kOtherCaseReals = 75;
struct OtherCase {
    const int32_t* iExtra;
    const float* rExtra;
    int32_t i(int k) const { return iExtra[k - 1]; }
    float r(int k) const { return rExtra[k - 1]; }
};

// The value slots of one row and the writer they go to.
class RowValues {
public:
    RowValues(OvtValueWriter writer, std::size_t textWidth);

    // Fill a slot; a text is cut at the row's text width.
    void text(std::string_view value);
    void real(float value) { real_ = value; }
    void integer(int32_t value) { integer_ = value; }

    // Starts variable v: its own format and kind, one writer call pending.
    void begin(int32_t v);
    // A variable that writes its name: the name as text, with format 8.
    void ownName(int32_t v);
    // Writes the pending value, when the variable did not write its own.
    void finish();

    // Multi-value rules: fill the slot and write it at once, with the
    // variable's own format or with the format of place p of its format set.
    void writeReal(float value) { real(value); emit(format_); }
    void writeInteger(int32_t value) { integer(value); emit(format_); }
    void writeText(std::string_view value) { text(value); emit(format_); }
    void writeRealInPlace(float value, int32_t place);

private:
    void emit(int32_t format);

    OvtValueWriter writer_;
    std::size_t textWidth_;
    std::array<char, kRowTextSlot> text_;
    int32_t integer_ = -1;
    float real_ = -1.0f;
    int32_t variable_ = 0;
    int32_t format_ = 0;
    bool pending_ = false;
};

// TSrow: one row of the current selection, the other case's values in
// `other`, `text` (512 characters) for variable 418 and `windowCode` (6)
// for variable 455.
void TSrow(OvtValueWriter writer, const OtherCase& other, std::string_view text, std::string_view windowCode);

// How many values variable v adds to a row (its name alone for a number the
// catalogue does not list): what a header names.
int32_t valueCount(int32_t v);

// The value rule of variable v of the catalogue, filling slots of `row` or
// writing several values itself; false for a number the catalogue does not
// list. The rules are grouped by what the variables describe.
bool houseInputValue(RowValues& row, int32_t v);
bool resultValue(RowValues& row, int32_t v);
bool descriptionValue(RowValues& row, int32_t v);
bool otherCaseValue(RowValues& row, int32_t v, const OtherCase& other, std::string_view text,
                     std::string_view windowCode);

}  // namespace ovt

OVT_API void TSrow(OvtValueWriter w, int32_t* iExtra, float* rExtra, char* text512, char* code6);

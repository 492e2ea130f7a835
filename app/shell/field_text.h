// Values and texts moved between the core's records and the controls:
// numbers formatted by field kind, and copies between strings and the
// records' fixed-width, blank-padded text fields (no terminator; the caller
// gives the width).
#pragma once

#include <QString>
#include <QWidget>

#include <string>

namespace ovt::shell {

// The value right-aligned in at least 8 characters, with the decimals of
// its kind (kinds 1 to 3 also by the quick-entry model's units); the whole
// text, however long.
std::string FormatFieldValue(float value, int kind);
// The same without its leading blanks: the value as a field shows it.
QString FieldValueText(float value, int kind);
// The decimals FormatFieldValue gives a kind in the model's units now.
int FieldKindDecimals(int kind);

// Sets the window's text to the value with 0 to 5 decimals, without leading blanks.
void SetFieldText(float value, QWidget* window, int decimals);

// An OK box with the text, a blank and the number.
void MessageWithNumber(int number, const QString& text);

// The field's characters up to a terminator or the width, trailing blanks
// removed; nothing happens for a missing field or a negative width.
void FieldToString(const char* field, int width, std::string& text);
// Blanks the field and copies in what of the text fits; answers the field,
// or nullptr (nothing done) for a missing field or a negative width.
char* StringToField(const std::string& text, char* field, int width);

}  // namespace ovt::shell

// The dialogs' data exchange and checks in the current language: the
// framework's exchange with its messages shifted by the language's string
// offset (61712 in English, 63712 in French).
#pragma once

#include <string>

#include "platform/ui/data_exchange.h"

namespace ovt::shell {

void DDX_TextLang(ui::DataExchange& dx, int id, int& value);
void DDX_TextLang(ui::DataExchange& dx, int id, std::string& value);
void DDX_TextLang(ui::DataExchange& dx, int id, float& value);
// A value shown rounded or in the edit's own unit; saving keeps the value
// as it is while the edit shows its number, so a value the user left alone
// keeps every digit it had.
void DDX_TextLang(ui::DataExchange& dx, int id, float& value, ui::RealForm form);
// A value shown as FormatFieldValue of `kind` gives it, without leading blanks.
void DDX_FieldValueLang(ui::DataExchange& dx, int id, float& value, int kind);

void DDV_MinMaxIntLang(ui::DataExchange& dx, int value, int minimum, int maximum);
void DDV_MinMaxFloatLang(ui::DataExchange& dx, float value, float minimum, float maximum);
// The range of the numbers the edit shows, of a value held in other units.
void DDV_MinMaxFloatLang(ui::DataExchange& dx, float value, ui::RealForm form, float minimum, float maximum);
void DDV_MaxCharsLang(ui::DataExchange& dx, const std::string& value, int limit);

}  // namespace ovt::shell

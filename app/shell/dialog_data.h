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
// A value shown as FormatFieldValue of `kind` gives it, without leading
// blanks. Saving keeps the value as it is while the edit still shows that
// text: the rounding of the display changes no value the user left alone.
void DDX_FieldValueLang(ui::DataExchange& dx, int id, float& value, int kind);

void DDV_MinMaxIntLang(ui::DataExchange& dx, int value, int minimum, int maximum);
void DDV_MinMaxFloatLang(ui::DataExchange& dx, float value, float minimum, float maximum);
void DDV_MaxCharsLang(ui::DataExchange& dx, const std::string& value, int limit);

}  // namespace ovt::shell

/*
 * Forwards the dialogs' exchange and range or length checks to the framework, adding the current
 * language's string offset. The offset is asked for on each call, so a language change counts from
 * the next exchange on.
 */
#include "app/shell/dialog_data.h"

#include "app/shell/field_text.h"
#include "platform/ui/language.h"

namespace ovt::shell {

void DDX_TextLang(ui::DataExchange& dx, int id, int& value) {
    ui::exchangeText(dx, id, value, ui::languageStringOffset());
}
// Unlike the number overloads, this one passes no offset.
void DDX_TextLang(ui::DataExchange& dx, int id, std::string& value) { ui::exchangeText(dx, id, value); }
void DDX_TextLang(ui::DataExchange& dx, int id, float& value) {
    ui::exchangeText(dx, id, value, ui::languageStringOffset());
}

void DDX_TextLang(ui::DataExchange& dx, int id, float& value, ui::RealForm form) {
    ui::exchangeText(dx, id, value, form, ui::languageStringOffset());
}

void DDX_FieldValueLang(ui::DataExchange& dx, int id, float& value, int kind) {
    // The kind decides only the number of decimals; the RealForm overload above does the exchange.
    DDX_TextLang(dx, id, value, ui::RealForm{.decimals = FieldKindDecimals(kind)});
}

void DDV_MinMaxIntLang(ui::DataExchange& dx, int value, int minimum, int maximum) {
    ui::validateRange(dx, value, minimum, maximum, ui::languageStringOffset());
}
void DDV_MinMaxFloatLang(ui::DataExchange& dx, float value, float minimum, float maximum) {
    ui::validateRange(dx, value, minimum, maximum, ui::languageStringOffset());
}
void DDV_MinMaxFloatLang(ui::DataExchange& dx, float value, ui::RealForm form, float minimum, float maximum) {
    // The form has to be the one the edit was exchanged with, or the limits would be compared with
    // a number other than the one shown.
    ui::validateRange(dx, value, form, minimum, maximum, ui::languageStringOffset());
}
void DDV_MaxCharsLang(ui::DataExchange& dx, const std::string& value, int limit) {
    ui::validateLength(dx, value, limit, ui::languageStringOffset());
}

}  // namespace ovt::shell

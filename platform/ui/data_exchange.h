// Data exchange between a dialog's controls and its members, both ways.
//
// Loading writes members into controls; saving reads controls into members
// and validates them. A real is read back from its edit when the user
// typed into it, whatever the text, or when the edit shows another number
// than its member's own text: a value shown rounded, cut to a whole number
// or in other units, and left alone, keeps every digit it had. A value
// that fails shows its message — string 61712 to 61716 plus the offset the
// caller gives — focuses its control and fails the exchange; every later
// step of that exchange is skipped.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>

namespace ovt::ui {

class Dialog;

inline constexpr int32_t kMessageNotWhole = 61712;
inline constexpr int32_t kMessageNotReal = 61713;
inline constexpr int32_t kMessageWholeRange = 61714;
inline constexpr int32_t kMessageRealRange = 61715;
inline constexpr int32_t kMessageTooLong = 61716;

// How an edit shows a real value: in the edit's own unit (`shownPerValue`
// of them to one of the value's, 1000 for millimetres of a value held in
// metres, and `valuePerShown` back, 0.001) with `decimals` fixed decimals,
// or, at -1, to the exchange's significant digits. Without `trailingZeros`
// the fixed decimals end at the last that is not 0, as a user types them.
struct RealForm {
    int decimals = -1;
    float shownPerValue = 1.0f;
    float valuePerShown = 1.0f;
    bool trailingZeros = true;
};
// The text an edit of that form shows for the value.
QString realText(float value, RealForm form);

class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saving) : dialog_(dialog), saving_(saving) {}

    Dialog& dialog() const { return dialog_; }
    bool saving() const { return saving_; }
    bool failed() const { return failed_; }

    // The control the next validations refer to.
    QWidget* use(int id);
    int lastControl() const { return lastControl_; }

    // Shows the message (string `message`, %1 and %2 replaced) with the box
    // style given, focuses the last control and fails the exchange.
    void fail(int32_t message, int32_t style, const QString& first = {}, const QString& second = {});

private:
    Dialog& dialog_;
    bool saving_;
    bool failed_ = false;
    int lastControl_ = 0;
};

// Edit texts.
void exchangeText(DataExchange& dx, int id, int& value, int32_t messageOffset = 0);
void exchangeText(DataExchange& dx, int id, long& value, int32_t messageOffset = 0);
void exchangeText(DataExchange& dx, int id, float& value, int32_t messageOffset = 0);
void exchangeText(DataExchange& dx, int id, double& value, int32_t messageOffset = 0);
void exchangeText(DataExchange& dx, int id, float& value, RealForm form, int32_t messageOffset = 0);
void exchangeText(DataExchange& dx, int id, std::string& value);
// A real shown as the whole number it holds, its fraction cut off (dollars
// stored with their cents): saving takes a whole number, and only one the
// user typed or the edit shows in place of the value's own.
void exchangeWholeText(DataExchange& dx, int id, double& value, int32_t messageOffset = 0);

// Check boxes (0 clear, 1 checked, 2 indeterminate) and the index of the
// checked radio button of the group starting at `firstId` (-1: none).
void exchangeCheck(DataExchange& dx, int id, int& value);
void exchangeRadio(DataExchange& dx, int firstId, int& index);

// Combo and list boxes: the selected index (-1: none) or text. Loading a
// text selects the first item it begins (an editable combo takes the text).
void exchangeComboIndex(DataExchange& dx, int id, int& index);
void exchangeComboString(DataExchange& dx, int id, std::string& value);
void exchangeListIndex(DataExchange& dx, int id, int& index);
void exchangeListString(DataExchange& dx, int id, std::string& value);

// Checks made on saving, of the control exchanged last.
void validateRange(DataExchange& dx, int value, int minimum, int maximum, int32_t messageOffset = 0);
void validateRange(DataExchange& dx, float value, float minimum, float maximum, int32_t messageOffset = 0);
// A range of the numbers the edit shows, for a value held in other units.
void validateRange(DataExchange& dx, float value, RealForm form, float minimum, float maximum,
                   int32_t messageOffset = 0);
// Also limits the edit exchanged last to `limit` characters.
void validateLength(DataExchange& dx, const std::string& value, int limit, int32_t messageOffset = 0);

}  // namespace ovt::ui

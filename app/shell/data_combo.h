// A combo box whose items carry codes: item texts and codes come from two
// strings of the string table, each a list split at ";".
#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace ovt::shell {

class CDataComboBox : public QComboBox {
public:
    explicit CDataComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}

    // Selects the (last) item of the code, else the item at defaultIndex.
    void FillFromStrings(int32_t itemsId, int32_t codesId, const QString& code, int defaultIndex);
    void FillFromStrings(int32_t itemsId, int32_t codesId, int code, int defaultIndex);

    // The selected item's code; "0" when none is selected or it has no code.
    QString GetSelectedCode() const;
    // The code's leading digits as a 16-bit whole number (0 without any).
    int16_t GetSelectedNumber() const;

private:
    QStringList codes_;
};

// The pieces of a ";"-separated list: every piece before a ";" and a
// non-empty piece after the last one.
QStringList splitCodeList(const QString& text);

}  // namespace ovt::shell

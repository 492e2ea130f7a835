/*
 * Fills a combo from one string of the string table and keeps the codes from another beside it,
 * matched by position. The selected index therefore leads straight to its code, and before any
 * filling the code is "0".
 */
#include "app/shell/data_combo.h"

#include "platform/ui/language.h"

namespace ovt::shell {

QStringList splitCodeList(const QString& text) {
    QStringList pieces = text.split(QLatin1Char(';'));
    // A split gives at least one piece, so back() is valid even for an empty text. "A;B;" loses
    // its empty last piece, while "A;;B" keeps the middle one.
    if (pieces.back().isEmpty()) pieces.removeLast();
    return pieces;
}

void CDataComboBox::FillFromStrings(int32_t itemsId, int32_t codesId, const QString& code, int defaultIndex) {
    clear();
    addItems(splitCodeList(ui::loadText(itemsId)));
    codes_ = splitCodeList(ui::loadText(codesId));
    const int found = static_cast<int>(codes_.lastIndexOf(code));
    // A code matched beyond the last item has nothing to select, so it falls back to the default
    // index too.
    setCurrentIndex(found >= 0 && found < count() ? found : defaultIndex);
}

void CDataComboBox::FillFromStrings(int32_t itemsId, int32_t codesId, int code, int defaultIndex) {
    FillFromStrings(itemsId, codesId, QString::number(code), defaultIndex);
}

QString CDataComboBox::GetSelectedCode() const {
    const int index = currentIndex();
    if (index < 0 || index >= codes_.size()) return QStringLiteral("0");
    return codes_[index];
}

int16_t CDataComboBox::GetSelectedNumber() const {
    const QString code = GetSelectedCode();
    int digits = 0;
    while (digits < code.size() && code[digits].isDigit() && code[digits].unicode() < 128) ++digits;
    // "12A" stops after two digits and gives 12; without a leading digit the text is empty and
    // toInt gives 0.
    return static_cast<int16_t>(code.left(digits).toInt());
}

}  // namespace ovt::shell

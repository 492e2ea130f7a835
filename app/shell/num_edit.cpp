/*
 * Filters keys one at a time against the present text and cursor, and fills up the decimals when
 * focus leaves. Text set by the program does not pass the filter.
 */
#include "app/shell/num_edit.h"

#include <QKeyEvent>

namespace ovt::shell {

bool CNumEdit::accepts(QChar typed) const {
    const QString current = text();
    const int point = current.indexOf(QLatin1Char('.'));
    if (typed.isDigit() && typed.unicode() < 128) {
        if (point < 0) return true;
        const int start = hasSelectedText() ? selectionStart() : cursorPosition();
        const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
        // Digits before the point are unlimited. After it, "12.50" with 2 decimals takes no more,
        // even when a selected decimal would be replaced.
        if (start <= point || end <= point) return true;
        return current.size() - point - 1 != decimals_;
    }
    if (typed == QLatin1Char('.')) return decimals_ != 0 && point < 0;
    return false;
}

QString CNumEdit::completed(const QString& text, int decimals) {
    QString result = text;
    if (!result.contains(QLatin1Char('.'))) result += QLatin1Char('.');
    // The point is added first, so an empty text becomes ".", then "0.", and with 2 decimals
    // "0.00".
    if (result.startsWith(QLatin1Char('.'))) result.prepend(QLatin1Char('0'));
    const int have = static_cast<int>(result.size() - result.indexOf(QLatin1Char('.')) - 1);
    if (have < decimals) result += QString(decimals - have, QLatin1Char('0'));
    return result;
}

void CNumEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && accepts(typed.front())) insert(typed);
    // Refused keys are accepted as events too, so they do not travel on to the parent widget.
    event->accept();
}

void CNumEdit::focusOutEvent(QFocusEvent* event) {
    // With 0 decimals completion is skipped, as it would turn "5" into "5.".
    if (!isReadOnly() && decimals_ != 0) setText(completed(text(), decimals_));
    QLineEdit::focusOutEvent(event);
}

}  // namespace ovt::shell

// An edit box for unsigned numbers with a set number of decimals: only
// digits, Backspace and (with decimals) one point can be typed; leaving the
// box completes the decimals ("12.5" with 2 decimals becomes "12.50").
#pragma once

#include <QLineEdit>

namespace ovt::shell {

class CNumEdit : public QLineEdit {
public:
    explicit CNumEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

    void SetDecimals(int decimals) { decimals_ = decimals; }
    int decimals() const { return decimals_; }

    // Whether a typed character is taken, given the text and selection now.
    bool accepts(QChar typed) const;
    // The text leaving the box gives: a point and zeros up to the decimals.
    // A text holding more decimals than set is left as it is.
    static QString completed(const QString& text, int decimals);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int decimals_ = 0;
};

}  // namespace ovt::shell

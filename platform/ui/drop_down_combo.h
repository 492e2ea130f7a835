// A drop-down combo box of a dialog template. The closed box keeps its
// template width, but its list drops as wide as its longest item, and
// while the box cuts the selected text, that whole text is its tooltip
// (French items are often longer than the box the English ones fit).
#pragma once

#include <QComboBox>

namespace ovt::ui {

class DropDownCombo : public QComboBox {
public:
    explicit DropDownCombo(QWidget* parent);

    void showPopup() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The tooltip: the selected text when the box cuts it, else none.
    void showCutTextAsToolTip();
};

}  // namespace ovt::ui

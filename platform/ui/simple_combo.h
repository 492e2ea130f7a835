// A simple combo box: its edit on top, one line high, and its list always
// shown below it, filling the rest of the control's place. The list shows
// the combo box's own items; picking one puts it in the edit. The list
// follows the combo box when it is shown, hidden, enabled or disabled.
#pragma once

#include <QComboBox>
#include <QRect>

class QListView;

namespace ovt::ui {

class SimpleCombo : public QComboBox {
public:
    explicit SimpleCombo(QWidget* parent);

    // The edit takes the top line of `place`, the list the rest.
    void place(const QRect& place);
    QListView* list() const { return list_; }

    void showPopup() override {}  // the list is always shown
    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;
    // Drawn as an edit, without a drop-down arrow.
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListView* list_;
};

}  // namespace ovt::ui

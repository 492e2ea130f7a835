// The spin control: up and down arrows beside a buddy edit. Each step moves
// the position within its range and writes it into the buddy as a number.
#pragma once

#include <QScrollBar>

namespace ovt::ui {

class SpinControl : public QScrollBar {
public:
    explicit SpinControl(QWidget* parent);
    void setBuddy(QWidget* buddy) { buddy_ = buddy; }
    QWidget* buddy() const { return buddy_; }

private:
    QWidget* buddy_ = nullptr;
};

}  // namespace ovt::ui

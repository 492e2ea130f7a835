// Shows a top-level window and makes it the active one. Offscreen a shown
// window becomes active by itself; a real X server without a window manager
// activates a window only when the program asks for it. Keys reach a
// window's shortcuts, and focus reaches its controls, only while it is active.
#pragma once

#include <QTest>
#include <QWidget>

namespace ovt::testing {

inline bool activate(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

}  // namespace ovt::testing

// The wait cursor around a core call that takes a while, put back however
// the call ends.
#pragma once

#include <QApplication>
#include <QCursor>

namespace ovt::lumiva {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace ovt::lumiva

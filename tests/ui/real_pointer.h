// The pointer of a real X server, moved and pressed through xdotool: its
// events reach the program as a user's do, through the window system and
// Qt's routing (mouse grabs included), where QTest's events go straight to
// the widget they name.
#pragma once

#include <QCursor>
#include <QGuiApplication>
#include <QPoint>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace ovt::testing {

class RealPointer {
public:
    // Why real pointer events cannot be sent here; empty when they can.
    static QString unavailable() {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            return QStringLiteral("needs an X server (QT_QPA_PLATFORM=xcb, e.g. under xvfb-run)");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            return QStringLiteral("needs xdotool (tools/install-deps.sh installs it)");
        return {};
    }

    // Each step waits for the X server, then lets the program handle it.
    // The pointer already there is not moved: xdotool's --sync would wait
    // for a move that never comes.
    bool moveTo(const QPoint& global) {
        if (QCursor::pos() == global) return true;
        return run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                    QString::number(global.y())});
    }
    bool press() { return run({QStringLiteral("mousedown"), QStringLiteral("1")}); }
    bool release() { return run({QStringLiteral("mouseup"), QStringLiteral("1")}); }

    // Presses at `from`, moves in two steps past the drag distance to `to`
    // and releases there (points in the widgets' own coordinates).
    bool drag(const QWidget* fromWidget, const QPoint& from, const QWidget* toWidget, const QPoint& to) {
        const QPoint start = fromWidget->mapToGlobal(from);
        const QPoint end = toWidget->mapToGlobal(to);
        return moveTo(start) && press() && moveTo(start + QPoint(20, 0)) && moveTo((start + end) / 2) &&
               moveTo(end) && release();
    }
    bool click(const QWidget* widget, const QPoint& at) {
        return moveTo(widget->mapToGlobal(at)) && press() && release();
    }
    bool click(const QWidget* widget) { return click(widget, widget->rect().center()); }

private:
    static bool run(const QStringList& arguments) {
        const bool done = QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
        QTest::qWait(50);
        return done;
    }
};

}  // namespace ovt::testing

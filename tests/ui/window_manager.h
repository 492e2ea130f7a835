// A real window manager (openbox) on the tests' X server for the life of
// the object: it frames, maps, maximises and iconifies windows as a desktop
// does, where a bare X server maps what it is asked to. Started only under
// an X server where none runs yet, and ended with the object.
#pragma once

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace ovt::testing {

class WindowManager {
public:
    WindowManager() {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            why_ = QStringLiteral("needs an X server (QT_QPA_PLATFORM=xcb, e.g. under xvfb-run)");
            return;
        }
        if (running()) return;
        for (const char* tool : {"openbox", "xprop"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                why_ = QStringLiteral("needs openbox and xprop (tools/install-deps.sh installs them)");
                return;
            }
        openbox_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        const QDeadlineTimer deadline(5000);
        while (!running() && !deadline.hasExpired()) QTest::qWait(50);
        if (!running()) why_ = QStringLiteral("openbox did not start");
        QTest::qWait(500);  // it names its window before it manages others
    }
    ~WindowManager() {
        if (openbox_.state() == QProcess::NotRunning) return;
        openbox_.terminate();
        openbox_.waitForFinished(5000);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Why no window manager runs; empty when one does.
    QString unavailable() const { return why_; }

    // The state the window manager keeps of a window of its own: "Normal",
    // "Iconic", or empty for a window it never managed (never mapped).
    static QString state(const QWidget& window) {
        const QString text = xprop({QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("WM_STATE")});
        const qsizetype at = text.indexOf(QStringLiteral("window state: "));
        return at < 0 ? QString() : text.mid(at + 14).section(QLatin1Char('\n'), 0, 0).trimmed();
    }

private:
    // A window manager names a window of its own on the root window, which
    // goes with it (the name may outlive it for a while).
    static bool running() {
        const QString check = QStringLiteral("_NET_SUPPORTING_WM_CHECK");
        const QString named = xprop({QStringLiteral("-root"), check});
        const qsizetype at = named.indexOf(QStringLiteral("window id # "));
        if (at < 0) return false;
        const QString id = named.mid(at + 12).section(QLatin1Char('\n'), 0, 0).trimmed();
        return xprop({QStringLiteral("-id"), id, check}).contains(QStringLiteral("window id"));
    }
    static QString xprop(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral("xprop"), arguments);
        process.waitForFinished(5000);
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    QProcess openbox_;
    QString why_;
};

}  // namespace ovt::testing

// Pictures of what the tests show, for a person to look at: when
// OVT_UI_SCREENSHOTS names a folder, a window's picture is saved there as
// NAME.png; otherwise nothing happens. A relative folder is taken from the
// folder the test program was started in, since many tests make a temporary
// program folder current (and delete it) before they take their pictures.
#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

namespace ovt::testing {

// Read once, as the program starts, before any test changes folder.
inline const QString startFolder = QDir::currentPath();

// The folder the pictures go to, absolute; empty when none is asked for.
inline QString screenshotFolder() {
    const QString folder = qEnvironmentVariable("OVT_UI_SCREENSHOTS");
    if (folder.isEmpty()) return {};
    return QDir(startFolder).absoluteFilePath(folder);
}

inline void saveScreenshot(QWidget* window, const QString& name) {
    const QString folder = screenshotFolder();
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace ovt::testing

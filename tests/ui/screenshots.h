// Pictures of what the tests show, for a person to look at: when
// OVT_UI_SCREENSHOTS names a folder, a window's picture is saved there as
// NAME.png; otherwise nothing happens.
#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

namespace ovt::testing {

inline void saveScreenshot(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("OVT_UI_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace ovt::testing

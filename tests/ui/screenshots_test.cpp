// The tests' pictures land where the person who asked for them looks: a
// relative OVT_UI_SCREENSHOTS folder lies under the folder the test program
// was started in, even when a test has made another folder current.
#include "screenshots.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QUuid>

namespace ovt::testing {
namespace {

TEST(Screenshots, RelativeFolderLiesUnderTheFolderTheTestsStartedIn) {
    const QByteArray asked = qgetenv("OVT_UI_SCREENSHOTS");
    const QString relative = QStringLiteral("shots-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString started = QDir::currentPath();
    QTemporaryDir programFolder;
    ASSERT_TRUE(programFolder.isValid());

    qputenv("OVT_UI_SCREENSHOTS", relative.toUtf8());
    ASSERT_TRUE(QDir::setCurrent(programFolder.path()));
    QLabel window(QStringLiteral("A window"));
    window.resize(120, 40);
    saveScreenshot(&window, QStringLiteral("window"));
    QDir::setCurrent(started);
    if (asked.isNull()) qunsetenv("OVT_UI_SCREENSHOTS");
    else qputenv("OVT_UI_SCREENSHOTS", asked);

    QDir shots(QDir(started).filePath(relative));
    EXPECT_TRUE(QFileInfo::exists(shots.filePath(QStringLiteral("window.png"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(programFolder.path()).filePath(relative)));
    shots.removeRecursively();
}

}  // namespace
}  // namespace ovt::testing

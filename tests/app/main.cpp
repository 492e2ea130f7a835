// The shell helpers' tests run inside a real application and event loop
// (headless: QT_QPA_PLATFORM=offscreen), with the program's resources and
// the tests' own module.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/resources/resource_modules.h"
#include "platform/ui/program_resources.h"
#include "ui_test_resources.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumiva"));
    ovt::ui::addProgramResources();
    ovt::testing::addTestResources();
    return RUN_ALL_TESTS();
}

// Lumiva's tests run inside a real application and event loop (headless:
// QT_QPA_PLATFORM=offscreen), with the framework's and Lumiva's resources.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/lumiva/lumiva_resources.h"
#include "platform/ui/program_resources.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumiva"));
    ovt::ui::addProgramResources();
    ovt::lumiva::addLumivaResources();
    return RUN_ALL_TESTS();
}

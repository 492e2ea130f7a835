// Tabulo's tests run inside a real application and event loop (headless:
// QT_QPA_PLATFORM=offscreen), with the program's English resources built in
// as the program has them.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/resources/resource_modules.h"
#include "platform/ui/program_resources.h"
#include "tabulo_fixture.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabulo"));
    ovt::testing::addTabuloResources();
    return RUN_ALL_TESTS();
}

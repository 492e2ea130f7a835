// tabulo [ARG] [--batch] [--answer yes|no|cancel] [--pdf FILE [--label]]: the report program.
#include <QApplication>

#include <cstdio>

#include "platform/resources/resource_modules.h"
#include "platform/ui/program_resources.h"
#include "platform/ui/qt_message_boxes.h"
#include "reports/batch_message_boxes.h"
#include "reports/messages.h"
#include "reports/tabulo_app.h"

extern "C" const unsigned char* tabuloResourceModule(unsigned long* size);

// The command line is parsed before Qt starts, because its batch flag decides the display
// platform. The exit code is 2 for a bad command line, 1 for damaged resources, and otherwise what
// initInstance returns.
int main(int argc, char** argv) {
    using namespace ovt;
    std::string error;
    const std::optional<tabulo::CommandLine> line =
        tabulo::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "tabulo: %s\n%s\n", error.c_str(), tabulo::kUsage);
        return 2;
    }
    // A batch run shows no window, and needs no display.
    if (line->batch && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads QT_QPA_PLATFORM while this object is constructed, so the variable has to be set
    // before it.
    QApplication application(argc, argv);
    QApplication::setApplicationName(tabulo::kApplicationName);
    unsigned long size = 0;
    const unsigned char* bytes = tabuloResourceModule(&size);
    // The program resources are added only if the built-in module was accepted.
    if (!resources::addBuiltInModule(std::span<const uint8_t>(bytes, size)) || !ui::addProgramResources()) {
        std::fprintf(stderr, "tabulo: the program's resources are damaged\n");
        return 1;
    }
    // One of the two box hooks is installed before the application object exists, so its messages
    // have somewhere to go.
    if (line->batch) tabulo::installBatchMessageBoxes(line->answer);
    else ui::installQtMessageBoxes();
    tabulo::CTabuloApp app(*line, QCoreApplication::applicationDirPath().toStdString());
    return app.initInstance();
}

// Lumiva, the interactive program: Lumiva [HOUSE-FILE]. Its folder is the
// program folder: the core library, the data files (Dat), the house files
// (USER) and Lumiva.INI lie there. SIGTERM, SIGINT and SIGHUP end it as an
// end of session.
#include <QApplication>

#include <filesystem>

#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/lumiva_resources.h"
#include "core/include/ovtcore.h"
#include "platform/message_box.h"
#include "platform/ui/program_resources.h"
#include "platform/ui/qt_message_boxes.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumiva"));
    ovt::ui::addProgramResources();
    ovt::lumiva::addLumivaResources();
    // Without a screen nobody sees a box: its message goes to standard error
    // and nothing waits for an answer.
    const ovt::platform::MessageBoxHook boxes =
        ovt::ui::runsWithoutScreen() ? ovt::ui::showMessageWithoutScreen : ovt::ui::showQtMessageBox;
    ovt::platform::setMessageBoxHook(boxes, nullptr);
    OvtSetMessageBoxHook(boxes, nullptr);
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) program = std::filesystem::absolute(argv[0]);
    ovt::lumiva::COVTWINApp app(program, QApplication::arguments().mid(1));
    return app.run();
}

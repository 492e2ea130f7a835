// A windowed program for the end-of-session test: it opens a modified
// document and a modal box and reports on standard output what happens
// when a signal ends the session. With "--during-start" the signal comes
// while the program is still starting.
#include <signal.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "platform/message_box.h"
#include "platform/ui/application.h"
#include "platform/ui/child_frame.h"
#include "platform/ui/main_frame.h"
#include "platform/ui/program_resources.h"
#include "platform/ui/qt_message_boxes.h"
#include "platform/ui/text_view.h"

namespace {

// Flushes each line, since output to a pipe is held in a buffer and would be lost if the process
// ended abruptly.
void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

class ProbeApplication : public ovt::ui::Application {
public:
    explicit ProbeApplication(bool signalDuringStart) : signalDuringStart_(signalDuringStart) {}

    bool onStart() override {
        frame_ = new ovt::ui::MainFrame(*this);
        frame_->show();
        addDocTemplate(std::make_unique<ovt::ui::DocTemplate>(
            0, [] { return std::make_unique<ovt::ui::Document>(); },
            [](ovt::ui::ChildFrame& f, ovt::ui::Document& d) { f.setView(new ovt::ui::TextView(d)); }));
        ovt::ui::DocTemplate& t = *docTemplates().front();
        // An empty path opens a new document. Marking it modified means the session ends with
        // unsaved work.
        t.openDocument({})->setModified();
        if (signalDuringStart_) {
            ::raise(SIGTERM);
            // raise returns only after a handler has run, so work that the handler queued gets its
            // turn here, while onStart is still running.
            QApplication::processEvents();
            say("started");
            return true;
        }
        // Runs once the event loop turns, after onStart has returned. The first box blocks until
        // it is answered; the second then shows what becomes of a box asked for after that.
        QTimer::singleShot(0, [] {
            say("box shown");
            const int answer = ovt::platform::showMessageBox("Probe", "Go on?", ovt::platform::kButtonsYesNoCancel, 0);
            std::printf("answer %d\n", answer);
            const int later = ovt::platform::showMessageBox("Probe", "Again?", ovt::platform::kButtonsYesNo, 0);
            std::printf("later %d\n", later);
            std::fflush(stdout);
        });
        return true;
    }

    // The state is printed before the frame is deleted, because the line reads the frame's
    // visibility.
    int onExit() override {
        std::printf("exit ran, documents %zu, frame %s\n", documents().size(), mainFrame() && mainFrame()->isVisible() ? "open" : "closed");
        std::fflush(stdout);
        delete frame_;
        return 0;
    }

    void onMainFrameClosing() override {
        // Printed before the base class acts, so this line comes ahead of whatever the closing
        // itself reports.
        say("main frame closing");
        Application::onMainFrameClosing();
    }

private:
    bool signalDuringStart_;
    ovt::ui::MainFrame* frame_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication is constructed, which picks its platform plugin then. A value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    ovt::ui::addProgramResources();
    // The hook is in place before run, so the probe's boxes are Qt windows.
    ovt::ui::installQtMessageBoxes();
    ProbeApplication app(argc > 1 && std::strcmp(argv[1], "--during-start") == 0);
    return app.run();
}

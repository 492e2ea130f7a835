#include "platform/ui/session_end.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>

namespace ovt::ui {
namespace {

int signalPipe[2] = {-1, -1};
bool ending = false;

std::function<void()>& endAction() {
    static std::function<void()> action;
    return action;
}

void onSignal(int) {
    const char byte = 1;
    // Nothing more can be done in a handler when the pipe is full: one byte is enough.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// Ends every modal dialog and box, innermost first.
void cancelModals() {
    while (QWidget* modal = QApplication::activeModalWidget()) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (dialog == nullptr || !dialog->isVisible()) break;
        dialog->reject();
        if (dialog->isVisible()) dialog->done(QDialog::Rejected);
    }
}

}  // namespace

void installSessionEnd(std::function<void()> end) {
    endAction() = std::move(end);
    if (signalPipe[0] != -1) return;
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        endSession();
    });
    struct sigaction action{};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}

bool sessionEnding() { return ending; }

void endSession() {
    if (ending) return;
    ending = true;
    cancelModals();
    // The program's end runs once the nested loops of the cancelled dialogs have returned.
    QTimer::singleShot(0, qApp, [] {
        cancelModals();
        if (endAction()) endAction()();
    });
}

}  // namespace ovt::ui

/*
 * Asks the main-selector question in a modal dialog, turns the button that closed it into the
 * answer code, and counts every call.
 */
#include "app/shell/selector_alert.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>

namespace ovt::shell {

bool CSelectorAlertDlg::onInitDialog() {
    if (auto* icon = controlAs<QLabel>(kIdAlertIcon))
        icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    // Ends the dialog with the button's own id, which AskMainSelectorChange maps to 2.
    on(ui::ControlEvent::Click, kIdGeometry, [this] { endDialog(kIdGeometry); });
    return true;
}

namespace {
int questionsAsked = 0;
}  // namespace

int MainSelectorQuestionsAsked() { return questionsAsked; }

int32_t AskMainSelectorChange(int32_t* answer) {
    // Counted before the dialog runs, so one that cannot be made counts too.
    ++questionsAsked;
    *answer = 0;
    CSelectorAlertDlg dialog;
    switch (dialog.runModal()) {
        case ui::kIdOk: *answer = 1; break;
        case kIdGeometry: *answer = 2; break;
        case ui::kIdCancel: *answer = 3; break;
        default: break;
    }
    return 0;
}

}  // namespace ovt::shell

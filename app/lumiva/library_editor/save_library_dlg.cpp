/*
 * Asks for a password and closes with OK only when it equals the configured one. Both sides are
 * upper-cased before the comparison, so letter case in the settings file matters as little as in
 * the typing.
 */
#include "app/lumiva/library_editor/save_library_dlg.h"

#include <QString>

#include "app/shell/dialog_data.h"
#include "platform/ui/application.h"
#include "platform/ui/data_exchange.h"

namespace ovt::lumiva {

std::string standardLibraryPassword() {
    ui::Application* app = ui::Application::instance();
    const QString kept =
        app != nullptr ? QString::fromStdString(app->profile().text(kPasswordSection, kPasswordKey, kDefaultPassword))
                       : QString::fromLatin1(kDefaultPassword);
    return kept.toUpper().toStdString();
}

void CSaveLibDlg::doDataExchange(ui::DataExchange& dx) {
    shell::DDX_TextLang(dx, kPasswordEdit, password_);
    shell::DDV_MaxCharsLang(dx, password_, kPasswordLimit);
}

// A wrong password beeps and keeps the dialog open; nothing is logged.
void CSaveLibDlg::onOK() {
    // Brings the typed text into password_ before it is compared; a failed exchange leaves the
    // dialog open.
    if (!updateData(true)) return;
    if (QString::fromStdString(password_).toUpper().toStdString() != standardLibraryPassword()) {
        beep();
        return;
    }
    endDialog(ui::kIdOk);
}

}  // namespace ovt::lumiva

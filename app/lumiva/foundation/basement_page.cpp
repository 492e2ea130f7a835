/*
 * Passes window events to the editor; when the page is left, the controls are read first, and a
 * failed read returns false with the model still unwritten.
 */
#include "app/lumiva/foundation/basement_page.h"

#include "app/lumiva/lumiva_app.h"
#include "app/shell/running_sheet.h"

namespace ovt::lumiva {

bool CBSMTPg::onInitDialog() {
    editor_.initialisePage();
    return true;
}

bool CBSMTPg::onSetActive() {
    editor_.activatePage();
    shell::tellRunningSheet(this, COVTWINApp::instance().values().SheetMode, true, true);
    return true;
}

bool CBSMTPg::onKillActive() {
    if (!updateData(true)) return false;
    editor_.StoreToModel();
    return true;
}

}  // namespace ovt::lumiva

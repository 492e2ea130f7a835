/*
 * Keeps the crawl-space editor and the model in step as a sheet page: controls are reloaded at
 * each activation, and leaving is refused while a field does not read.
 */
#include "app/lumiva/foundation/crawl_page.h"

#include "app/lumiva/lumiva_app.h"
#include "app/shell/running_sheet.h"

namespace ovt::lumiva {

bool CFdtnCraw::onInitDialog() {
    editor_.initialise();
    editor_.connect();
    return true;
}

bool CFdtnCraw::onSetActive() {
    editor_.activatePage();
    shell::tellRunningSheet(this, COVTWINApp::instance().values().SheetMode, true, true);
    return true;
}

bool CFdtnCraw::onKillActive() {
    if (!updateData(true)) return false;
    editor_.StoreToModel();
    return true;
}

}  // namespace ovt::lumiva

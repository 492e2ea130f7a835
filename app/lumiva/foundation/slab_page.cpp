/*
 * Moves the slab's values between the model, the inherited SlabMembers and the page's controls.
 * Each activation reloads them from the model before the controls are set up from them.
 */
#include "app/lumiva/foundation/slab_page.h"

#include "app/lumiva/foundation/foundation_controls.h"
#include "app/lumiva/lumiva_app.h"
#include "app/shell/core_lists.h"
#include "app/shell/running_sheet.h"

namespace ovt::lumiva {

bool CFdtnSlab::onInitDialog() {
    slab_.LoadFromModel();
    slab_.initialise();
    slab_.connect();
    return true;
}

bool CFdtnSlab::onSetActive() {
    slab_.LoadFromModel();
    foundation::setButtonText(*this, slab::kCode, m_strSlabCode);
    m_nCoverage = shell::FindComboCode(foundation::combo(*this, slab::kCoverage), m_nCoverageCode);
    slab_.activate();
    shell::tellRunningSheet(this, COVTWINApp::instance().values().SheetMode, true, true);
    return true;
}

bool CFdtnSlab::onKillActive() {
    // A refused value stops here, with the model untouched.
    if (!updateData(true)) return false;
    slab_.StoreToModel();
    return true;
}

}  // namespace ovt::lumiva

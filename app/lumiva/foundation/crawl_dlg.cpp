/*
 * Runs the crawl-space editor as a dialog: the model scope opens before the editor computes
 * anything and closes after the dialog ends, and OK copies the button codes into members before
 * closing.
 */
#include "app/lumiva/foundation/crawl_dlg.h"

#include "app/lumiva/foundation/foundation_controls.h"

namespace ovt::lumiva {

bool CFdtnCrawDlg::onInitDialog() {
    model_.emplace(m_bImperial);
    editor_.initialiseDialog(m_strWallCode, m_strFloorCode);
    return true;
}

void CFdtnCrawDlg::onOK() {
    m_strSlabCode = foundation::buttonText(*this, slab::kCode);
    m_strWallCode = foundation::buttonText(*this, crawl::kWallCode);
    m_strFloorCode = foundation::buttonText(*this, crawl::kFloorCode);
    editor_.readCoverageCode();
    Dialog::onOK();
}

void CFdtnCrawDlg::done(int result) {
    Dialog::done(result);
    model_.reset();
}

}  // namespace ovt::lumiva

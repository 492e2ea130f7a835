/*
 * Runs the slab controls of a library record against a model of its own, which is created before
 * the controls are initialised and dropped once the dialog is done.
 */
#include "app/lumiva/library_editor/slab_dlg.h"

#include <QComboBox>

#include "app/lumiva/foundation/foundation_controls.h"

namespace ovt::lumiva {

bool CFdtnSlabDlg::onInitDialog() {
    model_.emplace(units);
    foundation::setButtonText(*this, slab::kCode, m_strSlabCode);
    slab_.initialise();
    updateData(false);
    slab_.activate();
    if (m_nCoverageCode == 1) enableControl(slab::kValue, false);
    // The library offers only the first four coverages.
    if (foundation::itemCount(*this, slab::kCoverage) > 4) foundation::combo(*this, slab::kCoverage)->removeItem(4);
    // Removing an item can move the combo's selection, so the controls are set from the members
    // again.
    updateData(false);
    slab_.connect();
    return true;
}

void CFdtnSlabDlg::onOK() {
    m_strSlabCode = foundation::buttonText(*this, slab::kCode);
    slab_.readCoverageCode();
    Dialog::onOK();
}

void CFdtnSlabDlg::done(int result) {
    Dialog::done(result);
    model_.reset();
}

}  // namespace ovt::lumiva

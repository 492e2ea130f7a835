/*
 * Creates the model before the editor starts, reads the codes back on OK and drops the model after
 * closing.
 */
#include "app/lumiva/foundation/basement_dlg.h"

namespace ovt::lumiva {

bool CBSMTDlg::onInitDialog() {
    model_.emplace(units);
    editor_.initialiseDialog(basementKind_);
    return true;
}

void CBSMTDlg::onOK() {
    editor_.readCodesBack();
    Dialog::onOK();
}

void CBSMTDlg::done(int result) {
    Dialog::done(result);
    model_.reset();
}

}  // namespace ovt::lumiva

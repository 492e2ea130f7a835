/*
 * Shows a progress dialog once its creation succeeds, and passes range, position and text to its
 * controls. A missing bar makes the range and position calls do nothing.
 */
#include "app/shell/progress_dlg.h"

#include <QProgressBar>

namespace ovt::shell {

CProgressDlg::CProgressDlg(QWidget* owner) : Dialog(138, dialogSlot("CProgressDlg"), owner) {
    if (create()) show();
}

void CProgressDlg::SetRange(int16_t low, int16_t high) {
    if (auto* bar = controlAs<QProgressBar>(kIdProgressBar)) bar->setRange(low, high);
}

void CProgressDlg::SetPos(int position) {
    if (auto* bar = controlAs<QProgressBar>(kIdProgressBar)) bar->setValue(position);
}

void CProgressDlg::SetText(const QString& text) { setControlText(kIdProgressText, text); }

}  // namespace ovt::shell

/*
 * Builds the two legend dialogs from their templates and sizes a picture button's icon to the
 * button.
 */
#include "app/lumiva/builder/picture_dialogs.h"

#include <QPushButton>

#include "app/shell/language_switch.h"

namespace ovt::lumiva {

CGarageDimensionsDlg::CGarageDimensionsDlg(QWidget* parent)
    : ui::Dialog(kGarageDimensionsTemplate, shell::dialogSlot("CGarageDimensionsDlg"), parent) {}

CHouseDimensionsDlg::CHouseDimensionsDlg(QWidget* parent)
    : ui::Dialog(kHouseDimensionsTemplate, shell::dialogSlot("CHouseDimensionsDlg"), parent) {}

void fitPictureButton(QPushButton* button) {
    if (button == nullptr) return;
    button->setFlat(true);
    // Leaves two pixels on each side: a 100 by 60 button gets a 96 by 56 icon.
    button->setIconSize(button->size() - QSize(4, 4));
}

}  // namespace ovt::lumiva

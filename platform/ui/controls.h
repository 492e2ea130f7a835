// Controls of a dialog template made as Qt widgets at the template's place:
//   static -> QLabel            picture, icon -> QLabel with the image
//   group -> QGroupBox          button -> QPushButton    check -> QCheckBox
//   radio -> QRadioButton (exclusive within its group)
//   edit -> QLineEdit, or QPlainTextEdit when multi-line
//   combo -> DropDownCombo one line high (the template height is how far its
//            list drops), or SimpleCombo (edit and list always shown)
//   listbox -> QListWidget
//   listview -> QTreeWidget with columns (report) or QListWidget of icons
//   tree -> QTreeWidget         tab -> QTabBar          spin -> SpinControl
//   scrollbar -> QScrollBar     slider -> QSlider       progress -> QProgressBar
//   grid -> GridControl
#pragma once

#include <QButtonGroup>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <vector>

#include "platform/resources/resource_model.h"
#include "platform/ui/dialog_units.h"

namespace ovt::ui {

// The image of a resource id; a null pixmap when no module holds it.
QPixmap resourcePixmap(int32_t id);

// Makes the control as a child of `parent`. `radioGroup` is the group of
// the radio buttons being made; a radio button with the group style starts
// a new one.
QWidget* createControl(QWidget* parent, const resources::ControlTemplate& control, const DialogBaseUnits& units,
                       QButtonGroup*& radioGroup);

// Static texts show "&x" as a mnemonic that focuses the next control of the
// template taking the focus, and "&&" as one ampersand. `controls` are the
// widgets made for `templates`, in the same order.
void linkStaticMnemonics(const std::vector<resources::ControlTemplate>& templates,
                         const std::vector<QWidget*>& controls);

// The text of a control as the user sees it (an edit's text, a combo box's
// edit or selected item, a caption); setting it is the reverse.
QString controlText(const QWidget* control);
void setControlText(QWidget* control, const QString& text);

}  // namespace ovt::ui

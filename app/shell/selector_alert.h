// The main-selector question the core asks through its question receiver:
// default everything ("Yes - All"), the geometry only, or undo the change.
#pragma once

#include <cstdint>

#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::shell {

inline constexpr int kIdGeometry = 1113;
inline constexpr int kIdAlertIcon = 1712;

class CSelectorAlertDlg : public ui::Dialog {
public:
    CSelectorAlertDlg() : Dialog(377, dialogSlot("CSelectorAlertDlg")) {}

protected:
    bool onInitDialog() override;
};

// The core's question receiver: answers 1 for "Yes - All", 2 for "Geometry",
// 3 for "Cancel" (the close box too), 0 when the dialog could not be made.
// The result, which the core ignores, is 0.
int32_t AskMainSelectorChange(int32_t* answer);
// How often the question has been asked: a caller of the core's change
// check tells by it whether the user was asked.
int MainSelectorQuestionsAsked();

}  // namespace ovt::shell

/*
 * Walks up from a page to the sheet that holds it and passes on the one button state that the
 * sheet kind calls for.
 */
#include "app/shell/running_sheet.h"

#include <QWidget>

namespace ovt::shell {

RunningSheet* runningSheetOf(const QWidget* page) {
    for (QWidget* w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget()) {
        // RunningSheet is no QWidget, so this casts across to the sheet's other base class.
        if (auto* sheet = dynamic_cast<RunningSheet*>(w)) return sheet;
    }
    return nullptr;
}

void tellRunningSheet(const QWidget* page, int32_t sheetKind, bool disableDefaultAll, bool disableReset) {
    RunningSheet* sheet = runningSheetOf(page);
    if (!sheet) return;
    if (sheetKind == kBuilderSheetKind) sheet->DisableDefaultAll(disableDefaultAll);
    else if (sheetKind == kUpgradeSheetKind) sheet->DisableReset(disableReset);
}

}  // namespace ovt::shell

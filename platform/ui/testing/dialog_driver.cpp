/*
 * Hooks into the opening of dialogs, logs each template's id and runs the first waiting step
 * registered for it. Steps for the same id serve successive openings in order.
 */
#include "platform/ui/testing/dialog_driver.h"

#include <algorithm>

namespace ovt::testing {

DialogDriver::DialogDriver() {
    ui::Dialog::setOpenHook([this](ui::Dialog& dialog) {
        opened_.push_back(dialog.templateId());
        auto step = std::find_if(steps_.begin(), steps_.end(),
                                 [&](const Step& s) { return s.id == dialog.templateId(); });
        if (step == steps_.end()) return;
        // The step leaves the queue before its action runs, since the action may open another
        // dialog and enter this hook again, or add steps.
        auto action = std::move(step->action);
        steps_.erase(step);
        action(dialog);
    });
}

DialogDriver::~DialogDriver() {
    ui::Dialog::setOpenHook(nullptr);
    if (drivesSheets_) ui::PropertySheet::setOpenHook(nullptr);
}

void DialogDriver::whenSheetOpens(std::function<void(ui::PropertySheet&)> action) {
    drivesSheets_ = true;
    ui::PropertySheet::setOpenHook([this, action = std::move(action)](ui::PropertySheet& sheet) {
        ++sheetsOpened_;
        action(sheet);
    });
}

void DialogDriver::whenOpens(int32_t id, std::function<void(ui::Dialog&)> action) {
    steps_.push_back({id, std::move(action)});
}

}  // namespace ovt::testing

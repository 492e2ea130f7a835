// Drives modal dialogs in tests: acts on a dialog when a given template
// opens (fills controls, presses buttons, ends it) and records what opened.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/property_sheet.h"

namespace ovt::testing {

class DialogDriver {
public:
    DialogDriver();   // installs itself as the dialogs' open hook
    ~DialogDriver();  // uninstalls
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    // The next time template `id` opens, `action` runs on it (once).
    void whenOpens(int32_t id, std::function<void(ui::Dialog&)> action);

    // `action` runs on every property sheet run modally, once it shows
    // (until the driver goes).
    void whenSheetOpens(std::function<void(ui::PropertySheet&)> action);

    const std::vector<int32_t>& opened() const { return opened_; }
    int sheetsOpened() const { return sheetsOpened_; }

private:
    struct Step {
        int32_t id;
        std::function<void(ui::Dialog&)> action;
    };
    std::deque<Step> steps_;
    std::vector<int32_t> opened_;
    int sheetsOpened_ = 0;
    bool drivesSheets_ = false;
};

}  // namespace ovt::testing

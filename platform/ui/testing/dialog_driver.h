// Drives modal dialogs in tests: acts on a dialog when a given template
// opens (fills controls, presses buttons, ends it) and records what opened.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/ui/dialog.h"

namespace ovt::testing {

class DialogDriver {
public:
    DialogDriver();   // installs itself as the dialogs' open hook
    ~DialogDriver();  // uninstalls
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    // The next time template `id` opens, `action` runs on it (once).
    void whenOpens(int32_t id, std::function<void(ui::Dialog&)> action);

    const std::vector<int32_t>& opened() const { return opened_; }

private:
    struct Step {
        int32_t id;
        std::function<void(ui::Dialog&)> action;
    };
    std::deque<Step> steps_;
    std::vector<int32_t> opened_;
};

}  // namespace ovt::testing

// A framework sheet that records what its pages tell it: each call that
// disables or enables Default All and Reset, in order.
#pragma once

#include <string>
#include <vector>

#include "app/shell/running_sheet.h"
#include "platform/ui/property_sheet.h"

namespace ovt::testing {

class RecordingSheet : public ui::PropertySheet, public shell::RunningSheet {
public:
    RecordingSheet() : ui::PropertySheet("Build House") {}
    void DisableDefaultAll(bool disable) override { calls.push_back(std::string("DefaultAll ") + (disable ? "1" : "0")); }
    void DisableReset(bool disable) override { calls.push_back(std::string("Reset ") + (disable ? "1" : "0")); }
    std::vector<std::string> calls;
};

}  // namespace ovt::testing

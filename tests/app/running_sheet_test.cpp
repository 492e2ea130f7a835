#include "app/shell/running_sheet.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <string>
#include <vector>

#include "platform/ui/property_sheet.h"

namespace ovt::shell {
namespace {

// A sheet that records what its pages told it.
class RecordingSheet : public ui::PropertySheet, public RunningSheet {
public:
    RecordingSheet() : ui::PropertySheet("Sheet") {}
    void DisableDefaultAll(bool disable) override { calls.push_back(std::string("DefaultAll ") + (disable ? "1" : "0")); }
    void DisableReset(bool disable) override { calls.push_back(std::string("Reset ") + (disable ? "1" : "0")); }
    std::vector<std::string> calls;
};

// A page told about in each sheet kind reaches the button of that kind's
// sheet only, through the windows that hold it; outside a running sheet
// nothing is told.
TEST(RunningSheet, APageReachesTheButtonOfTheRunningSheetKindOnly) {
    RecordingSheet sheet;
    QWidget holder(&sheet);
    QWidget page(&holder);
    EXPECT_EQ(runningSheetOf(&page), static_cast<RunningSheet*>(&sheet));

    tellRunningSheet(&page, kBuilderSheetKind, true, false);
    tellRunningSheet(&page, kUpgradeSheetKind, true, false);
    tellRunningSheet(&page, kBuilderSheetKind, false, true);
    tellRunningSheet(&page, 0, true, true);
    EXPECT_EQ(sheet.calls, (std::vector<std::string>{"DefaultAll 1", "Reset 0", "DefaultAll 0"}));

    ui::PropertySheet plain("Plain");
    QWidget lonePage(&plain);
    EXPECT_EQ(runningSheetOf(&lonePage), nullptr);
    tellRunningSheet(&lonePage, kBuilderSheetKind, true, true);  // nothing to tell, no fault
    EXPECT_EQ(runningSheetOf(nullptr), nullptr);
}

}  // namespace
}  // namespace ovt::shell

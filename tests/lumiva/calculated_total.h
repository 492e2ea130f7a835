// The house's total cost on the calculation results, by Alt+C.
#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <QString>

#include "app/lumiva/house_commands.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/result_dialogs.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/host_costs.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {

// The handler must be in place before the command runs, since it reads the cost and presses OK
// while the results dialog is open. With no text read, as when no dialog opened, the conversion
// gives 0.
inline float calculatedTotal(lumiva::COVTWINApp& app, DialogDriver& driver) {
    QString total;
    driver.whenOpens(shownTemplate(lumiva::kResultTemplate), [&total](ui::Dialog& d) {
        total = d.controlText(kResultCostIds[5]);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    EXPECT_TRUE(app.frame()->runCommand(lumiva::kCalculationsKey));
    return total.toFloat();
}

}  // namespace ovt::testing

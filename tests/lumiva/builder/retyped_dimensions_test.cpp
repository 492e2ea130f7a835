// Main Selectors' Dimensions in an imperial house, whose width the dialog
// shows to two decimals: a width left untouched keeps every digit it had,
// and a width the user types is taken as typed, even the very text shown.
#include <gtest/gtest.h>

#include <QComboBox>

#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/builder/outside_dimensions_dlg.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/main_frame.h"
#include "lumiva/builder/builder_fixture.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing::retyped_dimensions {
namespace {

constexpr int kImperial = 1;  // the Units list
namespace dim = lumiva::dimensions;

using RetypedDimensions = BuilderPages;

TEST_F(RetypedDimensions, ATypedWidthIsTakenEvenWhenItReadsAsShown) {
    struct Case {
        const char* width;  // typed over the width shown, or nothing
        float taken, area;
    };
    const Case cases[] = {{nullptr, 39.3701f, 3937.01f}, {"39.37", 39.37f, 3937.00f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width ? c.width : "untouched");
        lumiva::resetCoreSeam();
        lumiva::coreSeam().boot = bootOnce;
        app->closeAllDocuments(true);
        QString shown;
        float width = 0.0f, area = 0.0f;
        DialogDriver driver;
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            lumiva::CQEMPG1* selectors = dynamic_cast<lumiva::CQEMSHT&>(s).mainSelectors();
            selectors->controlAs<QComboBox>(lumiva::selectors::kUnits)->setCurrentIndex(kImperial);
            driver.whenOpens(shownTemplate(lumiva::kOutsideDimensionsTemplate), [&](ui::Dialog& d) {
                shown = text(&d, dim::kWidth);
                if (c.width != nullptr) typeOver(&d, dim::kWidth, c.width);
                typeOver(&d, dim::kDepth, "100");
                click(&d, ui::kIdOk);
            });
            click(selectors, lumiva::selectors::kDimensions);
            width = QEM001.QemRel(1);
            area = QEM001.QemRel(92);
            s.pressCancel();
        });
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandNew));
        EXPECT_EQ(shown, "39.37") << "a new house 12 m wide, in feet";
        EXPECT_NEAR(width, c.taken, 1e-4f);
        EXPECT_NEAR(area, c.area, 0.004f);
    }
}

}  // namespace
}  // namespace ovt::testing::retyped_dimensions

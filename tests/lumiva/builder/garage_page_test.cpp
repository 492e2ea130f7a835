// The Garage page in a sheet: sizes and locations through the core's garage
// defaults (operation 7) in metric and imperial units, the custom location,
// clearing the garage, the range check, and the pictures.
#include <gtest/gtest.h>

#include "app/lumiva/builder/garage_page.h"
#include "app/lumiva/builder/picture_dialogs.h"
#include "lumiva/builder/builder_fixture.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using namespace lumiva::garage;
using lumiva::CPGGragA;

// Each test starts from a known garage that open writes straight into QEM001, then drives the
// hosted page's controls and reads the results back from the controls, the model and quickEntry,
// the list of core operations asked for.
class GaragePage : public BuilderPages {
protected:
    // A page on a house with a one-car garage at location 1 in the units given.
    CPGGragA* open(int units) {
        // Units 1 show the sizes in metres, 2 in feet.
        QEM001.QemOpt(6) = units;
        QEM001.QemOpt(8) = 1;
        QEM001.QemOpt(33) = 1;
        QEM001.QemOpt(34) = 2;
        QEM001.QemOpt(35) = 1;
        int32_t status = 0;
        // The core works out the garage's sizes from the options above, so these must be set
        // first.
        QEMFUN(QEM_GARAGE, status);
        CPGGragA* page = host<CPGGragA>();
        // Drops what opening recorded, so a test counts just the operations its own actions cause.
        quickEntry.clear();
        return page;
    }
    static std::vector<QString> dimensions(ui::Dialog* d) {
        return {text(d, kWidth), text(d, kDepth), text(d, kAttachedWidth), text(d, kAttachedDepth)};
    }
    // Locations count from 1, so location(4) is the first picture's id plus 3; kLocationRadios
    // counts from 0, and its index 5 is location 6.
    static int location(int k) { return kFirstLocationPicture + k - 1; }
};

TEST_F(GaragePage, SizesAndLocationsComeFromTheCoreInBothUnitSystems) {
    CPGGragA* page = open(1);
    EXPECT_EQ(sheet->calls, (std::vector<std::string>{"DefaultAll 1"}));
    select(page, kSize, 1);  // two-car
    EXPECT_EQ(quickEntry, (std::vector<int32_t>{QEM_GARAGE}));
    EXPECT_EQ(dimensions(page), (std::vector<QString>{"6.1", "6.1", "0", "6.1"}));
    EXPECT_EQ(text(page, kUnitLabels[0]), "m");
    EXPECT_FALSE(enabled(page, kWidth));
    EXPECT_FALSE(enabled(page, kAttachedWidth));

    // The count stays at the one operation of the two-car choice: picking this size only opens the
    // fields for typing.
    select(page, kSize, 2);  // user defined: width and depth typed, no recalculation yet
    EXPECT_EQ(quickEntry.size(), 1u);
    EXPECT_TRUE(enabled(page, kWidth));
    type(page, kWidth, "3");
    leaveControl(page, kWidth);
    click(page, location(4));
    EXPECT_EQ(dimensions(page), (std::vector<QString>{"3", "6.1", "3", "6.1"}));
    EXPECT_EQ(QEM001.QemOpt(35), 4);
    // Location 6 attaches half the typed width, 3 / 2 = 1.5, where location 4 attached all 3; the
    // depth stays 6.1 in both.
    click(page, kLocationRadios[5]);
    EXPECT_EQ(dimensions(page), (std::vector<QString>{"3", "6.1", "1.5", "6.1"}));
    EXPECT_TRUE(checked(page, kLocationRadios[5]));

    // The custom location keeps what is typed.
    click(page, kCustomPicture);
    EXPECT_TRUE(enabled(page, kAttachedWidth));
    type(page, kAttachedWidth, "2.2");
    type(page, kAttachedDepth, "4.4");
    // Leaving a size field must not put computed attached sizes back over the typed 2.2 and 4.4.
    leaveControl(page, kDepth);
    EXPECT_EQ(dimensions(page), (std::vector<QString>{"3", "6.1", "2.2", "4.4"}));
    // Leaving the page succeeds, and the model then holds the custom location as 7.
    ASSERT_TRUE(page->onKillActive());
    EXPECT_EQ(QEM001.QemOpt(35), 7);
    EXPECT_FLOAT_EQ(QEM001.QemRel(15), 2.2f);

    page = open(2);
    // The page opens on one-car, so another size is chosen first to make the return to it a real
    // change.
    select(page, kSize, 1);
    select(page, kSize, 0);  // one-car, in feet
    EXPECT_EQ(text(page, kWidth), "10");
    EXPECT_EQ(text(page, kDepth), "20");
    EXPECT_EQ(text(page, kUnitLabels[3]), "ft");
}

TEST_F(GaragePage, ClearingTheGarageResetsItAndLeavingStoresNo) {
    CPGGragA* page = open(1);
    // The box starts ticked, so this click clears it; the core is still asked once, and the
    // options return to their starting values.
    click(page, kIncluded);
    EXPECT_EQ(quickEntry, (std::vector<int32_t>{QEM_GARAGE}));
    EXPECT_EQ(QEM001.QemOpt(8), 2);
    EXPECT_EQ(QEM001.QemOpt(32), 2);
    EXPECT_EQ(QEM001.QemOpt(33), 1);
    EXPECT_EQ(QEM001.QemOpt(34), 2);
    EXPECT_EQ(QEM001.QemOpt(35), 1);
    EXPECT_EQ(dimensions(page), (std::vector<QString>{"0", "0", "0", "0"}));
    EXPECT_FALSE(enabled(page, kSize));
    EXPECT_FALSE(enabled(page, location(2)));
    // The radios stay enabled while the pictures do not, so a click on one still reaches the page
    // and has to be turned back.
    EXPECT_TRUE(enabled(page, kLocationRadios[2]));

    // Without a garage a location radio beeps and goes back to 1; pictures do nothing.
    click(page, kLocationRadios[2]);
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(checked(page, kLocationRadios[0]));
    ASSERT_TRUE(page->onKillActive());
    // While the page is open a cleared garage is held as 2; leaving turns both options into -1.
    EXPECT_EQ(QEM001.QemOpt(8), -1);
    EXPECT_EQ(QEM001.QemOpt(32), -1);

    // Checking it again starts from a one-car garage at location 1.
    click(page, kIncluded);
    EXPECT_EQ(QEM001.QemOpt(8), 1);
    EXPECT_EQ(selected(page, kSize), 0);
    EXPECT_NE(text(page, kWidth), "0");
}

TEST_F(GaragePage, LevelsByPictureAndTheRangeOfTheDimensions) {
    CPGGragA* page = open(1);
    click(page, kBasementPicture);
    EXPECT_TRUE(checked(page, kBasementLevel));
    click(page, kMainFloorPicture);
    EXPECT_TRUE(checked(page, kMainFloorLevel));
    EXPECT_TRUE(quickEntry.empty()) << "a level changes no default";
    select(page, kSize, 2);
    type(page, kWidth, "150");
    // 150 is outside 0 to 100: the message appears, the core is not asked, and the page refuses to
    // be left until the width is corrected.
    leaveControl(page, kWidth);
    EXPECT_EQ(lastBox(), "Please enter a number between 0 and 100.");
    EXPECT_TRUE(quickEntry.empty());
    EXPECT_FALSE(page->onKillActive());
    type(page, kWidth, "12.34");
    // The width was not left first, so leaving the page must itself take up the typed text.
    ASSERT_TRUE(page->onKillActive());
    EXPECT_EQ(QEM001.QemOpt(34), 2);
    EXPECT_FLOAT_EQ(QEM001.QemRel(13), 12.34f);
    // Hosted directly, because open would reset the garage; the model keeps 12.34 while the field
    // shows one decimal, 12.3.
    page = host<CPGGragA>();
    EXPECT_EQ(text(page, kWidth), "12.3");

    DialogDriver driver;
    // The handler is set before the click so that it can close the dialog when it opens.
    driver.whenOpens(lumiva::kGarageDimensionsTemplate, [](ui::Dialog& d) { d.done(ui::kIdOk); });
    click(page, kExplain);
    EXPECT_EQ(driver.opened(), (std::vector<int32_t>{lumiva::kGarageDimensionsTemplate}));
}

TEST_F(GaragePage, ThePageAndItsLegendInBothLanguages) {
    inBothLanguages([this](const char* language) {
        CPGGragA* page = open(1);
        // Both sides are truth values: English must use kGarageTemplate itself, French a template
        // with another id.
        EXPECT_EQ(page->templateId() != lumiva::kGarageTemplate, std::string(language) == "fr");
        shoot(sheet.get(), lumiva::kGarageTemplate, language);
        lumiva::CGarageDimensionsDlg garage;
        lumiva::CHouseDimensionsDlg house;
        ASSERT_TRUE(garage.create());
        ASSERT_TRUE(house.create());
        shoot(&garage, lumiva::kGarageDimensionsTemplate, language);
        shoot(&house, lumiva::kHouseDimensionsTemplate, language);
    });
}

}  // namespace
}  // namespace ovt::testing

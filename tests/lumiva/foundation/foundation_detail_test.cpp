// Foundation Details: its refusal without a component, the insulation
// lists by foundation type, the crawl space's placement swap, the exposed
// floor's own choice element, OK's composite and Cancel.
#include <gtest/gtest.h>

#include <cstring>

#include "app/lumiva/foundation/foundation_detail_dlg.h"
#include "foundation_fixture.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

using lumiva::CFdtnDetailDlg;

// Runs the Foundation Details dialog modally on a prepared model and checks its lists, its locked
// controls and what it leaves behind. Each test picks a component before the dialog runs. Its
// script works the controls while the dialog is open and must close it, because only then does the
// run return for the checks on QEM001, QEM002 and the recorded calls. These constants are the
// control ids of the combos the scripts use most.
constexpr int kSlabCombo = 1745, kHeaderCombo = 1750, kExposedCombo = 1753, kPlacement = 1748;

class FoundationDetails : public FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        recordQuickEntry();
        QEM001.QemOpt(6) = 1;
        QEM001.QemOpt(7) = 1;
        QEM001.QemOpt(51) = 4;
        QEM001.QemOpt(54) = 4;
        QEM001.QemOpt(77) = 5;
        QEM001.QemOpt(68) = 1;  // the skirt, which the dialog must not touch
        QEM001.QemOpt(52) = 1;
        // Starts at 0, so a 1 after OK can only come from the dialog.
        QEM001.QemRelFlg(106) = 0;
        QEM001.QemRel(106) = 2.5f;
        QEM001.QemRel(168) = 2.5f;
    }
    // The script is registered first because runModal does not return until the dialog closes. The
    // result is the button that closed it.
    int run(CFdtnDetailDlg& dialog, const std::function<void(ui::Dialog&)>& act) {
        driver.whenOpens(dialog.templateId(), act);
        return dialog.runModal();
    }
};

TEST_F(FoundationDetails, RefusesToOpenWithoutAComponentInsideTheBlocks) {
    const Qem001Record before = QEM001;
    // Here -1 means SetComponent is never called, while 10 is a number the dialog must refuse.
    for (int component : {-1, 10}) {
        CFdtnDetailDlg dialog;
        if (component >= 0) dialog.SetComponent(component);
        EXPECT_EQ(dialog.runModal(), ui::kIdCancel) << component;
        EXPECT_EQ(std::memcmp(&QEM001, &before, sizeof QEM001), 0) << component;
    }
    // A refusal comes before any quick-entry operation is run.
    EXPECT_TRUE(calls.empty());
}

TEST_F(FoundationDetails, BasementListsExposedFloorChoiceAndTheCompositeAtOk) {
    CFdtnDetailDlg dialog;
    dialog.SetComponent(3);
    const int button = run(dialog, [](ui::Dialog& d) {
        EXPECT_EQ(items(d, kSlabCombo).size(), 13);
        EXPECT_EQ(items(d, kHeaderCombo).size(), 10);
        EXPECT_EQ(items(d, kExposedCombo).size(), 12);
        // Element 77 holds 5 and the list counts from zero, so index 4 is selected.
        EXPECT_EQ(selectedIndex(d, kExposedCombo), 4);
        EXPECT_EQ(items(d, kPlacement).size(), 5);
        EXPECT_FALSE(enabled(d, 1684));  // components 0 to 3 keep their coverage
        EXPECT_EQ(text(d, 1674).toFloat(), 2.5f);
        saveScreenshot(&d, QStringLiteral("lumiva-%1").arg(d.templateId()));
        type(d, 1673, "50");
        type(d, 1674, "2");
        type(d, 1675, "50");
        type(d, 1676, "4");
        click(d, ui::kIdOk);
    });
    EXPECT_EQ(button, ui::kIdOk);
    // The two halves typed above have 2 and 4: 50/2 + 50/4 = 37.5, and 100/37.5 = 2.6667.
    EXPECT_NEAR(QEM001.QemRel(106), 2.6666667f, 1e-5f);
    EXPECT_EQ(QEM001.QemRelFlg(106), 1);
    EXPECT_EQ(QEM001.QemRel(150), 50.0f);
    EXPECT_EQ(QEM001.QemOpt(77), 5);
    EXPECT_EQ(QEM001.QemOpt(68), 1);
    std::vector<int32_t> ops;
    for (const Call& c : calls) ops.push_back(c.op);
    // The calls are not cleared in this test, so these three, once each and in this order, cover
    // opening and OK together.
    EXPECT_EQ(ops, (std::vector<int32_t>{10, 11, 12}));
}

TEST_F(FoundationDetails, CrawlSpacePlacementSwapsTheFloorAndSlabListsAndCancelPutsTheModelBack) {
    // Changed before the copies are taken, since Cancel must bring back this crawl-space model.
    QEM001.QemOpt(7) = 8;
    const Qem001Record before001 = QEM001;
    const Qem002Record before002 = QEM002;
    CFdtnDetailDlg dialog;
    dialog.SetComponent(5);
    const int button = run(dialog, [&](ui::Dialog& d) {
        EXPECT_EQ(items(d, kPlacement).size(), 2);
        EXPECT_EQ(items(d, kSlabCombo).size(), 12);
        EXPECT_TRUE(enabled(d, 1684));
        // Drops the calls made on opening, so the one operation 10 call below belongs to the
        // placement change.
        calls.clear();
        choose(d, kPlacement, 1);
        EXPECT_EQ(items(d, kSlabCombo).size(), 13);
        ASSERT_EQ(callsOf(10).size(), 1u);
        // A second edit, so that Cancel has more than the placement to undo.
        choose(d, kExposedCombo, 6);
        click(d, ui::kIdCancel);
    });
    EXPECT_EQ(button, ui::kIdCancel);
    EXPECT_EQ(std::memcmp(&QEM001, &before001, sizeof QEM001), 0);
    EXPECT_EQ(std::memcmp(&QEM002, &before002, sizeof QEM002), 0);
}

TEST_F(FoundationDetails, SlabFoundationDisablesTheWallsAndTheHeader) {
    QEM001.QemOpt(7) = 10;
    CFdtnDetailDlg dialog;
    dialog.SetComponent(4);
    run(dialog, [](ui::Dialog& d) {
        for (int id : {1684, 1673, 1674, 1680, kHeaderCombo, 1751, 1752}) EXPECT_FALSE(enabled(d, id)) << id;
        EXPECT_TRUE(enabled(d, 1749));
        // Index 2 is the entered value: the code goes to zeros and the value edit opens.
        choose(d, kSlabCombo, 2);
        EXPECT_EQ(text(d, 1747), "0000000000");
        EXPECT_TRUE(enabled(d, 1746));
        d.done(ui::kIdCancel);
    });
}

}  // namespace
}  // namespace ovt::testing

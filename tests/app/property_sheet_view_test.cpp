/*
 * Tests the view that holds a property sheet inside a scroll area, using two counting pages on
 * templates 1530 and 1531. The fixture first starts the core, then showView adds the pages, sizes
 * and shows the view and creates the sheet. The tests then look at the sheet's size and scrolling,
 * its buttons, the storing of page data and the page indexes.
 */
#include "app/shell/property_sheet_view.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/shell/core_lists.h"
#include "app/shell/language_switch.h"
#include "platform/ui/document.h"
#include "screenshots.h"
#include "started_core.h"

namespace ovt::shell {
namespace {

// A page that counts the times it stored its data.
class RatesPage : public CMPropertyPage {
public:
    explicit RatesPage(int32_t id) : CMPropertyPage(id) {}
    int stored = 0;
    void onPageOK() override { ++stored; }
};

class PropertySheetViewTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no view is built without a started
    // core.
    void SetUp() override { ASSERT_TRUE(testing::startedCore()); }
    ~PropertySheetViewTest() override { SetLanguage(0); }

    // A view of the size given, its two pages added, made and shown.
    std::unique_ptr<CPropSheetView> showView(QSize size) {
        auto view = std::make_unique<CPropSheetView>(document);
        // The view takes over the page and hands back a plain pointer to it. The cast holds
        // because the page just passed in is a RatesPage.
        rates = static_cast<RatesPage*>(view->AddPage(std::make_unique<RatesPage>(1530)));
        blocks = static_cast<RatesPage*>(view->AddPage(std::make_unique<RatesPage>(1531)));
        view->resize(size);
        view->show();
        EXPECT_TRUE(view->Create());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return view;
    }
    static QScrollArea* area(const CPropSheetView& view) { return view.findChild<QScrollArea*>(); }

    // Views are locals of the test bodies, so they are gone before this document is destroyed.
    ui::Document document;
    // Owned by the view and set only by showView; they stay null in a test that builds its own
    // view.
    RatesPage* rates = nullptr;
    RatesPage* blocks = nullptr;
};

TEST_F(PropertySheetViewTest, ASmallViewHoldsTheSheetAtItsLeastSizeAndScrollsToTheFocus) {
    auto view = showView({400, 300});
    // 400 by 300 is under the least size of 550 by 560 in both directions, so the sheet stops
    // shrinking and both scroll bars appear.
    EXPECT_EQ(view->sheet().size(), QSize(550, 560));
    QScrollArea* a = area(*view);
    EXPECT_TRUE(a->verticalScrollBar()->isVisible());
    EXPECT_TRUE(a->horizontalScrollBar()->isVisible());
    EXPECT_EQ(a->verticalScrollBar()->value(), 0);
    // Qt gives the keyboard focus only to a widget of the active window, and the scrolling under
    // test follows the focus.
    view->activateWindow();
    QWidget* low = rates->control(1202);
    low->setFocus();
    QApplication::processEvents();
    EXPECT_GT(a->verticalScrollBar()->value(), 0);
    EXPECT_EQ(a->horizontalScrollBar()->value(), 0);
    // The control's rectangle is mapped into the viewport, so the scrolled distance is already
    // counted and the check asks for the whole control to be in sight.
    const QRect shown(low->mapTo(a->viewport(), QPoint(0, 0)), low->size());
    EXPECT_TRUE(a->viewport()->rect().contains(shown)) << shown.y();
    testing::saveScreenshot(view.get(), QStringLiteral("sheet-view-small"));
}

TEST_F(PropertySheetViewTest, ALargeViewHoldsTheSheetAtItsOwnSize) {
    auto view = showView({800, 700});
    EXPECT_EQ(view->sheet().size(), QSize(800, 700));
    // A maximum of 0 means there is nothing to scroll to, so focusing the same low control below
    // must leave the bar where it is.
    EXPECT_EQ(area(*view)->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(area(*view)->horizontalScrollBar()->maximum(), 0);
    rates->control(1202)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(area(*view)->verticalScrollBar()->value(), 0);
}

TEST_F(PropertySheetViewTest, CancelAloneWithItsCaptionFromTheCoreTexts) {
    auto view = showView({800, 700});
    EXPECT_FALSE(view->sheet().okButton()->isVisible());
    EXPECT_FALSE(view->sheet().applyButton()->isVisible());
    // In Qt a widget counts as visible only when its parents are shown too, so this line also
    // proves that the two buttons above are hidden themselves.
    EXPECT_TRUE(view->sheet().cancelButton()->isVisible());
    std::string cancel;
    ASSERT_TRUE(GetCoreListItem(kSheetTextsList, kSheetCancelItem, cancel));
    EXPECT_EQ(cancel, "Cancel");
    EXPECT_EQ(view->sheet().cancelButton()->text(), "Cancel");
    testing::saveScreenshot(view.get(), QStringLiteral("sheet-view-en"));
}

TEST_F(PropertySheetViewTest, CommittingStoresEveryMadePageOnceTheSheetExists) {
    // Built by hand, because showView creates the sheet at once and the state before Create is
    // what matters here: committing stores nothing and no page is active.
    CPropSheetView view(document);
    auto* page = static_cast<RatesPage*>(view.AddPage(std::make_unique<RatesPage>(1530)));
    EXPECT_EQ(view.CommitPages(), 0);
    EXPECT_EQ(page->stored, 0);
    EXPECT_EQ(view.GetActiveIndex(), -1);
    view.resize(600, 600);
    view.show();
    ASSERT_TRUE(view.Create());
    EXPECT_EQ(view.CommitPages(), 1);
    EXPECT_EQ(page->stored, 1);
}

TEST_F(PropertySheetViewTest, PagesByIndexAndTheLastPage) {
    auto view = showView({800, 700});
    EXPECT_EQ(view->GetPageCount(), 2);
    EXPECT_EQ(view->GetPageIndex(blocks), 1);
    EXPECT_FALSE(view->sheet().IsLastPage(rates));
    EXPECT_TRUE(view->sheet().IsLastPage(blocks));
    EXPECT_TRUE(view->SetActivePage(blocks));
    EXPECT_EQ(view->GetActivePage(), blocks);
    // Takes out the last page while it is the active one. The first page then becomes the last,
    // and looking up the removed page gives -1.
    view->RemovePage(1);
    EXPECT_EQ(view->GetPageCount(), 1);
    EXPECT_TRUE(view->sheet().IsLastPage(rates));
    EXPECT_EQ(view->GetPageIndex(blocks), -1);
}

}  // namespace
}  // namespace ovt::shell

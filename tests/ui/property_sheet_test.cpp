/*
 * Drives a property sheet through page changes, OK, Apply, Cancel and modal runs, and checks which
 * page and sheet hooks run and in what order. Pages and sheets write to one shared log, so a
 * single comparison shows how their calls interleave; tests clear it between steps to look at one
 * action alone. The look tests show the sheet and measure its buttons, page area and tabs. The
 * exchange tests use pages with the standard leave behaviour, to see when typed data is saved or
 * refused.
 */
#include "platform/ui/property_sheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "active_window.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/ui/language.h"
#include "screenshots.h"
#include "platform/ui/data_exchange.h"

namespace ovt::ui {
namespace {

// A page that logs its hooks and can refuse to be left.
class LoggedPage : public PropertyPage {
public:
    LoggedPage(int32_t id, std::vector<std::string>& log) : PropertyPage(id), log_(log) {}
    bool refuseLeave = false;
    std::string name() const { return std::to_string(templateId()); }

    bool onSetActive() override {
        log_.push_back("active " + name());
        return true;
    }
    // Answers from refuseLeave alone, without calling the base class, so leaving this page checks
    // and saves no fields. NumberPage below keeps the base behaviour for that.
    bool onKillActive() override {
        log_.push_back("leave " + name());
        return !refuseLeave;
    }
    void onPageOK() override { log_.push_back("ok " + name()); }
    void onPageCancel() override { log_.push_back("cancel " + name()); }

private:
    std::vector<std::string>& log_;
};

// The sheet owns the three pages; the pages vector only points at them. The log is declared before
// the sheet and so is destroyed after it, which keeps the pages' references to it valid for as
// long as they live.
class PropertySheetTest : public ::testing::Test {
protected:
    PropertySheetTest() : sheet("Builder") {
        for (int32_t id : {510, 511, 512}) pages.push_back(sheet.addPage(std::make_unique<LoggedPage>(id, log)));
    }
    // The cast holds because the constructor adds nothing but LoggedPage objects.
    LoggedPage* page(int i) { return static_cast<LoggedPage*>(pages[static_cast<size_t>(i)]); }
    std::vector<std::string> log;
    PropertySheet sheet;
    std::vector<PropertyPage*> pages;
};

TEST_F(PropertySheetTest, PagesAreMadeWhenFirstShown) {
    // Set before start, which shows the start page at once; the other pages stay unmade until
    // their turn.
    sheet.setStartPage(1);
    sheet.start();
    EXPECT_FALSE(page(0)->created());
    EXPECT_TRUE(page(1)->created());
    EXPECT_FALSE(page(2)->created());
    EXPECT_EQ(log, (std::vector<std::string>{"active 511"}));
    ASSERT_TRUE(sheet.setActivePage(2));
    EXPECT_TRUE(page(2)->created());
    // Two levels up: the page sits in the framed page area, and that sits in the sheet.
    EXPECT_EQ(page(2)->parentWidget()->parentWidget(), &sheet);
    EXPECT_EQ(log, (std::vector<std::string>{"active 511", "leave 511", "active 512"}));
}

TEST_F(PropertySheetTest, ARefusedLeaveKeepsThePageAndItsTab) {
    sheet.start();
    page(0)->refuseLeave = true;
    auto* tabs = sheet.findChild<QTabBar*>();
    // The tab bar has already moved to tab 2 when the sheet hears of it, so after a refusal the
    // sheet must move it back to 0. The second attempt below depends on this, because setting a
    // tab bar to the index it already has emits no signal.
    tabs->setCurrentIndex(2);
    EXPECT_EQ(sheet.activeIndex(), 0);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(page(2)->created());
    page(0)->refuseLeave = false;
    tabs->setCurrentIndex(2);
    EXPECT_EQ(sheet.activeIndex(), 2);
}

TEST_F(PropertySheetTest, OkCommitsOnlyThePagesMade) {
    sheet.start();
    sheet.setActivePage(2);
    log.clear();
    EXPECT_TRUE(sheet.pressOK());
    // The active page is left first, then the pages made get their OK in sheet order. Page 511 was
    // never shown and is skipped.
    EXPECT_EQ(log, (std::vector<std::string>{"leave 512", "ok 510", "ok 512"}));
}

TEST_F(PropertySheetTest, OkStopsWhenTheActivePageRefuses) {
    int finished = 0;
    sheet.setFinished([&](int code) { finished = code; });
    sheet.start();
    page(0)->refuseLeave = true;
    log.clear();
    EXPECT_FALSE(sheet.pressOK());
    // A refusal ends OK before any page gets its own, and the finished callback does not run, so
    // the code stays 0.
    EXPECT_EQ(log, (std::vector<std::string>{"leave 510"}));
    EXPECT_EQ(finished, 0);
    page(0)->refuseLeave = false;
    EXPECT_TRUE(sheet.pressOK());
    EXPECT_EQ(finished, kIdOk);
}

TEST_F(PropertySheetTest, PagesSwapWhileTheSheetShows) {
    sheet.start();
    sheet.setActivePage(1);
    sheet.removePage(1);  // the active page goes; its neighbour shows
    EXPECT_EQ(sheet.pageCount(), 2);
    EXPECT_EQ(sheet.page(sheet.activeIndex())->templateId(), 510);
    // A page is added at the end, so the order is now 510, 512, 511 and the returning page has
    // index 2.
    sheet.addPage(std::make_unique<LoggedPage>(511, log));
    ASSERT_TRUE(sheet.setActivePage(2));
    EXPECT_EQ(sheet.page(2)->templateId(), 511);
    EXPECT_EQ(sheet.findChild<QTabBar*>()->count(), 3);
    EXPECT_EQ(sheet.findChild<QTabBar*>()->tabText(2), "Second");
}

// A sheet that logs the hooks it gets around its pages.
class HookedSheet : public PropertySheet {
public:
    explicit HookedSheet(std::vector<std::string>& log) : PropertySheet("Builder"), log_(log) {}

protected:
    void pageShowing(PropertyPage& p) override { log_.push_back("showing " + std::to_string(p.templateId())); }
    void pageShown(PropertyPage& p) override { log_.push_back("shown " + std::to_string(p.templateId())); }
    void pageCommitted(PropertyPage& p) override { log_.push_back("committed " + std::to_string(p.templateId())); }

private:
    std::vector<std::string>& log_;
};

// Showing wraps the page's making and set-active; a commit follows every
// kill-active that lets the page go (leaving it, Apply, OK), never a refused one.
TEST(PropertySheetHooks, AroundShowingAndEveryLeaveThatLetsThePageGo) {
    // Sheet and pages share this log, which shows the sheet's hooks in place around the pages'
    // own.
    std::vector<std::string> log;
    HookedSheet sheet(log);
    auto* first = static_cast<LoggedPage*>(sheet.addPage(std::make_unique<LoggedPage>(510, log)));
    sheet.addPage(std::make_unique<LoggedPage>(511, log));
    sheet.start();
    EXPECT_EQ(log, (std::vector<std::string>{"showing 510", "active 510", "shown 510"}));
    log.clear();
    first->refuseLeave = true;
    EXPECT_FALSE(sheet.setActivePage(1));
    EXPECT_EQ(log, (std::vector<std::string>{"leave 510"}));
    log.clear();
    first->refuseLeave = false;
    EXPECT_TRUE(sheet.setActivePage(1));
    EXPECT_EQ(log, (std::vector<std::string>{"leave 510", "committed 510", "showing 511", "active 511", "shown 511"}));
    log.clear();
    EXPECT_TRUE(sheet.pressApply());
    // Apply leaves and commits the active page, then tells both pages made. The page stays in
    // front without a second set-active, so the OK that follows gives the same four entries.
    EXPECT_EQ(log, (std::vector<std::string>{"leave 511", "committed 511", "ok 510", "ok 511"}));
    log.clear();
    EXPECT_TRUE(sheet.pressOK());
    EXPECT_EQ(log, (std::vector<std::string>{"leave 511", "committed 511", "ok 510", "ok 511"}));
}

TEST_F(PropertySheetTest, ModalRunWithButtonsApplyAndCaption) {
    sheet.setApplyHidden(true);
    int extra = 0;
    QPushButton* button = sheet.addButton("Defaults", [&] { ++extra; });
    sheet.setCaption("House builder");
    // Queued before runModal, which blocks until the sheet is closed, so these steps run inside
    // its event loop.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(sheet.window()->windowTitle(), "House builder");
        EXPECT_TRUE(sheet.applyButton()->isHidden());
        button->click();
        QTest::keyClick(sheet.window(), Qt::Key_Escape);
    });
    EXPECT_EQ(sheet.runModal(), kIdCancel);
    EXPECT_EQ(extra, 1);
    // Escape cancels without asking the page whether it may be left: no "leave" entry appears.
    EXPECT_EQ(log, (std::vector<std::string>{"active 510", "cancel 510"}));
    log.clear();
    QTimer::singleShot(0, [&] { sheet.okButton()->click(); });
    EXPECT_EQ(sheet.runModal(), kIdOk);
    // The second run has no "active 510" entry, since the page is still the active one from the
    // first run.
    EXPECT_EQ(log, (std::vector<std::string>{"leave 510", "ok 510"}));
}

TEST(PropertySheetLook, ButtonsSpeakTheLanguageOfTheSheet) {
    struct Language {
        const char* name;
        int32_t stringOffset, page;
        const char *ok, *cancel, *apply;
    };
    for (const Language& l : {Language{"en", 0, 510, "OK", "Cancel", "&Apply"},
                              Language{"fr", 2000, 20510, "OK", "Annuler", "&Appliquer"}}) {
        setLanguageStringOffset(l.stringOffset);
        std::vector<std::string> log;
        PropertySheet sheet("Maison");
        sheet.addPage(std::make_unique<LoggedPage>(l.page, log));
        // Put back before the checks: the button texts must have been read while the sheet was
        // being built, and later tests find the offset at 0 again.
        setLanguageStringOffset(0);
        EXPECT_EQ(sheet.okButton()->text(), l.ok) << l.name;
        EXPECT_EQ(sheet.cancelButton()->text(), l.cancel) << l.name;
        EXPECT_EQ(sheet.applyButton()->text(), l.apply) << l.name;
        sheet.start();
        sheet.show();
        QApplication::processEvents();
        testing::saveScreenshot(&sheet, QStringLiteral("sheet-%1").arg(l.name));
    }
}

TEST(PropertySheetLook, SizedToItsLargestPageFromTheStart) {
    std::vector<std::string> log;
    PropertySheet sheet("Builder");
    sheet.addPage(std::make_unique<LoggedPage>(510, log));
    PropertyPage* larger = sheet.addPage(std::make_unique<LoggedPage>(513, log));
    sheet.start();
    sheet.show();
    QApplication::processEvents();
    // Taken while only page 510 has been shown. Turning to the larger 513 must not change the
    // size.
    const QSize before = sheet.size();
    ASSERT_TRUE(sheet.setActivePage(1));
    QApplication::processEvents();
    EXPECT_EQ(sheet.size(), before);
    // The page stands whole inside the framed page area.
    const auto* area = qobject_cast<const QFrame*>(larger->parentWidget());
    ASSERT_NE(area, nullptr);
    // A frame of some width makes contentsRect smaller than the area, so the next check also fails
    // for a page that covers the frame.
    EXPECT_GT(area->frameWidth(), 0);
    EXPECT_TRUE(area->contentsRect().contains(larger->geometry()));
    testing::saveScreenshot(&sheet, QStringLiteral("sheet-larger-page"));
}

// More tabs than the pages are wide: the sheet widens so that every tab
// shows whole, with no scroll arrows, and a click lands on the tab shown.
TEST(PropertySheetLook, AsWideAsAllItsTabs) {
    std::vector<std::string> log;
    PropertySheet sheet("Builder");
    // The four templates repeat: k = 3 gives 513, k = 4 gives 510 again, and the last, k = 11,
    // gives 513.
    for (int k = 0; k < 12; ++k) sheet.addPage(std::make_unique<LoggedPage>(510 + k % 4, log));
    sheet.start();
    sheet.show();
    // Shrunk to the least size the sheet asks for, where a tab would be the first to lose its
    // place.
    sheet.resize(sheet.minimumSizeHint());
    QApplication::processEvents();
    auto* tabs = sheet.findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(tabs, nullptr);
    // QTabBar keeps its scroll arrows as child tool buttons and hides them while the tabs fit.
    for (const QToolButton* arrow : tabs->findChildren<QToolButton*>()) EXPECT_FALSE(arrow->isVisible());
    for (int tab = 0; tab < tabs->count(); ++tab) EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(tab))) << tab;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(11).center());
    EXPECT_EQ(sheet.activeIndex(), 11);
    testing::saveScreenshot(&sheet, QStringLiteral("sheet-many-tabs"));
}

TEST(PropertyPageExchange, LeavingSavesThePageData) {
    struct NumberPage : PropertyPage {
        NumberPage() : PropertyPage(510) {}
        int value = 3;
        void doDataExchange(DataExchange& dx) override { exchangeText(dx, 1101, value); }
    };
    // Stands in for the real boxes from before the sheet starts, so the refusal of bad input is
    // recorded and does not wait for a user.
    testing::ScriptedMessageBoxes boxes;
    PropertySheet sheet("S");
    auto* first = static_cast<NumberPage*>(sheet.addPage(std::make_unique<NumberPage>()));
    sheet.addPage(std::make_unique<NumberPage>());
    sheet.start();
    EXPECT_EQ(first->controlText(1101), "3");
    first->controlAs<QLineEdit>(1101)->setText("x");
    // "x" is not a number, so the exchange shows one box and the page is not left. With "9" the
    // leave succeeds and value becomes 9.
    EXPECT_FALSE(sheet.setActivePage(1));
    EXPECT_EQ(boxes.shown().size(), 1u);
    first->controlAs<QLineEdit>(1101)->setText("9");
    EXPECT_TRUE(sheet.setActivePage(1));
    EXPECT_EQ(first->value, 9);
}

// A field of a page left for the sheet's Cancel is no loss (the check of a
// field would keep open the sheet the user cancels); left for Apply it is.
TEST(PropertyPageExchange, LeavingAFieldForTheSheetsCancelIsNoLoss) {
    for (const bool cancel : {false, true}) {
        PropertySheet sheet("S");
        PropertyPage* page = sheet.addPage(std::make_unique<PropertyPage>(510));
        sheet.start();
        int losses = 0;
        page->on(ControlEvent::FocusLoss, 1101, [&] { ++losses; });
        // A widget gets the keyboard focus only in an active window, so without this the field
        // would have no focus to lose.
        ASSERT_TRUE(testing::activate(&sheet));
        page->control(1101)->setFocus();
        QApplication::processEvents();
        // The press moves the focus from the field to the button before the release clicks it, so
        // the loss comes up while the sheet is still open.
        QTest::mouseClick(cancel ? sheet.cancelButton() : sheet.applyButton(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(losses, cancel ? 0 : 1) << (cancel ? "Cancel" : "Apply");
    }
}

}  // namespace
}  // namespace ovt::ui

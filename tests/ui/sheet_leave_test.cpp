// Leaving a page of a property sheet: while the page is asked to leave,
// which may ask the user first, the tab strip shows its tab; a page that
// lets itself go may have the sheet show another page than the one asked
// for, and OK then stops on that page.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/property_sheet.h"

namespace ovt::ui::sheet_leave {
namespace {

// A page whose leave runs the test's `leaving`, which answers whether it lets the page go.
class LeftPage : public PropertyPage {
public:
    LeftPage(int32_t id, std::vector<std::string>& log) : PropertyPage(id), log_(log) {}
    std::function<bool()> leaving = [] { return true; };

    bool onSetActive() override {
        log_.push_back("active " + std::to_string(templateId()));
        return true;
    }
    bool onKillActive() override { return leaving(); }
    void onPageOK() override { log_.push_back("ok " + std::to_string(templateId())); }

private:
    std::vector<std::string>& log_;
};

class SheetLeave : public ::testing::Test {
protected:
    SheetLeave() : sheet("Sheet") {
        for (const int32_t id : {510, 511, 512}) pages.push_back(static_cast<LeftPage*>(sheet.addPage(std::make_unique<LeftPage>(id, log))));
        sheet.start();
        sheet.show();
        tabs = sheet.findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
        log.clear();
    }
    void clickTab(int tab) { QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center()); }

    std::vector<std::string> log;
    PropertySheet sheet;
    std::vector<LeftPage*> pages;
    QTabBar* tabs = nullptr;
};

TEST_F(SheetLeave, TheTabStripShowsThePageBeingLeft) {
    std::vector<int> tabWhileLeaving;
    bool letGo = false;
    pages[0]->leaving = [&] {
        tabWhileLeaving.push_back(tabs->currentIndex());
        return letGo;
    };
    clickTab(2);
    EXPECT_EQ(sheet.activeIndex(), 0);
    EXPECT_EQ(tabs->currentIndex(), 0);
    letGo = true;
    clickTab(2);
    EXPECT_EQ(sheet.activeIndex(), 2);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(tabWhileLeaving, (std::vector<int>{0, 0}));
}

TEST_F(SheetLeave, ALeaveMayShowAnotherPageInstead) {
    pages[0]->leaving = [&] {
        sheet.showInstead(2);
        return true;
    };
    clickTab(1);
    EXPECT_EQ(sheet.activeIndex(), 2);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_FALSE(pages[1]->created());
    EXPECT_EQ(log, (std::vector<std::string>{"active 512"}));
    // Once shown, the page is left for the page asked for.
    clickTab(1);
    EXPECT_EQ(sheet.activeIndex(), 1);
}

TEST_F(SheetLeave, OkStopsOnThePageShownInstead) {
    int finished = 0;
    sheet.setFinished([&](int code) { finished = code; });
    pages[0]->leaving = [&] {
        sheet.showInstead(2);
        return true;
    };
    EXPECT_FALSE(sheet.pressOK());
    EXPECT_EQ(sheet.activeIndex(), 2);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"active 512"})) << "no page took its OK";
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(sheet.pressOK());
    EXPECT_EQ(finished, kIdOk);
}

}  // namespace
}  // namespace ovt::ui::sheet_leave

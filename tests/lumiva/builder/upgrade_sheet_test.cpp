// The energy upgrade sheet: its three pages with the foundation page by
// foundation type, Reset beside OK (its place, enabled on the envelope page
// only, started by a mouse press and never by the keyboard), and the
// reset's question and core status.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/upgrade_sheet.h"
#include "app/lumiva/envelope/envelope_page.h"
#include "app/lumiva/foundation/basement_page.h"
#include "app/lumiva/foundation/crawl_page.h"
#include "app/lumiva/foundation/slab_page.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/mechanicals/mechanicals_page.h"
#include "lumiva/builder/builder_fixture.h"

namespace ovt::testing {
namespace {

using lumiva::CUPGRDSHT;

constexpr int kEnvelopeFlatInsulation = 1052;  // the envelope page's flat ceiling insulation
constexpr char kResetQuestion[] = "Reset all upgrade data to Base case values?";

// Fixture whose house run is a stub: each run records its operation, puts the test's chosen
// insulation into QemOpt(16) and returns the test's chosen status. A test sets resetInsulation and
// resetStatus before it starts a reset.
class UpgradeSheet : public BuilderPages {
protected:
    void SetUp() override {
        BuilderPages::SetUp();
        app->values().SheetMode = shell::kUpgradeSheetKind;
        lumiva::coreSeam().houseRun = [this](int32_t op, int32_t& status) {
            houseRuns.push_back(op);
            // Written even when the status is a refusal, so a page that reloaded after a refused
            // reset would show the new value and fail the test.
            QEM001.QemOpt(16) = resetInsulation;
            status = resetStatus;
        };
    }
    void TearDown() override {
        // The sheet goes first, while the document it was given and the rest of the base fixture
        // still stand.
        upgrade.reset();
        BuilderPages::TearDown();
    }
    // The sheet shown modeless on its envelope page.
    CUPGRDSHT& open() {
        // Assignment builds the new sheet before it destroys an old one, so a test that opens
        // several calls upgrade.reset() between them to keep two from existing at once.
        upgrade = std::make_unique<CUPGRDSHT>();
        upgrade->SetDocument(lumiva::houseDocuments().front());
        upgrade->start();
        upgrade->show();
        return *upgrade;
    }
    // A left-button click in the middle of Reset, and what it posted.
    void clickReset() {
        QPushButton* reset = upgrade->resetButton();
        QTest::mouseClick(reset, Qt::LeftButton, {}, reset->rect().center());
        // The press only posts the reset; the question comes up while these events run, so its
        // answer must be scripted before this call.
        QCoreApplication::processEvents();
    }
    // A list position counted from 0, one less than the QemOpt(16) value it stands for.
    int flatInsulationShown() const {
        return upgrade->page(CUPGRDSHT::kEnvelopeTab)->controlAs<QComboBox>(kEnvelopeFlatInsulation)->currentIndex();
    }

    std::unique_ptr<CUPGRDSHT> upgrade;
    std::vector<int32_t> houseRuns;
    int32_t resetStatus = 0, resetInsulation = 0;
};

// A null page gives false, so a page that was not made fails the expectation instead of crashing.
template <typename Page>
bool isA(ui::PropertyPage* page) {
    return dynamic_cast<Page*>(page) != nullptr;
}

TEST_F(UpgradeSheet, ThreePagesWithTheFoundationPageOfTheFoundationType) {
    // Runs past both ends of the named types: 10 is the slab, 7 to 9 the crawl space, and the
    // rest, -1, 0 and 11 among them, fall to the basement page.
    for (int32_t type = -1; type <= 11; ++type) {
        SCOPED_TRACE(type);
        // Set before the sheet is constructed, because the pages are examined without start() or
        // show().
        QEM001.QemOpt(7) = type;
        CUPGRDSHT sheet;
        ASSERT_EQ(sheet.pageCount(), 3);
        EXPECT_TRUE(isA<lumiva::CQEMPG3>(sheet.page(CUPGRDSHT::kEnvelopeTab)));
        ui::PropertyPage* foundation = sheet.page(CUPGRDSHT::kFoundationTab);
        if (type == 10) EXPECT_TRUE(isA<lumiva::CFdtnSlab>(foundation));
        else if (type >= 7 && type <= 9) EXPECT_TRUE(isA<lumiva::CFdtnCraw>(foundation));
        else EXPECT_TRUE(isA<lumiva::CBSMTPg>(foundation));
        EXPECT_TRUE(isA<lumiva::CQEMPG4>(sheet.page(CUPGRDSHT::kMechanicalsTab)));
        // This sheet is never shown, so isVisible() would be false for any button; isVisibleTo()
        // tells whether Apply itself is hidden.
        EXPECT_FALSE(sheet.applyButton()->isVisibleTo(&sheet));
        EXPECT_EQ(sheet.caption(), "Lumiva House Builder ");
    }
}

TEST_F(UpgradeSheet, ResetStandsOneStepLeftOfOkAndAFifthOfAStepWider) {
    struct Case {
        QRect ok, cancel, reset;
    };
    // The step is Cancel's left less OK's left. Reset's left is OK's left less six fifths of the
    // step, and its width is OK's plus the added fifth, which keeps the gap between buttons. In
    // the first row the step is 290 - 200 = 90, so the left is 200 - 108 = 92 and the width 80 +
    // 18 = 98, ending 10 short of OK.
    const Case cases[] = {
        {{200, 10, 80, 24}, {290, 10, 80, 24}, {92, 10, 98, 24}},   // step 90: a fifth is 18
        {{100, 5, 75, 23}, {187, 5, 75, 23}, {-4, 5, 92, 23}},      // step 87: 104.4 truncated to 104
        {{400, 300, 60, 20}, {460, 300, 60, 20}, {328, 300, 72, 20}},  // buttons touching
    };
    for (const Case& c : cases) EXPECT_EQ(lumiva::resetRectangle(c.ok, c.cancel), c.reset) << c.reset.x();

    CUPGRDSHT& sheet = open();
    sheet.resize(sheet.sizeHint());
    QCoreApplication::processEvents();
    const QRect ok = sheet.okButton()->geometry(), cancel = sheet.cancelButton()->geometry();
    // The rectangle is measured from OK towards Cancel, so it lies left of OK only when Cancel is
    // on the right.
    ASSERT_LT(ok.left(), cancel.left());
    EXPECT_EQ(sheet.resetRect(), lumiva::resetRectangle(ok, cancel));
    EXPECT_EQ(sheet.resetButton()->geometry(), sheet.resetRect());
    // QRect::right() is left + width - 1, so buttons that just touch still pass.
    EXPECT_LT(sheet.resetRect().right(), ok.left()) << "beside OK, not over it";
    EXPECT_GE(sheet.resetRect().left(), 0);
    EXPECT_TRUE(sheet.resetButton()->isVisible());
    EXPECT_EQ(sheet.resetButton()->text(), "Reset");

    sheet.resize(sheet.width() + 150, sheet.height());  // OK moves: Reset follows
    // No events are run after the resize, so Reset has to move within the resize itself.
    EXPECT_EQ(sheet.resetButton()->geometry(), lumiva::resetRectangle(sheet.okButton()->geometry(),
                                                                      sheet.cancelButton()->geometry()));
}

TEST_F(UpgradeSheet, ResetWorksOnTheEnvelopePageOnly) {
    CUPGRDSHT& sheet = open();
    QPushButton* reset = sheet.resetButton();
    EXPECT_TRUE(reset->isEnabled());
    for (int page : {CUPGRDSHT::kFoundationTab, CUPGRDSHT::kMechanicalsTab}) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(sheet.setActivePage(page));
        EXPECT_FALSE(reset->isEnabled());
        // Yes is scripted so that a press that got through would go on to a house run and also
        // show up in houseRuns.
        boxes.script({platform::kButtonYes});
        clickReset();
        EXPECT_TRUE(boxes.shown().empty()) << "a press on the disabled button does nothing";
        ASSERT_TRUE(sheet.setActivePage(CUPGRDSHT::kEnvelopeTab));
        EXPECT_TRUE(reset->isEnabled());
    }
    EXPECT_TRUE(houseRuns.empty());
}

TEST_F(UpgradeSheet, OnlyALeftMousePressStartsTheReset) {
    CUPGRDSHT& sheet = open();
    QPushButton* reset = sheet.resetButton();
    // Counts Qt's own clicked signal, which the space bar does raise; the missing question then
    // shows that the reset does not hang on that signal.
    QSignalSpy clicked(reset, &QPushButton::clicked);
    reset->setFocus();
    QTest::keyClick(reset, Qt::Key_Space);
    QTest::mouseClick(reset, Qt::RightButton, {}, reset->rect().center());
    QCoreApplication::processEvents();
    // The one click is the space bar's; the right button adds none.
    EXPECT_EQ(clicked.count(), 1) << "the space bar pressed the button";
    EXPECT_TRUE(boxes.shown().empty());

    boxes.script({platform::kButtonNo});
    clickReset();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(lastBox(), kResetQuestion);
    EXPECT_EQ(boxes.shown().back().buttons(), platform::kButtonsYesNo);
}

TEST_F(UpgradeSheet, TheResetAskedAndItsStatusDecideWhatThePageShows) {
    struct Case {
        const char* name;
        int32_t answer, status;
        std::vector<int32_t> runs;
        bool shownAnew;  // and the house counts as changed
    };
    const Case cases[] = {
        {"answered No", platform::kButtonNo, 0, {}, false},
        {"the core refuses", platform::kButtonYes, 1, {LVFUN_RESET}, false},
        {"reset", platform::kButtonYes, 0, {LVFUN_RESET}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUPGRDSHT& sheet = open();
        const int before = flatInsulationShown();
        // Position 0 gives the value 2, shown at position 1; any other position, say 3, gives the
        // value 1, shown at position 0. A reload is therefore always visible.
        resetInsulation = before == 0 ? 2 : 1;  // the reset's value differs from the one shown
        resetStatus = c.status;
        // The recorded runs and boxes outlive a sheet, so they are emptied for each case.
        houseRuns.clear();
        boxes.clear();
        // Cleared after the sheet is open, so that a changed mark can come only from the reset.
        lumiva::houseDocuments().front()->setModified(false);
        boxes.script({c.answer});
        // Called directly, without the posted press, so question, run and reload are over when it
        // returns.
        sheet.OnReset();
        EXPECT_EQ(lastBox(), kResetQuestion);
        EXPECT_EQ(houseRuns, c.runs);
        // After a refusal QemOpt(16) already holds the new value, yet the page must keep the old
        // position.
        EXPECT_EQ(flatInsulationShown(), c.shownAnew ? resetInsulation - 1 : before);
        EXPECT_EQ(lumiva::houseDocuments().front()->isModified(), c.shownAnew);
        EXPECT_TRUE(sheet.resetButton()->isEnabled());
        upgrade.reset();
    }
}

TEST_F(UpgradeSheet, ScreenshotsInBothLanguages) {
    inBothLanguages([&](const char* language) {
        const bool french = std::string(language) == "fr";
        CUPGRDSHT& sheet = open();
        EXPECT_EQ(sheet.resetButton()->text(), french ? "Réinitialiser" : "Reset");
        boxes.clear();
        // No leaves the house as it was, so the screenshot shows the sheet without a reset.
        boxes.script({platform::kButtonNo});
        sheet.OnReset();
        // Message boxes take their texts in Windows-1252.
        EXPECT_EQ(lastBox(), french ? "R\xE9initialiser toutes les donn\xE9" "es d'am\xE9liorations aux valeurs du "
                                      "sc\xE9nario de base?"
                                    : kResetQuestion);
        shoot(&sheet, lumiva::kEnergyUpgrade, language);
        // Closed here so that the next language builds its own sheet with its own texts.
        upgrade.reset();
    });
}

}  // namespace
}  // namespace ovt::testing

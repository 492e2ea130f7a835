// The house builder sheet: the foundation page by foundation type and its
// exchange, Default All across the pages, the default-library record applied
// with its results and core calls, and the question before Enter closes it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "app/lumiva/builder/builder_prompts.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/envelope_check_page.h"
#include "app/lumiva/builder/garage_page.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/builder/project_id_page.h"
#include "app/lumiva/envelope/envelope_page.h"
#include "app/lumiva/foundation/basement_page.h"
#include "app/lumiva/foundation/crawl_page.h"
#include "app/lumiva/foundation/slab_page.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/mechanicals/mechanicals_page.h"
#include "app/structure_library/library_transfer.h"
#include "lumiva/builder/builder_fixture.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using lumiva::CQEMSHT;
using lumiva::FoundationPage;

// Puts recorders in front of the core calls and owns one modeless sheet. Tests call open(), work
// on the sheet, then read defaultsCalls, ended and the QEM001 record.
class BuilderSheet : public BuilderPages {
protected:
    void SetUp() override {
        BuilderPages::SetUp();
        QEM001.QemOpt(63) = 1;  // the library defaults were applied
        QEM001.QemOpt(2) = 1985;  // Main Selectors is left only with a year built
        // The main-selector change check keeps the changes without asking.
        lumiva::coreSeam().quickEntry = [this](int32_t op, int32_t& status) {
            // Each op is recorded; op 37 is answered here with status 2, and the others go on to
            // QEMFUN.
            quickEntry.push_back(op);
            if (op == 37) status = 2;
            else QEMFUN(op, status);
        };
        lumiva::coreSeam().libraryDefaults = [this](int32_t op, int32_t& status) {
            // The defaults call stops here and never reaches the core. defaultsStatus is read at
            // the time of the call, so a test can change it after SetUp.
            defaultsCalls.push_back(op);
            status = defaultsStatus;
        };
    }
    // The sheet shown modeless; what ended it in `ended`.
    CQEMSHT& open() {
        // Assigning builds the new sheet before the old one is destroyed, which is why tests that
        // open several reset builder in between.
        builder = std::make_unique<CQEMSHT>();
        builder->SetDocument(lumiva::houseDocuments().front());
        // Set before start(), so that an end of the sheet at any later point is recorded.
        builder->setFinished([this](int code) { ended = code; });
        builder->start();
        return *builder;
    }
    void TearDown() override {
        // The sheet goes first, while the document it was given and the rest of the base fixture
        // are still there.
        builder.reset();
        BuilderPages::TearDown();
    }
    // Being static, each instance is a plain function that can be stored in a table, as the
    // foundation test does.
    template <typename Page>
    static bool isA(ui::PropertyPage* page) {
        return dynamic_cast<Page*>(page) != nullptr;
    }

    std::unique_ptr<CQEMSHT> builder;
    std::vector<int32_t> defaultsCalls;
    int32_t defaultsStatus = 0;
    // 0 means that the sheet has not ended; tests set it back to 0 before each new attempt.
    int ended = 0;
};

TEST_F(BuilderSheet, TheFoundationTypeChoosesTheFourthTab) {
    // The range runs past both ends of the special types: 6 is still a basement, 7 to 9 are crawl
    // spaces, 10 is a slab, and -1, 0 and 11 fall back to the basement.
    for (int32_t type = -1; type <= 11; ++type) {
        SCOPED_TRACE(type);
        const FoundationPage expected = type == 10               ? FoundationPage::Slab
                                        : type >= 7 && type <= 9 ? FoundationPage::CrawlSpace
                                                                 : FoundationPage::Basement;
        EXPECT_EQ(lumiva::foundationPageFor(type), expected);
    }
    const std::pair<int32_t, bool (*)(ui::PropertyPage*)> sheets[] = {
        {1, &isA<lumiva::CBSMTPg>}, {8, &isA<lumiva::CFdtnCraw>}, {10, &isA<lumiva::CFdtnSlab>}};
    for (const auto& [type, fits] : sheets) {
        SCOPED_TRACE(type);
        // Must be set before the sheet is constructed, since the pages are checked without start()
        // ever being called.
        QEM001.QemOpt(7) = type;
        CQEMSHT sheet;
        ASSERT_EQ(sheet.pageCount(), 7);
        EXPECT_TRUE(isA<lumiva::CQFileID>(sheet.page(0)));
        EXPECT_TRUE(isA<lumiva::CQEMPG1>(sheet.page(1)));
        EXPECT_TRUE(fits(sheet.page(CQEMSHT::kFoundationTab)));
        EXPECT_TRUE(isA<lumiva::CQEMPG4>(sheet.page(4)));
        EXPECT_TRUE(isA<lumiva::CPGGragA>(sheet.page(5)));
        EXPECT_TRUE(isA<lumiva::CQEMPG2>(sheet.page(CQEMSHT::kEnvelopeCheckTab)));
    }
}

TEST_F(BuilderSheet, AChangedFoundationTypeReplacesTheFourthTab) {
    QEM001.QemOpt(7) = 1;
    CQEMSHT& sheet = open();
    ASSERT_EQ(sheet.activeIndex(), CQEMSHT::kMainSelectorsTab) << "the sheet opens on Main Selectors";
    auto* selectors = sheet.mainSelectors();
    // Visiting the tab creates its page. Without this visit, the later check that the page is not
    // created would hold even if the old page had been kept.
    ASSERT_TRUE(sheet.setActivePage(CQEMSHT::kFoundationTab));
    ASSERT_TRUE(sheet.page(CQEMSHT::kFoundationTab)->created());
    ASSERT_TRUE(sheet.setActivePage(CQEMSHT::kMainSelectorsTab));

    // The list counts from 0 and the record from 1, so index 1 is stored as type 2. It is stored
    // only when Main Selectors is left.
    select(selectors, lumiva::selectors::kFoundation, 1);  // shallow basement: the same page class
    // Leaves for Project ID and not for the foundation tab, because activating that tab would
    // create the new page and hide that it was replaced.
    ASSERT_TRUE(sheet.setActivePage(0));
    EXPECT_EQ(QEM001.QemOpt(7), 2);
    EXPECT_TRUE(isA<lumiva::CBSMTPg>(sheet.page(CQEMSHT::kFoundationTab)));
    EXPECT_FALSE(sheet.page(CQEMSHT::kFoundationTab)->created()) << "made anew";

    ASSERT_TRUE(sheet.setActivePage(CQEMSHT::kMainSelectorsTab));
    // Index 6 becomes type 7, the first of the crawl-space types, so this time the page class
    // changes too.
    select(selectors, lumiva::selectors::kFoundation, 6);  // open crawl space
    // Goes straight to the tab whose page is being replaced: the swap happens during the switch,
    // and the sheet must still land on the fourth tab with its neighbours in place.
    ASSERT_TRUE(sheet.setActivePage(CQEMSHT::kFoundationTab));
    EXPECT_EQ(sheet.activeIndex(), CQEMSHT::kFoundationTab);
    EXPECT_TRUE(isA<lumiva::CFdtnCraw>(sheet.page(CQEMSHT::kFoundationTab)));
    EXPECT_TRUE(isA<lumiva::CQEMPG4>(sheet.page(4)));
    EXPECT_TRUE(isA<lumiva::CPGGragA>(sheet.page(5)));
    EXPECT_TRUE(isA<lumiva::CQEMPG2>(sheet.page(CQEMSHT::kEnvelopeCheckTab)));
    EXPECT_EQ(sheet.pageCount(), 7);
}

TEST_F(BuilderSheet, DefaultAllWorksOnMainSelectorsOnly) {
    CQEMSHT& sheet = open();
    QPushButton* button = sheet.defaultAllButton();
    EXPECT_TRUE(button->isEnabled()) << "created enabled, on Main Selectors";
    EXPECT_EQ(button->text(), "Default All");
    EXPECT_GE(button->minimumWidth(), sheet.okButton()->sizeHint().width() + 40);
    for (int page = 0; page < sheet.pageCount(); ++page) {
        if (page == CQEMSHT::kMainSelectorsTab) continue;
        SCOPED_TRACE(page);
        ASSERT_TRUE(sheet.setActivePage(page));
        EXPECT_FALSE(button->isEnabled());
        // Going back each time means that every other page is entered from Main Selectors with the
        // button enabled, so each pass sees it change both ways.
        ASSERT_TRUE(sheet.setActivePage(CQEMSHT::kMainSelectorsTab));
        EXPECT_TRUE(button->isEnabled());
    }
}

TEST_F(BuilderSheet, DefaultAllAnsweredNoChangesNothing) {
    CQEMSHT& sheet = open();
    // Copied after open(), so whatever opening the sheet writes to the record does not count as a
    // change.
    const Qem001Record before = QEM001;
    boxes.script({platform::kButtonNo});
    // Has no handler; it is here only to show that no notice was opened.
    DialogDriver driver;
    sheet.defaultAllButton()->click();
    EXPECT_EQ(lastBox(), "Default everything according to the current Default Library?");
    EXPECT_TRUE(defaultsCalls.empty());
    EXPECT_TRUE(driver.opened().empty());
    EXPECT_EQ(std::memcmp(&before, &QEM001, sizeof before), 0);
}

TEST_F(BuilderSheet, DefaultAllAppliesTheRecordAndShowsTheNotice) {
    CQEMSHT& sheet = open();
    app->values().StructureLibraryPath = folder / "Dat/LVSTD.SLB";
    boxes.script({platform::kButtonYes});
    DialogDriver driver;
    driver.whenOpens(lumiva::kLibRecordAppliedTemplate,
                     [](ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdOk)->click(); });
    // Left uncommitted on the page, so the type 7 expected below can only come from the button's
    // own commit.
    select(sheet.mainSelectors(), lumiva::selectors::kFoundation, 6);
    sheet.defaultAllButton()->click();
    // One call, not two, because SetUp marks the defaults as already applied in QemOpt(63).
    EXPECT_EQ(defaultsCalls, (std::vector<int32_t>{1}));
    EXPECT_EQ(driver.opened(), (std::vector<int32_t>{lumiva::kLibRecordAppliedTemplate}));
    EXPECT_EQ(QEM001.QemOpt(7), 7) << "Main Selectors committed first";
}

// Lumiva.INI may name the default library through another way to the
// program folder; Main Selectors shows the library whose file it is.
TEST_F(BuilderSheet, TheDefaultLibraryBoxShowsTheLibraryWhateverItsSpelling) {
    TemporaryFolder elsewhere;
    std::filesystem::create_directory_symlink(folder.path(), elsewhere / "linked");
    std::filesystem::create_directories(elsewhere / "original/Dat");
    // A copy in another folder under the same name still counts as LVSTD.SLB, while the same bytes
    // named MINE.SLB match nothing, so equal content alone is not enough.
    std::filesystem::copy_file(folder / "Dat/LVSTD.SLB", elsewhere / "original/Dat/LVSTD.SLB");
    std::filesystem::copy_file(folder / "Dat/LVSTD.SLB", elsewhere / "MINE.SLB");
    const struct {
        std::filesystem::path named;
        const char* shown;
    } cases[] = {
        {folder / "Dat/LVSTD.SLB", "LVSTD.SLB"},
        {elsewhere / "linked/Dat/LVSTD.SLB", "LVSTD.SLB"},
        {folder / "Dat/../Dat/lvstd.slb", "LVSTD.SLB"},
        {elsewhere / "original/Dat/LVSTD.SLB", "LVSTD.SLB"},
        {elsewhere / "MINE.SLB", ""},  // the user's own library, not one of the list
    };
    const std::filesystem::path before = app->values().StructureLibraryPath;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named.string());
        // Set before open(), because the box is read as soon as the sheet has started.
        app->values().StructureLibraryPath = c.named;
        CQEMSHT& sheet = open();
        const auto* libraries = sheet.mainSelectors()->controlAs<QComboBox>(lumiva::selectors::kLibrary);
        ASSERT_NE(libraries, nullptr);
        EXPECT_EQ(libraries->currentText().toStdString(), c.shown);
        builder.reset();
    }
    app->values().StructureLibraryPath = before;
}

// The result tells the outcome: 1 for a first application, 2 for a repeated one, 0 without a
// location, and a negative number on failure. A failing defaults call negates the code it would
// have given, so 1 becomes -1 and 2 becomes -2; a missing or refused record gives -1.
TEST_F(BuilderSheet, ApplyingTheLibraryRecordAnswersByOutcome) {
    struct Case {
        const char* name;
        int32_t region;
        int32_t transferred;
        int32_t appliedBefore;
        int32_t status;
        int32_t result;
        // How often the defaults are called: twice for a first application, even when the call
        // fails, once for a repeated one, and not at all when no record was transferred or the
        // region is 0.
        std::size_t calls;
    };
    // A refused record has shown its own message; no record, message 10237.
    constexpr int32_t kRefused = structlib::kTransferRefused;
    const Case cases[] = {
        {"first application", 1, 1, 0, 0, 1, 2},  {"again", 1, 1, 1, 0, 2, 1},
        {"no location", 0, 1, 1, 0, 0, 0},        {"no record", 1, 0, 1, 0, -1, 0},
        {"first one fails", 1, 1, 0, 1, -1, 2},   {"again fails", 1, 1, 1, 1, -2, 1},
        {"record refused", 1, kRefused, 0, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied so that the handler holds its own value and does not depend on the loop's
        // reference.
        const int32_t transferred = c.transferred;
        lumiva::coreSeam().transferLibraryRecord = [transferred](const std::string&, const std::string&, int32_t) {
            return transferred;
        };
        app->values().StructureLibraryPath = folder / "Dat/LVSTD.SLB";
        defaultsCalls.clear();
        boxes.clear();
        defaultsStatus = c.status;
        // Set again for each case, replacing the 1 from SetUp; it decides between a first and a
        // repeated application.
        QEM001.QemOpt(63) = c.appliedBefore;
        const lumiva::LibraryPlace place{c.region, 1, 1985};
        EXPECT_EQ(lumiva::applyLibraryRecord(lumiva::houseDocuments().front(), place, lumiva::kDefaultsByButton),
                  c.result);
        // The parentheses matter: they make c.calls copies of op 1, so 2 gives {1, 1} and 0 gives
        // an empty list. Braces would make a list of the two numbers.
        EXPECT_EQ(defaultsCalls, std::vector<int32_t>(c.calls, 1));
        EXPECT_EQ(boxes.shown().size(), c.transferred == 0 ? 1u : 0u);
    }
}

TEST_F(BuilderSheet, TheAutomaticApplicationLeavesAnOpenCrawlSpaceUnheated) {
    lumiva::coreSeam().transferLibraryRecord = [](const std::string&, const std::string&, int32_t) { return 1; };
    app->values().StructureLibraryPath = folder / "Dat/LVSTD.SLB";
    // Type 7 is the open crawl space and expects 2; the closed crawl space, 9, and a basement, 1,
    // expect 1.
    for (const auto& [type, heated] : {std::pair{7, 2}, std::pair{9, 1}, std::pair{1, 1}}) {
        SCOPED_TRACE(type);
        defaultsCalls.clear();
        QEM001.QemOpt(7) = type;
        // Cleared so that a value left by the previous type cannot satisfy the check.
        QEM001.QemOpt(29) = 0;
        EXPECT_EQ(lumiva::applyLibraryRecord(lumiva::houseDocuments().front(), lumiva::modelPlace(),
                                             lumiva::kDefaultsAutomatic),
                  2);
        // The automatic application passes op 2 where the button passes op 1; the result is 2
        // because the defaults count as applied before.
        EXPECT_EQ(defaultsCalls, (std::vector<int32_t>{2}));
        EXPECT_EQ(QEM001.QemOpt(29), heated);
    }
}

TEST_F(BuilderSheet, EnterAsksBeforeClosingAndOkDoesNot) {
    CQEMSHT& sheet = open();
    ASSERT_TRUE(sheet.setActivePage(0));
    auto* project = static_cast<lumiva::CQFileID*>(sheet.page(0));
    const auto pressEnter = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Sent to an edit field on the page, so Enter has to find its way from there to the sheet
        // as it does when a user is typing.
        QApplication::sendEvent(project->control(lumiva::project::kFirstName), &press);
    };
    // No comes first and must leave the sheet running. After Yes has ended it, builder still owns
    // the sheet, so the OK button below can be clicked on the same object.
    for (const auto& [answer, closes] : {std::pair{lumiva::kIdNo, false}, std::pair{lumiva::kIdYes, true}}) {
        SCOPED_TRACE(answer);
        ended = 0;
        DialogDriver driver;
        // The handler copies the answer under a new name, since before C++20 a lambda cannot
        // capture a structured binding directly.
        driver.whenOpens(lumiva::kLeaveBuilderTemplate,
                         [button = answer](ui::Dialog& d) { d.controlAs<QPushButton>(button)->click(); });
        pressEnter();
        EXPECT_EQ(driver.opened(), (std::vector<int32_t>{lumiva::kLeaveBuilderTemplate}));
        EXPECT_EQ(ended, closes ? ui::kIdOk : 0);
    }
    // Cleared because the Yes round left kIdOk here, which is also what the OK button must give.
    ended = 0;
    DialogDriver driver;
    sheet.okButton()->click();
    EXPECT_TRUE(driver.opened().empty());
    EXPECT_EQ(ended, ui::kIdOk);
}

// At the smallest size the sheet takes, every tab shows whole without scroll
// arrows, and a click on a tab shows that tab's page.
TEST_F(BuilderSheet, EveryTabShowsWholeInBothLanguages) {
    inBothLanguages([&](const char* language) {
        SCOPED_TRACE(language);
        CQEMSHT& sheet = open();
        // Needed for the arrow check: in a window that is not shown, isVisible() is false for
        // every child and the check would prove nothing.
        sheet.show();
        sheet.resize(sheet.minimumSizeHint());
        EXPECT_LE(sheet.frameGeometry().width(), 1280);
        // Direct children only, so that a tab bar inside one of the pages is not taken for the
        // sheet's own.
        auto* tabs = sheet.findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(tabs, nullptr);
        ASSERT_EQ(tabs->count(), 7);
        // QTabBar's scroll arrows are tool buttons among its children, and they show when the tabs
        // do not fit.
        for (const QToolButton* arrow : tabs->findChildren<QToolButton*>()) EXPECT_FALSE(arrow->isVisible());
        for (int tab = 0; tab < tabs->count(); ++tab) {
            EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(tab))) << tab;
            // A tab narrower than its text would have the caption cut short even though the tab
            // itself lies inside the bar.
            EXPECT_GE(tabs->tabRect(tab).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(tab))) << tab;
        }
        // The sheet opens on tab 1, so tab 1 comes last; that way each click has to change the
        // page.
        for (const int tab : {6, 5, 4, 3, 2, 0, 1}) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
            EXPECT_EQ(sheet.activeIndex(), tab);
        }
        // Destroyed before the next language, so that its sheet is built from scratch with the new
        // texts.
        builder.reset();
    });
}

TEST_F(BuilderSheet, ScreenshotsOfEveryTabInBothLanguages) {
    inBothLanguages([&](const char* language) {
        CQEMSHT& sheet = open();
        EXPECT_EQ(sheet.defaultAllButton()->text(), std::string(language) == "fr" ? "Tout par défaut" : "Default All");
        // Taken from the open sheet, since the fourth tab's form depends on the house's foundation
        // type.
        const int32_t foundation = sheet.foundationPage() == FoundationPage::Slab         ? lumiva::kSlabPageTemplate
                                   : sheet.foundationPage() == FoundationPage::CrawlSpace ? lumiva::kCrawlPageTemplate
                                                                                          : lumiva::kBasementPageTemplate;
        // In tab order, because the page number is the index into this list.
        const int32_t templates[] = {lumiva::kProjectIdTemplate, lumiva::kMainSelectorsTemplate,
                                     lumiva::kEnvelopePageTemplate, foundation, lumiva::kMechanicalsTemplate,
                                     lumiva::kGarageTemplate, lumiva::kEnvelopeCheckTemplate};
        // Keeps the loop below inside the list, and fails here when a page is added without its
        // template.
        ASSERT_EQ(sheet.pageCount(), int(std::size(templates)));
        for (int page = 0; page < sheet.pageCount(); ++page) {
            ASSERT_TRUE(sheet.setActivePage(page)) << page;
            shoot(&sheet, templates[page], language);
        }
        builder.reset();
    });
}

}  // namespace
}  // namespace ovt::testing

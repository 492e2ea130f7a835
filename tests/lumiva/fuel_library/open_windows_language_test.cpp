// The library windows open when the user switches the program's language
// in Preferences follow it with the menus, both ways: the fuel-cost
// library's window (its untitled name, its tree of fuels, its toolbar's
// tips and the page of the block shown, which keeps what was typed) and
// the structure library's record form (its template, its labels and its
// lists, on the record it showed).
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include "app/lumiva/library_document.h"
#include "app/lumiva/library_editor/library_form.h"
#include "app/lumiva/preferences_dlg.h"
#include "app/shell/language_switch.h"
#include "fuel_library_fixture.h"
#include "platform/ui/testing/dialog_driver.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

using lumiva::CFuelCostDoc;
using lumiva::CFuelCostFrame;

// What a window shows that speaks a language.
struct Spoken {
    const char* untitled;    // a new fuel-cost library's name, before its number
    const char* firstFuel;   // the tree's first fuel
    const char* addTip;      // the toolbar's tooltips
    const char* expandTip;
    int32_t blockPage;       // the block page's template
    int32_t libraryForm;     // the record form's template
    const char* unitsLabel;  // the form's first label
};

constexpr Spoken kEnglish{"Fuel Cost", "Electricity", "Add Rate Block", "Expand All", 20000, 102, "Units"};
constexpr Spoken kFrench{"Coûts en carburant", "Électricité", "Ajouter une structure tarifaire", "Développer tout",
                         20027,                20002,         "Unités"};

class OpenWindowsLanguage : public FuelLibraryFixture {
protected:
    // Preferences, Language, OK, as the user switches.
    void choose(bool french) {
        const int32_t shown = shell::AppLanguage() == shell::kFrench
                                  ? shell::kFrenchTemplates[shell::dialogSlot("CPreferencesDlg")].french
                                  : lumiva::kPreferencesTemplate;
        driver.whenOpens(shown, [french](ui::Dialog& d) {
            d.controlAs<QListWidget>(1033)->setCurrentRow(french ? 1 : 0);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        app->frame()->preferences();
    }
    static QStringList tips(const CFuelCostFrame& window) {
        QStringList texts;
        for (QAction* action : window.toolbar()->actions())
            if (!action->isSeparator()) texts << action->toolTip();
        return texts;
    }
    static bool hasLabel(const QWidget& form, const QString& text) {
        for (const QLabel* label : form.findChildren<QLabel*>())
            if (label->text() == text) return true;
        return false;
    }

    DialogDriver driver;
};

TEST_F(OpenWindowsLanguage, TheLibraryWindowsFollowTheLanguageBothWays) {
    ASSERT_TRUE(start());
    app->frame()->showMaximized();
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kNewFuelCostLibrary));
    CFuelCostDoc* fuel = fuelDocuments().back();
    CFuelCostFrame* window = windowOf(*fuel);
    ASSERT_NE(window, nullptr);
    const int number = fuel->title().mid(QString::fromUtf8(kEnglish.untitled).size()).toInt();
    ASSERT_GT(number, 0) << fuel->title().toStdString();
    QTreeWidget* tree = window->tree()->tree();
    tree->setCurrentItem(tree->topLevelItem(0));
    ASSERT_TRUE(ui::executeCommand({childFrameOf(*fuel)}, lumiva::kAddRateBlock));
    const auto page = [window]() -> ui::Dialog* {
        auto* sheet = dynamic_cast<lumiva::CFuelCostSheet*>(window->rightPane());
        return sheet != nullptr ? sheet->GetPage(0) : nullptr;
    };
    ASSERT_NE(page(), nullptr);
    ui::setControlText(page()->control(1165), QStringLiteral("HYDRO-1"));  // typed, not yet stored

    ui::Document* library = app->openDocumentFile(folder / "Dat/LVSTD.SLB");
    ASSERT_NE(library, nullptr);
    auto* form = dynamic_cast<lumiva::CLIBView*>(library->views().front());
    ASSERT_NE(form, nullptr);
    const QString zone = form->libraryForm().controlText(1002);
    ASSERT_FALSE(zone.isEmpty());
    structlib::StructureLibrary& records = static_cast<lumiva::CLIBDoc&>(*library).library();
    const structlib::CLibRecord shownRecord = records.Records[std::size_t(records.CurrentIndex)];

    for (const bool french : {true, false}) {
        SCOPED_TRACE(french ? "French" : "English");
        choose(french);
        ASSERT_EQ(shell::AppLanguage(), french ? shell::kFrench : shell::kEnglish);
        const Spoken& words = french ? kFrench : kEnglish;
        EXPECT_EQ(fuel->title(), QString::fromUtf8(words.untitled) + QString::number(number));
        EXPECT_EQ(tree->topLevelItem(0)->text(0), QString::fromUtf8(words.firstFuel));
        EXPECT_TRUE(tips(*window).contains(QString::fromUtf8(words.addTip))) << tips(*window).join('|').toStdString();
        EXPECT_TRUE(tips(*window).contains(QString::fromUtf8(words.expandTip)));
        ASSERT_NE(page(), nullptr) << "the block stays shown";
        EXPECT_EQ(page()->templateId(), words.blockPage);
        EXPECT_EQ(page()->controlText(1165), QStringLiteral("HYDRO-1"));
        EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("HYDRO-1"));
        EXPECT_EQ(form->libraryForm().templateId(), words.libraryForm);
        EXPECT_TRUE(hasLabel(form->libraryForm(), QString::fromUtf8(words.unitsLabel)));
        EXPECT_EQ(form->libraryForm().controlText(1002), zone) << "the record shown stays";
        EXPECT_NE(records.IsEqual(records.Records[std::size_t(records.CurrentIndex)], shownRecord), 0)
            << "a record only shown again is no change";
        app->frame()->mdiArea()->setActiveSubWindow(childFrameOf(*fuel));
        QTest::qWait(50);
        saveScreenshot(app->frame(), QStringLiteral("lumiva-window-switched-fuel-costs-%1").arg(french ? "fr" : "en"));
        app->frame()->mdiArea()->setActiveSubWindow(childFrameOf(*library));
        QTest::qWait(50);
        saveScreenshot(app->frame(), QStringLiteral("lumiva-window-switched-library-%1").arg(french ? "fr" : "en"));
    }
}

}  // namespace
}  // namespace ovt::testing

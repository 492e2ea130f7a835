// The code selectors as a person sees them: where they open, and a picture
// of every template in both languages (OVT_UI_SCREENSHOTS), filled from the
// core's lists of the language.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

#include "app/codes/construction_selectors.h"
#include "app/codes/favourite_code_dlg.h"
#include "app/codes/framing_dialogs.h"
#include "app/codes/lintel_selectors.h"
#include "app/codes/window_selectors.h"
#include "app/lumiva/main_frame.h"
#include "platform/ui/testing/dialog_driver.h"
#include "screenshots.h"
#include "selector_actions.h"

namespace ovt::testing {
namespace {

using namespace codes;

// Opens the code selector dialogs one after another without a user and records what they show. A
// call of show registers a callback with the driver and runs the dialog modally; the callback
// saves the picture, notes position and selection, then cancels. Selection and item text stay in
// the fixture until the next show overwrites them, so a test must check them right after the
// dialog they belong to. One test walks through the templates in English and then in French, the
// other compares opening positions.
class CodeSelectorWindows : public CodeSelectorFixture {
protected:
    // Opens the dialog, saves its picture, checks it fits the screen, and
    // answers where it opened.
    QPoint show(ui::Dialog& dialog, const QString& suffix = {}) {
        QPoint at;
        // The callback must be registered before runModal, which returns only once the dialog is
        // closed; the done call at its end is what closes it.
        driver.whenOpens(dialog.templateId(), [&](ui::Dialog& d) {
            saveScreenshot(&d, QStringLiteral("lumiva-%1%2").arg(d.templateId()).arg(suffix));
            at = d.pos();
            // A dialog without a list stores a null character here, so no selection lingers from
            // the dialog shown before it.
            shownSelection = selectorList(d) != nullptr ? selectedChar(d) : QChar();
            const QListWidgetItem* item = selectorList(d) != nullptr ? selectorList(d)->currentItem() : nullptr;
            shownItem = item != nullptr ? item->text() : QString();
            EXPECT_LE(d.frameGeometry().right(), 1280) << d.templateId();
            EXPECT_LE(d.frameGeometry().bottom(), 1024) << d.templateId();
            d.done(ui::kIdCancel);
        });
        dialog.runModal();
        return at;
    }
    template <typename Dialog>
    QPoint show(const QString& suffix = {}) {
        Dialog dialog;
        return show(dialog, suffix);
    }
    void showEveryTemplate(const QString& framingSuffix) {
        setCodeKindWord(kWallKind);
        // The character 5 occurs once in this code, in ninth place, so the exterior selector's
        // check below cannot be met by reading another position.
        g_strConstructionCode = "1221411152";
        show<CConstTypeDlg>();
        show<CFrameStructDlg>();
        show<CSpacingFillDlg>();
        show<CInsLayer1Dlg>();
        show<CInsLayer2Dlg>();
        show<CInteriorDlg>();
        show<CSheathingDlg>();
        show<CExteriorDlg>();
        EXPECT_EQ(shownSelection, '5');
        show<CStudsDlg>();
        EXPECT_EQ(shownSelection, '2');
        g_strWindowCode = "273214";
        show<CWinGlazingsDlg>();
        show<CWinCoatDlg>();
        show<CWinFillDlg>();
        show<CWinSpacerDlg>();
        // A triple unit's spacers: metal, the non-metal insulating one, and
        // the one between them, partly metal.
        g_strWindowCode = "333304";
        show<CWinSpacerDlg>(QStringLiteral("-triple"));
        // An empty suffix means the English pass, so it also picks the expected wording.
        EXPECT_EQ(shownItem.toStdString(), framingSuffix.isEmpty() ? "3 - Insulating, partly metal"
                                                                   : "3 - Isolant, en partie métallique");
        g_strWindowCode = "273214";
        show<CWinTypeDlg>();
        show<CWinFrameDlg>();
        g_strLintelCode = "115";
        show<CLintelTypeDlg>();
        show<CLintelMatDlg>();
        show<CLintelInsDlg>();
        int step = 0;
        for (CFramingDlg* d : std::initializer_list<CFramingDlg*>{
                 new CFramingStructDlg, new CFramingSpacingDlg, new CFramingInsulDlg, new CFramingIntFinDlg,
                 new CFramingSheathDlg, new CFramingStudsDlg, new CFramingLayerInsDlg}) {
            // Steps run from 1 to 7 in the order of the list, so the insulation dialog gets 3, the
            // same step as in the position test.
            d->SetStep(++step);
            d->SetDigit('3');
            show(*d, framingSuffix);
            delete d;
        }
        CFavCodeDlg favourites;
        favourites.SetPreviousEntry("1221411152", 1);
        show(favourites);
    }

    DialogDriver driver;
    QChar shownSelection;
    QString shownItem;
};

TEST_F(CodeSelectorWindows, EveryTemplateInBothLanguages) {
    // The favourites are global and outlive this test, so their first entry is saved here and put
    // back at the end. The checks in between are EXPECTs, which do not leave the function, so a
    // failed one still reaches the restoring lines.
    const int32_t savedCount = CONDAT.FAVNUM(1);
    const Chars<10> savedCode = CONDATC.FAVCOD(1, 1);
    const Chars<30> savedDescription = CONDATC.FAVDSC(1, 1);
    CONDAT.FAVNUM(1) = 1;
    CONDATC.FAVCOD(1, 1).assign("1300000000");
    CONDATC.FAVDSC(1, 1).assign("Steel studs, 2 x 4 spacing");
    showEveryTemplate({});
    app->frame()->SwitchToFrench();
    showEveryTemplate(QStringLiteral("-fr"));
    const std::vector<int32_t> french = {20007, 20025, 20053, 20031, 20032, 20033, 20049, 20021, 20054,
                                         20037, 20005, 20051, 20052, 20058, 20024, 20036, 20035, 20034};
    // The driver's list covers both passes, so the French numbers are searched for in any order;
    // only the favourites dialog, shown last in a pass, is checked by place.
    const std::vector<int32_t>& opened = driver.opened();
    for (int32_t id : french)
        EXPECT_NE(std::find(opened.begin(), opened.end(), id), opened.end()) << "French template " << id;
    EXPECT_EQ(opened.back(), 20022);
    CONDAT.FAVNUM(1) = savedCount;
    CONDATC.FAVCOD(1, 1) = savedCode;
    CONDATC.FAVDSC(1, 1) = savedDescription;
}

TEST_F(CodeSelectorWindows, SelectorsOpenAtTheirPointsOfTheScreensAvailableArea) {
    // A panel at the screen's top or left edge moves this origin away from 0,0. With a panel 30
    // pixels high at the top, the first selector is expected at 25,55.
    const QPoint origin = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    setCodeKindWord(kWallKind);
    g_strConstructionCode = "1200000000";
    EXPECT_EQ(show<CConstTypeDlg>(), origin + QPoint(25, 25));
    EXPECT_EQ(show<CExteriorDlg>(), origin + QPoint(200, 110));
    EXPECT_EQ(show<CWinFrameDlg>(), origin + QPoint(220, 120));
    EXPECT_EQ(show<CLintelInsDlg>(), origin + QPoint(100, 100));
    CFramingInsulDlg framing;
    framing.SetStep(3);
    EXPECT_EQ(show(framing), origin + QPoint(90, 90));
}

}  // namespace
}  // namespace ovt::testing

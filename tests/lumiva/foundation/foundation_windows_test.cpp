// The foundation editors as a person sees them: a picture of every
// template in both languages (OVT_UI_SCREENSHOTS), each window on the
// screen and its lists filled from the core's texts of the language.
#include <gtest/gtest.h>

#include "app/lumiva/foundation/basement_dlg.h"
#include "app/lumiva/foundation/basement_page.h"
#include "app/lumiva/foundation/composite_rsi_dlg.h"
#include "app/lumiva/foundation/crawl_dlg.h"
#include "app/lumiva/foundation/crawl_page.h"
#include "app/lumiva/foundation/foundation_detail_dlg.h"
#include "app/lumiva/foundation/slab_page.h"
#include "app/lumiva/main_frame.h"
#include "foundation_fixture.h"
#include "platform/ui/property_sheet.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

// Opens each foundation window in turn, pictures it, checks that it fits the screen and notes its
// template id. Dialogs are handled by a script while they run modally; pages are shown in a sheet
// of their own that goes away on return. The ids gather in one list over both languages, and the
// test compares that list with the expected order at the end.
class FoundationWindows : public FoundationFixture {
protected:
    // The size checks do not stop the test, so the id is noted even for a window that is too
    // large.
    void expectOnScreen(QWidget& w, int32_t id) {
        EXPECT_LE(w.frameGeometry().right(), 1280) << id;
        EXPECT_LE(w.frameGeometry().bottom(), 1024) << id;
        shown.push_back(id);
    }
    // The script cancels the dialog after the picture, which lets runModal return.
    void showDialog(ui::Dialog& dialog) {
        driver.whenOpens(dialog.templateId(), [this](ui::Dialog& d) {
            saveScreenshot(&d, QStringLiteral("lumiva-%1").arg(d.templateId()));
            expectOnScreen(d, d.templateId());
            d.done(ui::kIdCancel);
        });
        dialog.runModal();
    }
    // The sheet is shown and started before the picture, so the page is already filled. It is
    // never closed with OK.
    template <typename Page>
    void showPage() {
        ui::PropertySheet sheet(QStringLiteral("  Foundation "));
        auto* page = sheet.addPage(std::make_unique<Page>());
        sheet.resize(sheet.sizeHint());
        sheet.show();
        sheet.start();
        saveScreenshot(&sheet, QStringLiteral("lumiva-%1").arg(page->templateId()));
        expectOnScreen(sheet, page->templateId());
    }
    // Elements 7, 21 and 22 change on the way and are set again at the top, so the French pass
    // starts with them as the English one did.
    void showEveryTemplate() {
        auto& m = QEM001;
        m.QemOpt(6) = 1;
        m.QemOpt(7) = 1;
        m.QemOpt(72) = 2;
        m.QemOpt(21) = 3;  // the page shows its longest coverage, the dialog another
        m.QemOpt(22) = 4;
        m.QemOpt(73) = 2;
        m.QemOpt(74) = 4;
        m.QemOpt(75) = 3;
        m.QemOpt(76) = 2;
        m.QemOpt(81) = 2;
        m.QemOpt(52) = 2;
        m.QemOpt(51) = 3;
        for (int32_t e : {71, 72, 88, 89, 90, 107}) m.QemRelFlg(e) = 0;
        lumiva::CCompositeRsiDlg composite;
        composite.SetComponent(lumiva::kCompositeMainWalls);
        showDialog(composite);
        showPage<lumiva::CBSMTPg>();
        lumiva::CBSMTDlg basement;
        basement.values.interiorCoverage = 3;
        basement.values.interiorInsulation = 4;
        showDialog(basement);
        m.QemOpt(7) = 8;
        m.QemOpt(21) = 5;
        m.QemOpt(22) = 2;
        m.QemOpt(71) = 4;
        showPage<lumiva::CFdtnCraw>();
        lumiva::CFdtnCrawDlg crawl;
        showDialog(crawl);
        m.QemOpt(7) = 10;
        showPage<lumiva::CFdtnSlab>();
        lumiva::CFdtnDetailDlg details;
        details.SetComponent(3);
        // Back to a basement before the dialog opens, because the foundation type decides its
        // lists and which controls are enabled.
        m.QemOpt(7) = 1;
        showDialog(details);
    }

    std::vector<int32_t> shown;
};

TEST_F(FoundationWindows, EveryTemplateInBothLanguages) {
    showEveryTemplate();
    app->frame()->SwitchToFrench();
    showEveryTemplate();
    // Seven English ids come first, then their French counterparts in the same order, so 416 pairs
    // with 20088. A window added above needs an id in both halves.
    EXPECT_EQ(shown, (std::vector<int32_t>{20001, 416, 20078, 415, 20079, 414, 20064, 20006, 20088, 20081, 20083,
                                           20086, 20087, 20070}));
}

}  // namespace
}  // namespace ovt::testing

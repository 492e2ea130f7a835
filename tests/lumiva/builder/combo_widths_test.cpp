// Every drop-down combo of the house builder's pages, and of the dialogs
// its pages open, shows each of its choices whole when it is chosen, in
// English and in French: the closed box is as wide as its longest item.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/justifications_dlg.h"
#include "app/lumiva/builder/project_id_page.h"
#include "app/lumiva/envelope/blower_door_dlg.h"
#include "app/lumiva/envelope/door_details_dlg.h"
#include "app/lumiva/envelope/window_details_dlg.h"
#include "app/lumiva/house_document.h"
#include "lumiva/builder/builder_fixture.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using lumiva::CQEMSHT;

// The room the closed box gives its text: its edit field, less the pixel
// the style leaves on each side.
int textRoom(QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    return field.width() - 2;
}

// The template's id of a control of the dialog.
int idOf(const ui::Dialog* dialog, const QWidget* control) {
    for (int id = 1; id <= 0xFFFF; ++id)
        if (dialog->control(id) == control) return id;
    return 0;
}

// "control id: item (pixels wanted, pixels shown)" for each item a shown
// combo of `dialog` cuts.
std::vector<std::string> cutChoices(const ui::Dialog* dialog) {
    std::vector<std::string> cut;
    for (QComboBox* box : dialog->findChildren<QComboBox*>()) {
        // A page's own combos; those of a dialog it opens are that dialog's.
        if (!box->isVisibleTo(dialog) || box->window() != dialog->window()) continue;
        const int room = textRoom(box);
        for (int k = 0; k < box->count(); ++k) {
            const QString item = box->itemText(k);
            const int wanted = box->fontMetrics().horizontalAdvance(item);
            if (wanted > room)
                cut.push_back(std::to_string(idOf(dialog, box)) + ": " + item.toStdString() + " (" +
                              std::to_string(wanted) + " > " + std::to_string(room) + ")");
        }
    }
    return cut;
}

// The choices a page's combos cut as the user may find them: as the page
// shows, then after each choice of each enabled combo (a type's list of
// insulations, a region's cities), for each of its radio buttons. A dialog
// a choice opens is closed at once.
std::set<std::string> cutAfterEveryChoice(ui::Dialog* page) {
    std::set<std::string> cut;
    const auto check = [&] {
        for (const std::string& c : cutChoices(page)) cut.insert(c);
    };
    ui::Dialog::setOpenHook([](ui::Dialog& d) { static_cast<QDialog&>(d).reject(); });
    std::vector<QRadioButton*> radios{nullptr};
    for (QRadioButton* radio : page->findChildren<QRadioButton*>())
        if (radio->isVisibleTo(page) && radio->isEnabled()) radios.push_back(radio);
    QRadioButton* const chosen = radios.size() > 1 ? *std::find_if(radios.begin() + 1, radios.end(), [](auto* r) {
        return r->isChecked();
    }) : nullptr;
    for (QRadioButton* radio : radios) {
        if (radio != nullptr) radio->click();
        check();
        for (QComboBox* box : page->findChildren<QComboBox*>()) {
            if (!box->isVisibleTo(page) || !box->isEnabled() || box->window() != page->window()) continue;
            const int shown = box->currentIndex();
            for (int k = 0; k < box->count(); ++k) {
                box->setCurrentIndex(k);
                check();
            }
            box->setCurrentIndex(shown);
        }
    }
    if (chosen != nullptr) chosen->click();
    ui::Dialog::setOpenHook(nullptr);
    return cut;
}

class ComboWidths : public BuilderPages {
protected:
    void SetUp() override {
        BuilderPages::SetUp();
        QEM001.QemOpt(63) = 1;    // the library defaults were applied
        QEM001.QemOpt(2) = 1985;  // Main Selectors is left only with a year built
        // The main-selector change check keeps the foundation chosen without asking.
        lumiva::coreSeam().quickEntry = [](int32_t op, int32_t& status) {
            if (op == 37) status = 2;
            else QEMFUN(op, status);
        };
    }
};

// Each page of the sheet, with the basement, walkout, crawl-space and slab
// pages that the foundation type chooses.
TEST_F(ComboWidths, EveryPageHoldsItsLongestChoiceInBothLanguages) {
    const int32_t foundations[] = {1, 3, 8, 10};  // full basement, walkout, closed crawl space, slab
    const auto sample = std::make_unique<Qem001Record>(QEM001);
    // The page on a sheet of its own, for its choices to start as the house has them.
    const auto explore = [&](int page, int32_t foundation) {
        SCOPED_TRACE(::testing::Message() << "page " << page << ", foundation type " << foundation);
        QEM001 = *sample;
        QEM001.QemOpt(7) = foundation;
        if (foundation == 3) QEM001.QemOpt(81) = QEM001.QemOpt(82) = 1;  // the walkout's kind given
        CQEMSHT sheet;
        sheet.SetDocument(lumiva::houseDocuments().front());
        sheet.start();
        sheet.show();
        ASSERT_TRUE(sheet.setActivePage(page)) << lastBox();
        for (const std::string& cut : cutAfterEveryChoice(sheet.page(page))) ADD_FAILURE() << cut;
        sheet.pressCancel();
    };
    inBothLanguages([&](const char* language) {
        SCOPED_TRACE(language);
        for (int page = 0; page < 7; ++page)
            if (page != CQEMSHT::kFoundationTab) explore(page, foundations[0]);
        for (const int32_t foundation : foundations) explore(CQEMSHT::kFoundationTab, foundation);
    });
    QEM001 = *sample;
}

// The dialogs with combos that the pages open: Project ID's Justifications,
// Building Envelope's Blower Door Input, Window Details with its Rotate,
// and Door Details.
TEST_F(ComboWidths, EveryDialogOfThePagesHoldsItsLongestChoiceInBothLanguages) {
    constexpr int kProjectIdTab = 0, kEnvelopeTab = 2, kBlowerDoor = 1249, kWindowDetails = 1369, kDoorDetails = 1370, kRotate = 1778;
    QEM001.QemOpt(23) = 1;  // air tightness measured: Blower Door Input opens
    inBothLanguages([&](const char* language) {
        SCOPED_TRACE(language);
        CQEMSHT sheet;
        sheet.SetDocument(lumiva::houseDocuments().front());
        sheet.start();
        sheet.show();
        DialogDriver driver;
        std::vector<int32_t> checked;
        const auto checkThenCancel = [&](ui::Dialog& d) {
            checked.push_back(d.templateId());
            for (const std::string& cut : cutChoices(&d)) ADD_FAILURE() << "template " << d.templateId() << ", " << cut;
            click(&d, ui::kIdCancel);
        };
        ASSERT_TRUE(sheet.setActivePage(kProjectIdTab)) << lastBox();
        driver.whenOpens(shownTemplate(lumiva::kJustificationsTemplate), checkThenCancel);
        click(sheet.page(kProjectIdTab), lumiva::project::kJustifications);
        ASSERT_TRUE(sheet.setActivePage(kEnvelopeTab)) << lastBox();
        ui::PropertyPage* envelope = sheet.page(kEnvelopeTab);
        driver.whenOpens(shownTemplate(lumiva::kBlowerDoorTemplate), checkThenCancel);
        click(envelope, kBlowerDoor);
        driver.whenOpens(shownTemplate(lumiva::kRotateWindowsTemplate), checkThenCancel);
        driver.whenOpens(shownTemplate(lumiva::kWindowDetailsTemplate), [&](ui::Dialog& d) {
            click(&d, kRotate);
            checkThenCancel(d);
        });
        click(envelope, kWindowDetails);
        driver.whenOpens(shownTemplate(lumiva::kDoorDetailsTemplate), checkThenCancel);
        click(envelope, kDoorDetails);
        EXPECT_EQ(checked, (std::vector<int32_t>{shownTemplate(lumiva::kJustificationsTemplate),
                                                 shownTemplate(lumiva::kBlowerDoorTemplate),
                                                 shownTemplate(lumiva::kRotateWindowsTemplate),
                                                 shownTemplate(lumiva::kWindowDetailsTemplate),
                                                 shownTemplate(lumiva::kDoorDetailsTemplate)}));
        sheet.pressCancel();
    });
}

}  // namespace
}  // namespace ovt::testing

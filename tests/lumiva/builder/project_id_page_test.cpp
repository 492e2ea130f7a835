// The Project ID page in a sheet and the Justifications dialog: the client
// name split and joined, postal codes, double quotes, the file id by
// application, the application lists by edition, the entry date through the
// core, and the justification texts.
#include <gtest/gtest.h>

#include <QPushButton>

#include <cstring>

#include "app/lumiva/builder/justifications_dlg.h"
#include "app/lumiva/builder/project_id_page.h"
#include "app/lumiva/core_fields.h"
#include "lumiva/builder/builder_fixture.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using namespace lumiva::project;
using lumiva::CQFileID;

// Fills the core's global records, opens the Project ID page or the Justifications dialog on them,
// works the controls as a user would, and compares the controls, the message boxes and the records
// afterwards. The records outlive a page, so a test sets the values it depends on before opening,
// because the page takes its first contents from them. Edits reach the records when the sheet or
// dialog is left with OK, when the page is deactivated, or, for the application, when the
// Justifications button is pressed. Several options hold a list index plus one, so the expected
// numbers often differ by one from the selected index.
class ProjectId : public BuilderPages {
protected:
    CQFileID* open() { return host<CQFileID>(); }
    static std::string field(std::string_view text) { return lumiva::fieldText(text); }
    std::string message(int32_t id) const { return ui::loadText(id).toStdString(); }
};

TEST_F(ProjectId, TheClientNameIsSplitAndJoined) {
    struct Case {
        const char* stored;
        const char* first;
        const char* last;
        int32_t caldon;
        const char* storedAgain;
    };
    // A comma splits last name from first; without one the last word is the last name, and a
    // single word counts as a first name. CALDON becomes 1 when the stored name has no comma, the
    // empty name included. "Prince" therefore returns as ", Prince", its leading comma marking the
    // missing last name, while a lone comma is stored as empty.
    const Case cases[] = {{"Smith, John", "John", "Smith", 0, "Smith, John"},
                          {"John Smith", "John", "Smith", 1, "Smith, John"},
                          {"Prince", "Prince", "", 1, ", Prince"},
                          {"", "", "", 1, ""},
                          {",", "", "", 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        RAWCHR.HseId0(1).assign(c.stored);
        // Cleared for each row, since a 1 left by the row before would hide a page that failed to
        // set it.
        DEVICE.CALDON = 0;
        CQFileID* page = open();
        EXPECT_EQ(text(page, kFirstName).toStdString(), c.first);
        EXPECT_EQ(text(page, kLastName).toStdString(), c.last);
        EXPECT_EQ(DEVICE.CALDON, c.caldon);
        ASSERT_TRUE(sheet->pressOK());
        EXPECT_EQ(field(RAWCHR.HseId0(1).view()), c.storedAgain);
    }
    // Too long for the record: the first name becomes its initial, while
    // typing from 31 characters on, at the commit from 30.
    CQFileID* page = open();
    type(page, kLastName, "Featherstonehaugh-Brown");
    // 23 letters, 2 for the comma and space, and 9 more make 34, past the typing limit, so the
    // initial appears at once.
    type(page, kFirstName, "Alexandra");
    EXPECT_EQ(text(page, kFirstName), "A.");
    type(page, kLastName, "Featherstonehaugh-Bro");  // 21 + 2 + 7 = 30
    type(page, kFirstName, "Sabrina");
    EXPECT_EQ(text(page, kFirstName), "Sabrina");
    ASSERT_TRUE(sheet->pressOK());
    EXPECT_EQ(field(RAWCHR.HseId0(1).view()), "Featherstonehaugh-Bro, S.");
    // The commit shortens the control as well as the record, so the page shows what was stored.
    EXPECT_EQ(text(page, kFirstName), "S.");
}

TEST_F(ProjectId, PostalCodesAreCheckedOutsideTheFourteenthRegion) {
    CQFileID* page = open();
    select(page, kProvince, 4);
    struct Case {
        const char* typed;
        const char* shown;
        bool valid;
    };
    // Letters become capitals and a missing space is put in after the third character, even before
    // a hyphen: "K1A-0B1" turns into "K1A -0B1" and is then refused. The five characters of
    // "K1A0B" get no space. An empty code is refused too.
    const Case cases[] = {{"k1a0b1", "K1A 0B1", true},  {"K1A 0B1", "K1A 0B1", true},
                          {"K1A0B", "K1A0B", false},    {"K1A-0B1", "K1A -0B1", false},
                          {"", "", false},              {"1k1 a0b", "1K1 A0B", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this the message of an earlier refused row would still be listed and make a
        // valid row fail.
        boxes.clear();
        type(page, kPostalCode, c.typed);
        leaveControl(page, kPostalCode);
        EXPECT_EQ(text(page, kPostalCode).toStdString(), c.shown);
        EXPECT_EQ(boxes.shown().empty(), c.valid);
        if (!c.valid) {
            EXPECT_EQ(lastBox(), message(kPostalCodeString));
        }
    }
    // The mailing code follows the mailing province: region 14 is exempt.
    select(page, kMailProvince, kOutsideRegion);
    // The last row above was refused, and its message must not count against the mailing code.
    boxes.clear();
    type(page, kMailPostalCode, "90210");
    leaveControl(page, kMailPostalCode);
    EXPECT_EQ(text(page, kMailPostalCode), "90210");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(page->controlAs<QComboBox>(kMailProvince)->itemText(kOutsideRegion), "OTHER...");
}

TEST_F(ProjectId, DoubleQuotesAreRemovedOneAtATime) {
    CQFileID* page = open();
    type(page, kEnteredBy, "12\"3");
    EXPECT_EQ(text(page, kEnteredBy), "123");
    EXPECT_EQ(beeps, 2);
    EXPECT_TRUE(boxes.shown().empty());
    // On leaving an edit (as a paste leaves it when typing is not watched):
    // the message and one quote less per event.
    beeps = 0;
    {
        // Holds back the change signals so that the typing check cannot strip the quotes first;
        // the block ends before the control is left, so the leaving check finds both of them.
        const QSignalBlocker quiet(page->control(kCity));
        page->setControlText(kCity, "a\"b\"c");
    }
    leaveControl(page, kCity);
    EXPECT_EQ(text(page, kCity), "ab\"c");
    EXPECT_EQ(lastBox(), "Quotation mark \" is not allowed !");
    EXPECT_EQ(beeps, 1);
    leaveControl(page, kCity);
    EXPECT_EQ(text(page, kCity), "abc");
    // The information lines keep them.
    type(page, kInfoLines[0], "a \"quoted\" line");
    EXPECT_EQ(text(page, kInfoLines[0]), "a \"quoted\" line");
}

TEST_F(ProjectId, TheFileIdIsCutByApplication) {
    DEVICE.IODFLT(17) = 0;
    QEM001.QemOpt(165) = 2;  // the second application cuts while typing
    CQFileID* page = open();
    EXPECT_EQ(page->controlAs<QComboBox>(kApplication)->count(), 3);
    type(page, kFileId, "ABCDEFGHIJKL");
    EXPECT_EQ(text(page, kFileId), "ABCDEFGHIJ");
    EXPECT_EQ(beeps, 2);
    select(page, kApplication, 0);
    page->updateData(true);
    type(page, kFileId, "ABCDEFGHIJKL");
    // Under the first application all 12 letters stay while typing; OK then reports the length,
    // stores the first ten and still succeeds.
    EXPECT_EQ(text(page, kFileId), "ABCDEFGHIJKL");
    ASSERT_TRUE(sheet->pressOK());
    EXPECT_EQ(lastBox(), message(kFileIdTooLongString));
    EXPECT_EQ(field(RAWCHR.FileID.view()), "ABCDEFGHIJ");
    EXPECT_EQ(QEM001.QemOpt(165), 1);

    // The editions from 10 on offer a fourth application; 5 shows the third.
    DEVICE.IODFLT(17) = 10;
    QEM001.QemOpt(165) = 5;
    page = open();
    EXPECT_EQ(page->controlAs<QComboBox>(kApplication)->count(), 4);
    EXPECT_EQ(selected(page, kApplication), 2);
    ASSERT_TRUE(sheet->pressOK());
    // The 5 was shown at index 2, and OK stores the index plus one, so merely opening the page and
    // pressing OK turns 5 into 3.
    EXPECT_EQ(QEM001.QemOpt(165), 3);
    DEVICE.IODFLT(17) = 0;
}

TEST_F(ProjectId, TheEntryDateGoesThroughTheCore) {
    // Options 95, 96 and 97 are the year, month and day: 2004, 7 and 9 are shown as 09/07/2004.
    QEM001.QemOpt(95) = 2004;
    QEM001.QemOpt(96) = 7;
    QEM001.QemOpt(97) = 9;
    QEM005.PrjCod10.blank();
    CQFileID* page = open();
    EXPECT_EQ(sheet->calls, (std::vector<std::string>{"DefaultAll 1"}));
    EXPECT_EQ(text(page, kEntryDate), "09/07/2004");
    type(page, kEntryDate, "31/02/2005");
    EXPECT_FALSE(page->onKillActive());
    EXPECT_EQ(entryDates, (std::vector<std::string>{"31/02/2005"}));
    EXPECT_FALSE(boxes.shown().empty()) << "the core's date message";
    // A refused date keeps the page active and leaves the stored date as it was.
    EXPECT_EQ(QEM001.QemOpt(95), 2004);
    type(page, kEntryDate, "28/02/2005");
    EXPECT_TRUE(page->onKillActive());
    EXPECT_EQ(QEM001.QemOpt(95), 2005);
    EXPECT_EQ(QEM001.QemOpt(96), 2);
    EXPECT_EQ(QEM001.QemOpt(97), 28);
    EXPECT_EQ(checkedDates.back(), "28/02/2005") << "an empty project code checks the date again";
    // The project code must read as a date too.
    QEM005.PrjCod10.assign("99/99");
    page = open();
    EXPECT_FALSE(page->onKillActive());
    // The project code is completed with the entry date's year: "99/99" and 2005 give 99/99/2005,
    // which is refused although the entry date itself is good.
    EXPECT_EQ(checkedDates.back(), "99/99/2005");
    QEM005.PrjCod10.blank();
}

TEST_F(ProjectId, RegionsVermiculiteAndTheMailingAddress) {
    // With no province picked the page falls back on the house's region: option 1 holds 5, which
    // is index 4, Ontario.
    QEM001.QemOpt(149) = 0;
    QEM001.QemOpt(1) = 5;
    QEM001.QemOpt(161) = 0;
    CQFileID* page = open();
    EXPECT_EQ(selected(page, kProvince), 4);
    ASSERT_EQ(page->controlAs<QComboBox>(kVermiculite)->count(), 3);
    EXPECT_EQ(page->controlAs<QComboBox>(kVermiculite)->itemText(1), "Vermiculite");
    select(page, kVermiculite, 1);
    type(page, kAddress, "12 Main St");
    type(page, kCity, "Ottawa");
    type(page, kPostalCode, "K1A 0B1");
    click(page, kSameAsAbove);
    EXPECT_EQ(text(page, kMailAddress), "12 Main St");
    EXPECT_EQ(text(page, kMailCity), "Ottawa");
    EXPECT_EQ(selected(page, kMailProvince), 4);
    ASSERT_TRUE(sheet->pressOK());
    // Shown and copied, never picked: both follow the house's region.
    EXPECT_LT(QEM001.QemOpt(149), 1);
    EXPECT_LT(QEM001.QemOpt(150), 1);
    // Unlike the application, entry 1 of this list is stored as 1, without adding one.
    EXPECT_EQ(QEM001.QemOpt(161), 1);
    // The province names are written out even though options 149 and 150 stay unpicked.
    EXPECT_EQ(field(RAWCHR.CLTPRV.view()), "Ontario");
    EXPECT_EQ(field(RAWCHR.MALPRV.view()), "Ontario");
    EXPECT_EQ(field(RAWCHR.MALPC.view()), "K1A 0B1");
}

class Justifications : public BuilderPages {
protected:
    // The action is registered before runModal, which returns only once the dialog is closed, so
    // each action has to end it with OK or Cancel.
    void run(std::function<void(ui::Dialog&)> action, int expected) {
        DialogDriver driver;
        driver.whenOpens(lumiva::kJustificationsTemplate, std::move(action));
        EXPECT_EQ(lumiva::CJustificationsDlg().runModal(), expected);
    }
    static void ok(ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdOk)->click(); }
    static void clearAll() {
        for (auto& flag : JUSTIFYDLG.Justify) flag = 2;
        for (auto& text : JUSTIFYDLG.Justify_Txt) text.blank();
        // Flag 2 means unchecked, but element 12 holds the ENERGY STAR list's index plus one, so 1
        // is its first entry. It has to follow the loop, which sets it to 2.
        JUSTIFYDLG.Justify(12) = 1;
        RAWCHR.JSTTXT.blank();
    }
    static std::string jsttxt() { return lumiva::fieldText(RAWCHR.JSTTXT.view()); }
};

TEST_F(Justifications, OkWritesTheTextsAndFlags) {
    struct Case {
        std::vector<int> checks;
        std::vector<std::pair<int, const char*>> texts;
        int energyStar;
        const char* text;
        int32_t justified, quorvel;
    };
    // Codes end in a semicolon except Other, so a text without Other keeps a trailing one, as in
    // "2bd;". Box 1817 adds no code, yet it counts as a justification and sets the quorvel flag.
    const Case cases[] = {
        {{1818, 1821, 1830}, {{1814, "15/06/2006"}, {1832, "new windows"}}, 0,
         "NPlate;PDate-15/06/2006;Other-new windows", 1, 2},
        {{1817}, {}, 0, "", 1, 1},
        {{}, {}, 0, "", 2, 2},
        {{}, {}, 1, "", 1, 2},
        {{1819, 1820, 1822, 1823, 1824, 1827, 1834, 1831},
         {{1833, "attic"}, {1815, "R40"}, {1825, "R20"}, {1828, "R12"}}, 0,
         "Eff.Test;CorrHeatSys;VolReduc-attic;CorrCeil-R40;CorrWall-R20;CorrBsmt-R12;CorrACH;2bd;", 1, 2},
    };
    QEM001.QemOpt(165) = 1;  // the ENERGY STAR choice disabled, still stored
    // With 1 here, leaving the Other text would replace it with the ENERGY STAR label, as the next
    // test shows.
    QEM001.QemOpt(166) = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        clearAll();
        run([&](ui::Dialog& d) {
            EXPECT_FALSE(enabled(&d, 1890));
            // Boxes come before texts because an edit such as the date's, 1814, is disabled while
            // its box, 1821, is unchecked.
            for (const int id : c.checks) click(&d, id);
            for (const auto& [id, value] : c.texts) type(&d, id, value);
            select(&d, 1890, c.energyStar);
            ok(d);
        }, ui::kIdOk);
        EXPECT_EQ(jsttxt(), c.text);
        // 1 once a box is checked or the second ENERGY STAR entry is chosen, as the fourth row
        // does alone; 2 when there is nothing.
        EXPECT_EQ(QEM001.QemOpt(160), c.justified);
        EXPECT_EQ(QEM001.QemOpt(163), c.quorvel);
        EXPECT_EQ(JUSTIFYDLG.Justify(1), c.quorvel);
        EXPECT_EQ(JUSTIFYDLG.Justify(12), c.energyStar + 1);
    }
    // An unchecked date keeps its text, disabled, and is stored without its code.
    clearAll();
    JUSTIFYDLG.Justify(5) = 1;
    JUSTIFYDLG.Justify_Txt(5).assign("15/06/2006");
    run([&](ui::Dialog& d) {
        EXPECT_TRUE(enabled(&d, 1814));
        // The stored flag 1 opened the box checked, so this click clears it.
        click(&d, 1821);
        EXPECT_FALSE(enabled(&d, 1814));
        ok(d);
    }, ui::kIdOk);
    EXPECT_EQ(JUSTIFYDLG.Justify(5), 2);
    EXPECT_EQ(lumiva::fieldText(JUSTIFYDLG.Justify_Txt(5).view()), "15/06/2006");
    EXPECT_EQ(jsttxt().find("PDate"), std::string::npos);
}

TEST_F(Justifications, ALongOtherTextAndTheEnergyStarLabel) {
    clearAll();
    QEM001.QemOpt(165) = 3;
    QEM001.QemOpt(166) = 2;
    const std::string other(130, 'x');
    run([&](ui::Dialog& d) {
        EXPECT_TRUE(enabled(&d, 1890));
        click(&d, 1830);
        type(&d, 1832, QString::fromStdString(other));
        ok(d);
    }, ui::kIdOk);
    EXPECT_EQ(jsttxt(), "Other-" + other);
    // The joined text takes all 130 characters, while the dialog's own record keeps the first 80.
    EXPECT_EQ(lumiva::fieldText(JUSTIFYDLG.Justify_Txt(13).view()), other.substr(0, 80));

    // Leaving Other with an ENERGY STAR claim puts the label in; Cancel writes nothing.
    QEM001.QemOpt(166) = 1;
    clearAll();
    alignas(8) unsigned char justify[sizeof JUSTIFYDLG], raw[sizeof RAWCHR];
    // Both records are copied whole after clearAll and before the dialog runs, so the later
    // comparison catches a change to any byte of them.
    std::memcpy(justify, &JUSTIFYDLG, sizeof JUSTIFYDLG);
    std::memcpy(raw, &RAWCHR, sizeof RAWCHR);
    const int32_t justified = QEM001.QemOpt(160);
    run([&](ui::Dialog& d) {
        type(&d, 1832, "triple glazing");
        // Leaving the edit is what checks the Other box and swaps the typed text for the label;
        // both exist only in the dialog until OK.
        leaveControl(&d, 1832);
        EXPECT_TRUE(checked(&d, 1830));
        EXPECT_EQ(text(&d, 1832), "ESTAR");
        d.controlAs<QPushButton>(ui::kIdCancel)->click();
    }, ui::kIdCancel);
    EXPECT_EQ(std::memcmp(justify, &JUSTIFYDLG, sizeof JUSTIFYDLG), 0);
    EXPECT_EQ(std::memcmp(raw, &RAWCHR, sizeof RAWCHR), 0);
    EXPECT_EQ(QEM001.QemOpt(160), justified);
    EXPECT_EQ(JUSTIFYDLG.Justify(13), 2);
}

TEST_F(Justifications, TheProjectIdButtonOpensItWithTheApplicationShown) {
    QEM001.QemOpt(165) = 1;
    CQFileID* page = host<CQFileID>();
    select(page, kApplication, 2);
    DialogDriver driver;
    bool comboEnabled = false;
    // Registered before the click, because the dialog opens and closes inside it.
    driver.whenOpens(lumiva::kJustificationsTemplate, [&](ui::Dialog& d) {
        comboEnabled = enabled(&d, 1890);
        d.done(ui::kIdCancel);
    });
    click(page, kJustifications);
    EXPECT_TRUE(comboEnabled);
    // The button stores the page's selection, index 2 as 3, before the dialog reads it, which is
    // why the list is enabled; cancelling the dialog does not take that back.
    EXPECT_EQ(QEM001.QemOpt(165), 3);
}

TEST_F(Justifications, ThePageAndTheDialogInBothLanguages) {
    inBothLanguages([this](const char* language) {
        CQFileID* page = host<CQFileID>();
        // French has a page template of its own, so the id differs from the English one exactly
        // when the language is "fr".
        EXPECT_EQ(page->templateId() != lumiva::kProjectIdTemplate, std::string(language) == "fr");
        shoot(sheet.get(), lumiva::kProjectIdTemplate, language);
        lumiva::CJustificationsDlg justifications;
        // Created without runModal, which would wait for the dialog to be closed.
        ASSERT_TRUE(justifications.create());
        shoot(&justifications, lumiva::kJustificationsTemplate, language);
    });
}

}  // namespace
}  // namespace ovt::testing

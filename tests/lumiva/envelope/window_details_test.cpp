// The Window Details dialog and its rotation on a window table the tests
// lay out: the locations a house offers, the defaults a location brings,
// the code the core builds for a frame and glazing, the row editing, the
// rotation, Restore Defaults through the core, and OK writing the table.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTreeWidget>

#include <map>
#include <string>

#include "app/lumiva/envelope/window_details_dlg.h"
#include "app/lumiva/main_frame.h"
#include "app/shell/core_lists.h"
#include "envelope_fixture.h"

namespace ovt::testing {
namespace {

using lumiva::CWindowDetailsDlg;
using lumiva::WindowTable;

constexpr int kList = 1698, kEnter = 1699, kLocation = 1689, kCount = 1690, kWidth = 1691, kHeight = 1692,
              kFrame = 1693, kDetailsGlazing = 1694, kDetailsCode = 1113, kOverhang = 1696, kHeader = 1697;
constexpr int kCopy = 1762, kCut = 1763, kInsert = 1764, kRotate = 1778, kRestoreWindows = 1710;

// A window row of the model: location item, count, width and code.
void putRow(int f, int r, int location, int count, float width, const char* code = "000000") {
    QEM001.WinOpt(f, 1, r) = location;
    QEM001.WinOpt(f, 2, r) = count;
    QEM001.WinOpt(f, 3, r) = 2;
    QEM001.WinOpt(f, 4, r) = 6;
    QEM001.WinRel(f, 1, r) = width;
    QEM001.WinRel(f, 2, r) = 1000;
    QEM001.WinRel(f, 3, r) = 0.6f;
    QEM001.WinRel(f, 4, r) = 0.3f;
    QEM002.WinCod(f, r).assign(code);
}

class WindowDetails : public EnvelopeFixture {
protected:
    void SetUp() override {
        EnvelopeFixture::SetUp();
        sample = QEM001;
        // Two storeys over a full basement, all ceilings flat, no pony walls.
        Qem001Record& m = QEM001;
        m.QemOpt(3) = 3;
        m.QemOpt(7) = 1;
        m.QemOpt(27) = 1;
        m.QemOpt(81) = m.QemOpt(83) = 1;
        m.QemOpt(6) = 1;
        m.QemRel(84) = 2.1f;  // storey i's default header height is QemRel(83 + i)
        m.QemRel(85) = 2.2f;
        m.QemRel(86) = 0.4f;
        m.QemRel(87) = 0.5f;
        for (int f = 1; f <= 4; ++f)
            for (int r = 1; r <= 10; ++r) putRow(f, r, 0, 0, 0);
        putRow(1, 1, 1, 2, 1200);
        putRow(1, 2, 4, 1, 600);
        putRow(4, 4, 2, 3, 900);
    }
    // Runs the dialog: `act` works in it, then OK (or the button `end`).
    int run(std::function<void(ui::Dialog&)> act, int end = ui::kIdOk, int32_t id = lumiva::kWindowDetailsTemplate) {
        driver.whenOpens(id, [act, end](ui::Dialog& d) {
            act(d);
            click(d, end);
        });
        CWindowDetailsDlg dialog;
        return dialog.runModal();
    }
    static QString cell(ui::Dialog& d, int row, int column) {
        return d.controlAs<QTreeWidget>(kList)->topLevelItem(row)->text(column);
    }
    static void chooseRow(ui::Dialog& d, int row) {
        auto* list = d.controlAs<QTreeWidget>(kList);
        list->setCurrentItem(list->topLevelItem(row));
    }
    Qem001Record sample;  // the sample house's model as it opened
};

TEST_F(WindowDetails, OnlyTheHousesLocationsAreOfferedAndAStaleOneIsDropped) {
    putRow(1, 1, 7, 2, 1200);  // a sloped ceiling the house no longer has
    QStringList offered;
    int shown = 0;
    EXPECT_EQ(run([&](ui::Dialog& d) {
                  for (int k = 0; k < combo(d, kLocation)->count(); ++k) offered << combo(d, kLocation)->itemText(k).left(2);
                  shown = combo(d, kLocation)->currentIndex();
              }),
              ui::kIdOk);
    EXPECT_EQ(offered, (QStringList{"M1", "M3", "B1", "C1"}));
    EXPECT_EQ(shown, -1);
    EXPECT_EQ(QEM001.WinOpt(1, 1, 1), 0) << "stored without a location";
    EXPECT_EQ(QEM001.WinOpt(1, 1, 2), 4) << "the basement row keeps its place in list 624";
}

// The basement brings the foundation's header height and the default
// overhang; a ceiling zeroes both; the location shown again changes nothing.
TEST_F(WindowDetails, ALocationBringsItsDefaults) {
    struct Case {
        int position;
        float header, overhang;
    };
    for (const Case& c : {Case{0, 2.1f, 0.5f}, Case{1, 2.2f, 0.5f}, Case{2, 0.4f, 0.5f}, Case{3, 0.0f, 0.0f}}) {
        run([&](ui::Dialog& d) {
            type(d, kHeader, "9");
            type(d, kOverhang, "8");
            combo(d, kLocation)->setCurrentIndex(c.position == 0 ? 1 : 0);
            type(d, kHeader, "9");
            type(d, kOverhang, "8");
            combo(d, kLocation)->setCurrentIndex(c.position);
        });
        EXPECT_FLOAT_EQ(QEM001.WinRel(1, 4, 1), c.header) << c.position;
        EXPECT_FLOAT_EQ(QEM001.WinRel(1, 3, 1), c.overhang) << c.position;
    }
}

// A row added on a storey takes the header height of the rows the
// generator lays on that storey, in a two- and in a three-storey house.
TEST_F(WindowDetails, AnAddedRowTakesTheHeaderOfItsStoreysGeneratedRows) {
    for (const int32_t storeys : {3, 5}) {
        QEM001 = sample;
        Qem001Record& m = QEM001;
        m.QemOpt(3) = storeys;
        m.QemOptFlg(1) = 0;
        int32_t status = -1;
        QEMFUN(1, status);
        ASSERT_EQ(status, 0) << storeys;
        QEMCHK(5, status);
        // The generated rows' header heights by storey (location items 1 to 3).
        std::map<int32_t, float> generated;
        for (int f = 1; f <= 4; ++f)
            for (int r = 1; r <= 10; ++r)
                if (m.WinOpt(f, 2, r) > 0 && m.WinOpt(f, 1, r) <= 3) generated[m.WinOpt(f, 1, r)] = m.WinRel(f, 4, r);
        ASSERT_EQ(generated.size(), storeys == 3 ? 2u : 3u);
        EXPECT_GT(generated[1], generated[2]) << "the main floor's windows have a storey above them";
        for (const auto& [item, header] : generated) {
            std::string name;
            shell::GetCoreListItem(624, item, name);
            run([&, item = item, header = header](ui::Dialog& d) {
                auto* list = d.controlAs<QTreeWidget>(kList);
                int empty = 0;
                while (empty < 9 && !list->topLevelItem(empty)->text(0).isEmpty()) ++empty;
                chooseRow(d, empty);
                QComboBox* location = combo(d, kLocation);
                const int position = location->findText(QString::fromStdString(name));
                ASSERT_GE(position, 0) << name;
                location->setCurrentIndex(position == 0 ? 1 : 0);
                location->setCurrentIndex(position);
                EXPECT_NEAR(edit(d, kHeader)->text().toFloat(), header, 0.005f)
                    << "two decimals, " << storeys << " storeys, item " << item;
            }, ui::kIdCancel);
        }
    }
}

// A frame material selects the sixth glazing and the core builds the code
// from the slots the dialog fills; "use code" locks the glazing.
TEST_F(WindowDetails, FrameAndGlazingGiveTheCodeThroughTheCore) {
    QString code;
    bool glazingEnabled = true, codeEnabled = false;
    run([&](ui::Dialog& d) {
        type(d, kWidth, "1500");
        type(d, kHeight, "1100");
        combo(d, kFrame)->setCurrentIndex(3);
        code = d.controlText(kDetailsCode);
        combo(d, kFrame)->setCurrentIndex(0);
        glazingEnabled = d.control(kDetailsGlazing)->isEnabled();
        codeEnabled = d.control(kDetailsCode)->isEnabled();
        combo(d, kFrame)->setCurrentIndex(3);
    });
    ASSERT_FALSE(calls.empty());
    const QuickEntryCall& first = calls.front();
    EXPECT_EQ(first.routine, "QEMFUN");
    EXPECT_EQ(first.op, 9);
    EXPECT_EQ(first.frame, 4);
    EXPECT_EQ(first.glazing, 6);
    EXPECT_FLOAT_EQ(first.width, 1500.0f);
    EXPECT_FLOAT_EQ(first.height, 1100.0f);
    EXPECT_EQ(first.code, "000000") << "the button's code goes in";
    EXPECT_EQ(code.toStdString(), std::string(QEM002.QemCod(6).view().substr(0, 6)));
    EXPECT_NE(code, "000000");
    EXPECT_FALSE(glazingEnabled);
    EXPECT_TRUE(codeEnabled);
    EXPECT_EQ(QEM001.WinOpt(1, 3, 1), 4);
    EXPECT_EQ(QEM001.WinOpt(1, 4, 1), 6);
    EXPECT_EQ(std::string(QEM002.WinCod(1, 1).view()), code.toStdString());
}

// A failed code leaves the button as it was.
TEST_F(WindowDetails, AFailedCodeKeepsTheButton) {
    scripted[{"QEMFUN", 9}] = 9;
    QString code;
    run([&](ui::Dialog& d) {
        combo(d, kFrame)->setCurrentIndex(2);
        code = d.controlText(kDetailsCode);
    });
    EXPECT_EQ(code, "000000");
}

// Enter stores the row and moves down, and stays on row 10; Copy, Cut
// (row 10 left blank) and Insert (an empty row shifts nothing).
TEST_F(WindowDetails, RowEditing) {
    run([&](ui::Dialog& d) {
        type(d, kCount, "5");
        click(d, kEnter);
        EXPECT_EQ(cell(d, 0, 1), "5");
        click(d, kCopy);
        chooseRow(d, 9);
        click(d, kEnter);
        chooseRow(d, 0);
        click(d, kCut);
        EXPECT_EQ(cell(d, 0, 0).left(2), "B1") << "the rows below moved up";
        EXPECT_EQ(cell(d, 9, 0), "");
        chooseRow(d, 5);
        click(d, kInsert);  // an empty row: the clipboard takes its place
        EXPECT_EQ(cell(d, 5, 0).left(2), "M1");
        EXPECT_EQ(cell(d, 6, 0), "");
    });
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(QEM001.WinOpt(1, 1, 1), 4);
    EXPECT_EQ(QEM001.WinOpt(1, 2, 1), 1);
    EXPECT_EQ(QEM001.WinOpt(1, 1, 6), 1);
    EXPECT_EQ(QEM001.WinOpt(1, 2, 6), 5) << "the row Cut put on the clipboard, as the user had typed it";
    EXPECT_EQ(QEM001.WinOpt(1, 1, 10), 0);
}

// Inserting on a used row pushes the rows down; with the last row used the
// question comes first, and No leaves the table.
TEST_F(WindowDetails, InsertAsksBeforeDroppingTheLastRow) {
    putRow(1, 10, 1, 9, 300);
    boxes.script({platform::kButtonNo, platform::kButtonYes});
    run([&](ui::Dialog& d) {
        click(d, kCopy);
        click(d, kInsert);
        EXPECT_EQ(cell(d, 1, 0).left(2), "B1") << "No: unchanged";
        click(d, kInsert);
        EXPECT_EQ(cell(d, 0, 0).left(2), "M1");
        EXPECT_EQ(cell(d, 1, 0).left(2), "M1");
        EXPECT_EQ(cell(d, 2, 0).left(2), "B1");
    });
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text, "The last row of window data will be lost! \nContinue to insert?");
    EXPECT_EQ(boxes.shown()[0].buttons(), platform::kButtonsYesNoCancel);
    EXPECT_EQ(QEM001.WinOpt(1, 2, 10), 0) << "the old last row was dropped";
    EXPECT_EQ(QEM001.WinOpt(1, 1, 3), 4);
}

TEST(WindowTableRotation, BackTwiceIsTheIdentityAndLeftComesToTheFront) {
    WindowTable table;
    for (int i = 0; i < lumiva::kTableRows; ++i) table.entry(i).count = i + 1;
    WindowTable turned = table;
    turned.rotate(2);
    turned.rotate(2);
    for (int i = 0; i < lumiva::kTableRows; ++i) EXPECT_EQ(turned.entry(i), table.entry(i)) << i;
    turned.rotate(3);
    EXPECT_EQ(turned.at(0, 3).count, table.at(3, 3).count) << "left row 4 to front row 4";
    EXPECT_EQ(turned.at(1, 3).count, table.at(0, 3).count) << "front to right";
    turned = table;
    turned.rotate(1);
    EXPECT_EQ(turned.at(0, 0).count, table.at(1, 0).count) << "right to front";
    EXPECT_EQ(turned.at(3, 0).count, table.at(0, 0).count) << "front to left";
}

TEST_F(WindowDetails, RotationThroughItsDialog) {
    driver.whenOpens(lumiva::kRotateWindowsTemplate, [](ui::Dialog& d) {
        EXPECT_EQ(combo(d, 1779)->count(), 3);
        saveScreenshot(&d, QStringLiteral("lumiva-406-en"));
        combo(d, 1779)->setCurrentIndex(2);
        click(d, ui::kIdOk);
    });
    run([&](ui::Dialog& d) { click(d, kRotate); });
    EXPECT_EQ(QEM001.WinOpt(1, 1, 4), 2) << "left row 4 faces the front";
    EXPECT_EQ(QEM001.WinOpt(2, 1, 1), 1) << "the front turned to the right";
}

// Restore Defaults has the core give the package back, check the geometry
// and lay the default table, in that order, and shows that table.
TEST_F(WindowDetails, RestoreDefaultsThroughTheCore) {
    QEM001.QemOpt = sample.QemOpt;
    QEM001.QemRel = sample.QemRel;
    QString first;
    run([&](ui::Dialog& d) {
        click(d, kRestoreWindows);
        first = cell(d, 0, 0);
    }, ui::kIdCancel);
    EXPECT_EQ(ops(), (std::vector<std::pair<std::string, int32_t>>{{"QEMCHK", 7}, {"QEMFUN", 1}, {"QEMCHK", 5}}));
    EXPECT_EQ(QEM001.QemOptFlg(1), 0);
    EXPECT_FALSE(first.isEmpty()) << QEM001.WinOpt(1, 1, 1) << " " << QEM001.WinOpt(1, 2, 1) << " "
                                  << QEM001.WinOpt(2, 1, 1) << " " << QEM001.QemOpt(9);
    EXPECT_NE(QEM001.WinOpt(1, 2, 1), 2) << "the core's layout is in the model at once";
}

// A row out of range is refused: header heights from -30 to 30, and a
// window count beyond what the generated house keeps in its 16 bits (the
// house reader holds the window table to the same).
TEST_F(WindowDetails, RowValuesOutsideTheirRangesAreRefused) {
    struct Case {
        int field;
        const char* text;
        bool accepted;
    };
    for (const Case& c : {Case{kHeader, "-30", true}, Case{kHeader, "30", true}, Case{kHeader, "-30.5", false},
                          Case{kCount, "32767", true}, Case{kCount, "32768", false}}) {
        SCOPED_TRACE(c.text);
        boxes.clear();
        bool open = false;
        run([&](ui::Dialog& d) {
            type(d, c.field, c.text);
            click(d, ui::kIdOk);
            open = d.isVisible();
        }, ui::kIdCancel);
        EXPECT_EQ(open, !c.accepted);
        EXPECT_EQ(boxes.shown().size(), c.accepted ? 0u : 1u);
    }
}

// The French dialog names the overhang with the one term the Define
// Overhangs dialog uses, in its field's label as in its list's heading.
TEST_F(WindowDetails, TheFrenchOverhangTermIsTheDefineOverhangsOne) {
    app->frame()->SwitchToFrench();
    QStringList texts;
    run([&](ui::Dialog& d) {
        for (const QLabel* label : d.findChildren<QLabel*>()) texts << label->text().simplified();
        const QTreeWidgetItem* heading = d.controlAs<QTreeWidget>(kList)->headerItem();
        for (int c = 0; c < heading->columnCount(); ++c) texts << heading->text(c);
    }, ui::kIdCancel, 20061);
    EXPECT_EQ(texts.filter(QStringLiteral("Largeur du porte-à-faux")).size(), 2) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.filter(QStringLiteral("surplomb"), Qt::CaseInsensitive).isEmpty()) << texts.join('|').toStdString();
}

TEST_F(WindowDetails, Screenshots) {
    for (const char* language : {"en", "fr"}) {
        const bool french = std::string(language) == "fr";
        if (french) app->frame()->SwitchToFrench();
        run([&](ui::Dialog& d) {
            saveScreenshot(&d, QStringLiteral("lumiva-375-%1").arg(language));
            EXPECT_LE(d.frameGeometry().right(), 1280);
            EXPECT_LE(d.frameGeometry().bottom(), 1024);
        }, ui::kIdCancel, french ? 20061 : lumiva::kWindowDetailsTemplate);
    }
    driver.whenOpens(20069, [](ui::Dialog& d) {
        saveScreenshot(&d, QStringLiteral("lumiva-406-fr"));
        click(d, ui::kIdCancel);
    });
    run([&](ui::Dialog& d) { click(d, kRotate); }, ui::kIdCancel, 20061);
    EXPECT_EQ(driver.opened().back(), 20069);
}

}  // namespace
}  // namespace ovt::testing

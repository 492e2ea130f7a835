// The blower door, Door Details and Define Overhangs dialogs on the sample
// house's quick-entry model: what they show, what OK writes, and what the
// user's typing marks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <cstring>
#include <map>
#include <string>

#include "app/lumiva/envelope/blower_door_dlg.h"
#include "app/lumiva/envelope/door_details_dlg.h"
#include "app/lumiva/envelope/overhangs_dlg.h"
#include "active_window.h"
#include "app/lumiva/main_frame.h"
#include "app/shell/running_sheet.h"
#include "core/include/ovtcore.h"
#include "envelope_fixture.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/language.h"
#include "ui/real_pointer.h"

namespace ovt::testing {
namespace {

using lumiva::CBlowerDoorDlg;
using lumiva::CDoorDetailsDlg;
using lumiva::COverhangsDlg;

constexpr int kTestKind = 1780, kLeakageArea = 1251, kFlueDiameter = 1784, kTestStatus = 1887, kResult = 1785;
constexpr int kVolume = 1252, kAirChanges = 1250, kPressure10 = 1000, kPressure4 = 1001;

QColor textColour(ui::Dialog& d, int id) { return d.control(id)->palette().color(QPalette::Text); }

// The user leaves the field.
void leave(ui::Dialog& d, int id) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(d.control(id), &out);
}

class EnvelopeDialogs : public EnvelopeFixture {
protected:
    // Runs the dialog with `act`, which ends it; answers the button that did.
    template <typename Dialog>
    int run(Dialog& dialog, std::function<void(ui::Dialog&)> act) {
        driver.whenOpens(dialog.templateId(), std::move(act));
        return dialog.runModal();
    }
    int runDoorsOrBlowerDoor(bool doors, std::function<void(ui::Dialog&)> act) {
        if (doors) {
            CDoorDetailsDlg dialog;
            return run(dialog, std::move(act));
        }
        CBlowerDoorDlg dialog;
        return run(dialog, std::move(act));
    }
};

// The first two statuses stand in 999 and 888 for the result and lock it;
// the third lets the user type the measured one. OK stores both.
TEST_F(EnvelopeDialogs, BlowerDoorStatusesPutTheirResults) {
    struct Case {
        int status;
        float result;
        bool editable;
    };
    for (const Case& c : {Case{0, 999.0f, false}, Case{1, 888.0f, false}, Case{2, 42.0f, true}}) {
        QEM001.QemOpt(154) = 3;
        QEM001.QemRel(244) = 42.0f;
        CBlowerDoorDlg dialog;
        bool enabled = !c.editable;
        const int button = run(dialog, [&](ui::Dialog& d) {
            combo(d, kTestStatus)->setCurrentIndex(c.status);
            enabled = d.control(kResult)->isEnabled();
            click(d, ui::kIdOk);
        });
        EXPECT_EQ(button, ui::kIdOk) << c.status;
        EXPECT_EQ(enabled, c.editable) << c.status;
        EXPECT_EQ(QEM001.QemRel(244), c.result) << c.status;
        EXPECT_EQ(QEM001.QemOpt(154), c.status + 1);
    }
}

// A house that holds no test status (a new one) shows the status its
// generation uses, "Measured", in either units and language, and keeps it
// on OK.
TEST_F(EnvelopeDialogs, BlowerDoorShowsTheTestStatusTheHouseIsBuiltWith) {
    for (const bool french : {false, true}) {
        if (french) app->frame()->SwitchToFrench();
        for (const int32_t units : {1, 2}) {
            SCOPED_TRACE(std::string(french ? "fr" : "en") + (units == 1 ? ", metric" : ", imperial"));
            QEM001.QemOpt(6) = units;
            QEM001.QemOpt(154) = 0;
            CBlowerDoorDlg dialog;
            QString shown;
            run(dialog, [&](ui::Dialog& d) {
                shown = combo(d, kTestStatus)->currentText();
                click(d, ui::kIdOk);
            });
            EXPECT_EQ(shown, QString::fromUtf8(french ? "Mesuré" : "Measured"));
            EXPECT_EQ(QEM001.QemOpt(154), 3);
        }
    }
}

// An imperial house's default door sizes are metric ones converted: they
// show to two decimals, as a user types them, and typed sizes as typed.
TEST_F(EnvelopeDialogs, DoorDetailsShowImperialDefaultsRounded) {
    Qem001Record& m = QEM001;
    m.QemOpt(6) = 2;
    m.QemRel(74) = 0.82f / 0.3048f;  // a default width, ft
    m.QemRel(75) = 2.07f / 0.3048f;  // a default height, ft
    m.QemRelFlg(74) = m.QemRelFlg(75) = 0;
    m.QemRel(76) = 33.37f / 12.0f;  // typed widths, in
    m.QemRelFlg(76) = 1;
    CDoorDetailsDlg dialog;
    QString width, height, typed;
    run(dialog, [&](ui::Dialog& d) {
        width = d.controlText(1443);
        height = d.controlText(1444);
        typed = d.controlText(1446);
        click(d, ui::kIdCancel);
    });
    EXPECT_EQ(width, "32.28");
    EXPECT_EQ(height, "81.5");
    EXPECT_EQ(typed, "33.37");
}

// The measured test kind needs a positive leakage area (alert 1075, the
// dialog stays); the other kind takes a zero area.
TEST_F(EnvelopeDialogs, BlowerDoorMeasuredTestNeedsALeakageArea) {
    QEM001.QemRel(6) = 0;
    CBlowerDoorDlg dialog;
    bool stayed = false;
    const int button = run(dialog, [&](ui::Dialog& d) {
        combo(d, kTestKind)->setCurrentIndex(1);
        click(d, ui::kIdOk);
        stayed = d.isVisible();
        type(d, kLeakageArea, "35.5");
        click(d, ui::kIdOk);
    });
    EXPECT_TRUE(stayed);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("equivalent leakage area"), std::string::npos) << boxes.shown()[0].text;
    EXPECT_EQ(button, ui::kIdOk);
    EXPECT_EQ(QEM001.QemOpt(65), 2);
    EXPECT_FLOAT_EQ(QEM001.QemRel(6), 35.5f);

    boxes.clear();
    QEM001.QemRel(6) = 0;
    CBlowerDoorDlg estimate;
    EXPECT_EQ(run(estimate, [&](ui::Dialog& d) {
                  combo(d, kTestKind)->setCurrentIndex(0);
                  click(d, ui::kIdOk);
              }),
              ui::kIdOk);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(QEM001.QemOpt(65), 1);
}

// Out of range: the flue above 1000 and the result above 999 keep the
// dialog open with the range message; Cancel writes nothing.
TEST_F(EnvelopeDialogs, BlowerDoorRangesKeepTheDialogOpen) {
    const float flue = QEM001.QemRel(80);
    for (auto [id, text] : {std::pair{kFlueDiameter, "1000.5"}, {kResult, "1000"}}) {
        boxes.clear();
        QEM001.QemOpt(154) = 3;
        CBlowerDoorDlg dialog;
        bool stayed = false;
        const int button = run(dialog, [&, id = id, text = text](ui::Dialog& d) {
            type(d, id, text);
            click(d, ui::kIdOk);
            stayed = d.isVisible();
            click(d, ui::kIdCancel);
        });
        EXPECT_TRUE(stayed) << id;
        EXPECT_EQ(button, ui::kIdCancel);
        EXPECT_EQ(boxes.shown().size(), 1u) << id;
    }
    EXPECT_EQ(QEM001.QemRel(80), flue);
}

// A stored kind outside the list shows its first entry and is stored as 1;
// a house in U.S. units shows the imperial labels.
TEST_F(EnvelopeDialogs, BlowerDoorStoredKindAndUnits) {
    QEM001.QemOpt(65) = 3;
    QEM001.QemOpt(6) = 3;
    CBlowerDoorDlg dialog;
    int shownKind = -1;
    QString volume, area, flue;
    run(dialog, [&](ui::Dialog& d) {
        shownKind = combo(d, kTestKind)->currentIndex();
        volume = d.controlText(1255);
        area = d.controlText(1254);
        flue = d.controlText(1256);
        saveScreenshot(&d, QStringLiteral("lumiva-207-en"));
        click(d, ui::kIdOk);
    });
    EXPECT_EQ(shownKind, 0);
    EXPECT_EQ(QEM001.QemOpt(65), 1);
    EXPECT_EQ(volume, "ft3");
    EXPECT_EQ(area, "in2");
    EXPECT_EQ(flue, "in");
}

// Dimensions are shown in mm or in and stored in m or ft; the resistance
// of a door type in RSI or R; only what the user typed is marked.
TEST_F(EnvelopeDialogs, DoorDetailsUnitsResistancesAndMarks) {
    struct Case {
        int32_t units;
        const char* typed;
        float stored;
        const char* resistance;
    };
    for (const Case& c : {Case{1, "900", 0.9f, "    0.37"}, Case{2, "36", 36.0f * 0.083333336f, "    2.10"}}) {
        Qem001Record& m = QEM001;
        m.QemOpt(6) = c.units;
        m.QemOpt(89) = 1;
        m.QemRelFlg(74) = m.QemRelFlg(75) = 0;
        m.QemOptFlg(92) = 0;
        m.QemRelFlg(77) = 1;  // a mark the user set before
        CDoorDetailsDlg dialog;
        QString resistance;
        QColor typedColour, defaultColour, markedColour;
        run(dialog, [&](ui::Dialog& d) {
            resistance = d.controlText(1490);
            defaultColour = textColour(d, 1443);
            markedColour = textColour(d, 1447);
            type(d, 1443, c.typed);
            typedColour = textColour(d, 1443);
            click(d, ui::kIdOk);
        });
        EXPECT_EQ(resistance.toStdString(), c.resistance) << c.units;
        EXPECT_EQ(defaultColour, ui::kColourDefault);
        EXPECT_EQ(markedColour, ui::kColourEntered);
        EXPECT_EQ(typedColour, ui::kColourEntered);
        EXPECT_FLOAT_EQ(m.QemRel(74), c.stored) << c.units;
        EXPECT_EQ(m.QemRelFlg(74), 1);
        EXPECT_EQ(m.QemRelFlg(75), 0) << "loaded, not typed";
        EXPECT_EQ(m.QemOptFlg(92), 0);
        EXPECT_EQ(m.QemRelFlg(77), 1) << "a mark loaded stays";
        EXPECT_EQ(m.QemOpt(89), 1);
    }
}

// Restore Defaults has the core put the default doors back (QEMCHK 4) and
// clears every mark; the last door type (typed resistance) is not offered.
TEST_F(EnvelopeDialogs, DoorDetailsRestoreDefaults) {
    Qem001Record& m = QEM001;
    m.QemOpt(6) = 1;
    m.QemRelFlg(74) = m.QemRelFlg(76) = 1;
    m.QemOpt(93) = 4;
    m.QemRel(76) = 1.0f;
    CDoorDetailsDlg dialog;
    int offered = 0;
    QString doors2;
    run(dialog, [&](ui::Dialog& d) {
        offered = combo(d, 1114)->count();
        click(d, 1196);
        doors2 = d.controlText(1448);
        saveScreenshot(&d, QStringLiteral("lumiva-157-en"));
        click(d, ui::kIdOk);
    });
    EXPECT_EQ(offered, 7);
    EXPECT_EQ(ops(), (std::vector<std::pair<std::string, int32_t>>{{"QEMCHK", 4}}));
    EXPECT_EQ(doors2, "0");
    for (int32_t k = 74; k <= 79; ++k) EXPECT_EQ(m.QemRelFlg(k), 0) << k;
    EXPECT_EQ(m.QemOpt(93), 0);
}

// Loading marks nothing and shows the stored marks; typing marks only its
// edit; OK writes the values and marks back to the members.
TEST_F(EnvelopeDialogs, OverhangsMarkOnlyWhatIsTyped) {
    QEM001.QemOpt(6) = 2;
    COverhangsDlg dialog;
    dialog.values[0] = 0.6f;
    dialog.marks[3] = 1;
    QColor loaded, stored, typed, untouched;
    QString unit;
    run(dialog, [&](ui::Dialog& d) {
        loaded = textColour(d, 1458);
        stored = textColour(d, 1461);
        unit = d.controlText(1381);
        type(d, 1466, "7.5");
        typed = textColour(d, 1466);
        untouched = textColour(d, 1465);
        saveScreenshot(&d, QStringLiteral("lumiva-299-en"));
        click(d, ui::kIdOk);
    });
    EXPECT_EQ(loaded, ui::kColourDefault);
    EXPECT_EQ(stored, ui::kColourEntered);
    EXPECT_EQ(typed, ui::kColourEntered);
    EXPECT_EQ(untouched, ui::kColourDefault);
    EXPECT_EQ(unit, "Ft");
    EXPECT_FLOAT_EQ(dialog.values[0], 0.6f);
    EXPECT_FLOAT_EQ(dialog.values[8], 7.5f);
    std::array<int, lumiva::kOverhangValues> marks{};
    marks[3] = marks[8] = 1;
    EXPECT_EQ(dialog.marks, marks);
}

// A negative or too large count, size, volume, air change rate or leakage
// area is refused as its field is left, with the range message of the
// program's language; the dialog stays, and Cancel writes nothing.
TEST_F(EnvelopeDialogs, DoorAndBlowerDoorValuesAreRefusedOnLeavingTheirField) {
    struct Case {
        bool doors;
        int field;
        const char* typed;
        int32_t message;  // the English range message
        const char* most;
    };
    const Case cases[] = {
        // A door's height is held to a storey's wall, its width to 10 m.
        {true, 1443, "-900", ui::kMessageRealRange, "6000"},  {true, 1447, "10001", ui::kMessageRealRange, "10000"},
        {true, 1443, "6001", ui::kMessageRealRange, "6000"},
        {true, 1445, "-2", ui::kMessageWholeRange, "9"},      {true, 1451, "10", ui::kMessageWholeRange, "9"},
        // The volume and air changes at 50 Pa are held to what a house has.
        {false, 1252, "-5", ui::kMessageRealRange, "20000"},  {false, 1250, "-3", ui::kMessageRealRange, "50"},
        {false, 1250, "51", ui::kMessageRealRange, "50"},     {false, 1251, "-1", ui::kMessageRealRange, "999999"},
    };
    for (const char* language : {"en", "fr"}) {
        if (std::string(language) == "fr") app->frame()->SwitchToFrench();
        for (const Case& c : cases) {
            const Qem001Record before = QEM001;
            boxes.clear();
            bool stayed = false, acceptedValue = false;
            const auto act = [&](ui::Dialog& d) {
                leave(d, c.field);
                acceptedValue = boxes.shown().empty();
                type(d, c.field, c.typed);
                leave(d, c.field);
                stayed = d.isVisible();
                click(d, ui::kIdOk);
                stayed = stayed && d.isVisible();
                click(d, ui::kIdCancel);
            };
            const int button = runDoorsOrBlowerDoor(c.doors, act);
            const std::string what = std::string(language) + " " + std::to_string(c.field) + " " + c.typed;
            EXPECT_TRUE(acceptedValue) << "the value loaded is in range: " << what;
            EXPECT_TRUE(stayed) << what;
            EXPECT_EQ(button, ui::kIdCancel) << what;
            ASSERT_EQ(boxes.shown().size(), 2u) << "on leaving the field, and on OK: " << what;
            QString message = ui::loadText(c.message + ui::languageStringOffset());
            message.replace(QStringLiteral("%1"), QStringLiteral("0")).replace(QStringLiteral("%2"), QLatin1String(c.most));
            EXPECT_EQ(boxes.shown().front().text, message.toStdString()) << what;
            EXPECT_EQ(std::memcmp(&before, &QEM001, sizeof before), 0) << what;
        }
    }
}

// A value out of range in the field being typed, then Cancel pressed with
// the mouse (the button takes the focus first), or the close box: the dialog
// ends cancelled at once, with no range message and nothing written. The
// X server's own pointer clicks too where there is one.
// In the upgrade sheet of a house whose base case was tested (500 m3, 6.5
// air changes, 1000 cm2 at 10 Pa), the leakage area is the one the rate
// gives, greyed: worked out again as the rate or volume is left and as the
// pressure is chosen, to a tenth; an estimated upgrade types its own. OK
// stores the area worked out.
TEST_F(EnvelopeDialogs, InTheUpgradeOfATestedHouseTheLeakageAreaFollowsTheRate) {
    Qem001Record& m = QEM001;
    m.QemOpt(6) = 1;
    m.QemOpt(65) = 2;
    m.QemOpt(28) = 1;
    m.QemRel(4) = 500.0f;
    m.QemRel(5) = 6.5f;
    m.QemRel(6) = 1000.0f;
    int32_t status = -1;
    MEMTRAN(MEMTRAN_SAVBASE, status);
    app->values().SheetMode = shell::kUpgradeSheetKind;
    const auto area = [](ui::Dialog& d) { return d.controlText(kLeakageArea).toStdString(); };
    std::vector<std::string> shown;
    bool greyed = false, typable = false;
    CBlowerDoorDlg dialog;
    run(dialog, [&](ui::Dialog& d) {
        shown.push_back(area(d));
        greyed = !d.control(kLeakageArea)->isEnabled();
        type(d, kAirChanges, "3.25");
        leave(d, kAirChanges);
        shown.push_back(area(d));
        type(d, kVolume, "1000");
        leave(d, kVolume);
        shown.push_back(area(d));
        d.controlAs<QRadioButton>(kPressure4)->click();
        shown.push_back(area(d));
        d.controlAs<QRadioButton>(kPressure10)->click();
        shown.push_back(area(d));
        combo(d, kTestKind)->setCurrentIndex(0);
        typable = d.control(kLeakageArea)->isEnabled();
        combo(d, kTestKind)->setCurrentIndex(1);
        click(d, ui::kIdOk);
    });
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0], "1000") << "the base case's rate gives its area back";
    EXPECT_TRUE(greyed);
    EXPECT_EQ(shown[1], "500");
    EXPECT_EQ(shown[2], "1000") << "twice the volume";
    EXPECT_NE(shown[3], shown[2]) << "the area at 4 Pa";
    EXPECT_EQ(shown[4], "1000");
    EXPECT_TRUE(typable) << "an estimate";
    EXPECT_NEAR(m.QemRel(6), 1000.0f, 0.05f);
    EXPECT_EQ(m.QemRel(5), 3.25f);
}

TEST_F(EnvelopeDialogs, CancelEndsTheDialogWhileAFieldIsOutOfRange) {
    struct Case {
        bool doors;
        int field;
        const char* typed;
    };
    const Case cases[] = {{true, 1443, "-900"}, {true, 1451, "10"}, {false, 1250, "1000"}, {false, 1251, "-1"}};
    enum class Way { Click, RealPointer, CloseBox };
    std::vector<Way> ways{Way::Click, Way::CloseBox};
    if (RealPointer::unavailable().isEmpty()) ways.push_back(Way::RealPointer);
    for (const char* language : {"en", "fr"}) {
        if (std::string(language) == "fr") app->frame()->SwitchToFrench();
        for (const Case& c : cases)
            for (const Way way : ways) {
                const Qem001Record before = QEM001;
                boxes.clear();
                const auto act = [&](ui::Dialog& d) {
                    ASSERT_TRUE(activate(&d));
                    d.control(c.field)->setFocus();
                    QApplication::processEvents();
                    type(d, c.field, c.typed);
                    QWidget* cancel = d.control(ui::kIdCancel);
                    if (way == Way::Click) QTest::mouseClick(cancel, Qt::LeftButton);
                    else if (way == Way::RealPointer) EXPECT_TRUE(RealPointer().click(cancel));
                    else d.close();
                    QTest::qWait(20);
                    if (d.isVisible()) d.done(0);  // the dialog stayed: the test fails, and goes on
                };
                const int button = runDoorsOrBlowerDoor(c.doors, act);
                const std::string what =
                    std::string(language) + " " + std::to_string(c.field) + " way " + std::to_string(int(way));
                EXPECT_EQ(button, ui::kIdCancel) << what;
                EXPECT_TRUE(boxes.shown().empty()) << what << ": " << boxes.shown().front().text;
                EXPECT_EQ(std::memcmp(&before, &QEM001, sizeof before), 0) << what;
            }
    }
}

// The French templates, for a person to look at.
// A column head of two lines reads from top to bottom in either language.
TEST_F(EnvelopeDialogs, DoorDetailsColumnHeadsReadInOrder) {
    const auto heads = [this] {
        std::map<int, std::map<int, QString>> columns;  // x, then y, of each head line
        CDoorDetailsDlg doors;
        run(doors, [&](ui::Dialog& d) {
            for (const QLabel* label : d.findChildren<QLabel*>())
                if (!label->text().isEmpty() && label->geometry().top() < d.control(1443)->geometry().top())
                    columns[label->geometry().left()][label->geometry().top()] = label->text();
            click(d, ui::kIdCancel);
        });
        QStringList read;
        for (const auto& [x, lines] : columns) {
            QStringList words;
            for (const auto& [y, text] : lines) words << text;
            read << words.join(QChar(' '));
        }
        return read;
    };
    EXPECT_EQ(heads(), (QStringList{"Door type", "Height mm", "Width mm", "Total count", "RSI/R value"}));
    app->frame()->SwitchToFrench();
    EXPECT_EQ(heads(), (QStringList{"Type de porte", "Hauteur mm", "Largeur mm", "Nombre total", "Valeur RSI/R"}));
    app->frame()->SwitchToEnglish();
}

TEST_F(EnvelopeDialogs, FrenchTemplatesOpen) {
    app->frame()->SwitchToFrench();
    std::vector<int32_t> opened;
    const auto look = [&](const QString& name) {
        return [&, name](ui::Dialog& d) {
            opened.push_back(d.templateId());
            saveScreenshot(&d, name);
            EXPECT_LE(d.frameGeometry().right(), 1280);
            EXPECT_LE(d.frameGeometry().bottom(), 1024);
            click(d, ui::kIdCancel);
        };
    };
    CBlowerDoorDlg blower;
    run(blower, look(QStringLiteral("lumiva-207-fr")));
    CDoorDetailsDlg doors;
    run(doors, look(QStringLiteral("lumiva-157-fr")));
    COverhangsDlg overhangs;
    run(overhangs, look(QStringLiteral("lumiva-299-fr")));
    EXPECT_EQ(opened, (std::vector<int32_t>{20019, 20016, 20009}));
}

}  // namespace
}  // namespace ovt::testing

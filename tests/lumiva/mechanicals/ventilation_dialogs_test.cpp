// The ventilation dialogs and the Furnace Capacity dialog: the efficiency
// fix-ups at -25 °C, the targets of each kind in both unit systems, the
// repairs and refusals of Targets, Cancel writing nothing, and the dialogs
// opened from the Mechanicals page's buttons.
#include <gtest/gtest.h>

#include <QPushButton>

#include <cstring>
#include <utility>

#include "app/lumiva/mechanicals/furnace_capacity_dlg.h"
#include "app/lumiva/mechanicals/mechanicals_page.h"
#include "app/lumiva/mechanicals/ventilation_dialogs.h"
#include "lumiva/builder/builder_fixture.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using lumiva::CFurnaceCapacityDlg;
using lumiva::CVentDetailsDlg;
using lumiva::CVentTargetsDlg;

// Control ids, grouped by dialog: first the vent details, then the targets. The three radios of
// the kF326 kind have consecutive ids, so kFirstChoice + 1 is the middle one, 1519, which has no
// name of its own.
constexpr int kAt0 = 1522, kAtMinus25 = 1523, kCentral = 1543, kCentralLower = 1524, kExhaustOnly = 1544,
              kExhaustUpper = 1546;
constexpr int kNoTarget = 1521, kF326 = 1000, kAch = 1532, kCapacity = 1533, kRooms = 1534, kAchValue = 1536,
              kCapacityValue = 1537, kVentilationResult = 1538, kThirdChoice = 1520, kFirstChoice = 1518;

// Drives each modal dialog from a handler registered before runModal(), since runModal() returns
// only once the dialog has closed. A handler must therefore end with a click that closes the
// dialog, and after a refused OK it has to go on to a valid value or to Cancel.
class VentilationDialogs : public BuilderPages {
protected:
    void ok(ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdOk)->click(); }
    void cancel(ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdCancel)->click(); }
    // Copies the raw bytes of the whole record, so the later comparison notices a change to any
    // field of QEM001, not just those a test names. Other records, such as RAWDAT, are outside it.
    void snapshot() { std::memcpy(before, &QEM001, sizeof QEM001); }
    bool modelAsBefore() const { return std::memcmp(before, &QEM001, sizeof QEM001) == 0; }

    DialogDriver driver;
    // Holds nothing meaningful until snapshot() has run, so modelAsBefore() must follow one. A
    // test that lets a dialog write the model needs a fresh snapshot before its next comparison.
    alignas(8) unsigned char before[sizeof(Qem001Record)];
};

// A stored 0 at -25 °C is shown as the efficiency at 0 °C less ten points, but not under 10: 55
// gives 45, while 8 gives 10. A stored 65 stays as it is. At OK a typed 0.5 is replaced by 50, yet
// a typed 5 is kept.
TEST_F(VentilationDialogs, DetailsMendTheEfficiencyAtMinus25) {
    struct Case {
        float at0, atMinus25;
        const char* shown;
        const char* typed;  // at -25 °C before OK; null: as shown
        float stored;
    };
    const Case cases[] = {{55, 0, "45", nullptr, 45},  {8, 0, "10", nullptr, 10}, {60, 0, "50", "0.5", 50},
                          {60, 0, "50", "5", 5},        {70, 65, "65", nullptr, 65}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at0);
        QEM001.QemRel(17) = c.at0;
        QEM001.QemRel(18) = c.atMinus25;
        // The two options start opposite, 1 for the central pair and 2 for the exhaust one, so the
        // handler sees both an enabled and a disabled temperature edit. Its click then turns the
        // second option to 1.
        QEM001.QemOpt(101) = 1;
        QEM001.QemOpt(102) = 2;
        driver.whenOpens(lumiva::kVentDetailsTemplate, [&](ui::Dialog& d) {
            EXPECT_EQ(text(&d, kAtMinus25), c.shown);
            EXPECT_TRUE(enabled(&d, kCentralLower));
            EXPECT_FALSE(enabled(&d, kExhaustUpper));
            click(&d, kExhaustOnly);
            EXPECT_TRUE(enabled(&d, kExhaustUpper));
            if (c.typed != nullptr) type(&d, kAtMinus25, c.typed);
            ok(d);
        });
        ASSERT_EQ(CVentDetailsDlg().runModal(), ui::kIdOk);
        EXPECT_FLOAT_EQ(QEM001.QemRel(18), c.stored);
        EXPECT_EQ(QEM001.QemOpt(102), 1);
        EXPECT_EQ(QEM001.QemOpt(101), 1);
    }
    // An efficiency over 100 keeps the dialog open; Cancel writes nothing.
    snapshot();
    driver.whenOpens(lumiva::kVentDetailsTemplate, [&](ui::Dialog& d) {
        type(&d, kAt0, "101");
        ok(d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(lastBox(), "Please enter a number between 0 and 100.");
        // Changes a check box as well as the typed text, so Cancel is shown to discard both sorts
        // of change.
        click(&d, kCentral);
        cancel(d);
    });
    EXPECT_EQ(CVentDetailsDlg().runModal(), ui::kIdCancel);
    EXPECT_TRUE(modelAsBefore());
    // Its other fields are held to what any house has: an efficiency over
    // 100 % at -25 °C, a temperature beyond any weather.
    for (const auto& field : {std::pair{kAtMinus25, "101"}, std::pair{kCentralLower, "1000"}}) {
        SCOPED_TRACE(field.first);
        // Empties the record of boxes, so the message checked after the dialog closes comes from
        // this field and not from the one before.
        boxes.clear();
        driver.whenOpens(lumiva::kVentDetailsTemplate, [&](ui::Dialog& d) {
            type(&d, field.first, field.second);
            ok(d);
            EXPECT_TRUE(d.isVisible());
            cancel(d);
        });
        EXPECT_EQ(CVentDetailsDlg().runModal(), ui::kIdCancel);
        // A result of 0 from rfind with position 0 means the text starts with the prefix. The
        // bounds are left out because the two fields have different ranges.
        EXPECT_EQ(lastBox().rfind("Please enter a number between ", 0), 0u) << lastBox();
        EXPECT_TRUE(modelAsBefore());
    }
}

// Air changes become a flow through the house volume: 0.3 × 500 m³ / 3.6 is 41.6667 L/s, and 0.3 ×
// 18000 ft³ / 60 is 90 cfm. The 25 L/s of four rooms is 52.9720 cfm in the other unit system. The
// result is shown as a whole number but stored unrounded, as 33.5 shown "34" tells.
TEST_F(VentilationDialogs, TargetsOfEachKindInBothUnitSystems) {
    struct Case {
        int units, kind, rooms, choice;
        float ach, volume, capacity;
        const char* shown;
        float stored;
    };
    const Case cases[] = {
        {1, kF326, 4, kFirstChoice, 0, 0, 0, "25", 25.0f},
        {2, kF326, 4, kFirstChoice, 0, 0, 0, "53", 52.9720f},
        {1, kF326, 1, kThirdChoice, 0, 0, 0, "0", 0.0f},
        {1, kF326, 0, kFirstChoice + 1, 0, 0, 0, "0", 0.0f},
        {1, kAch, 0, kFirstChoice, 0.3f, 500, 0, "42", 41.6667f},
        {2, kAch, 0, kFirstChoice, 0.3f, 18000, 0, "90", 90.0f},
        {1, kCapacity, 0, kFirstChoice, 0, 0, 33.5f, "34", 33.5f},
        {2, kNoTarget, 3, kFirstChoice, 0, 0, 0, "0", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "units " << c.units << " kind " << c.kind);
        QEM001.QemOpt(6) = c.units;
        QEM001.QemOpt(98) = 1;
        QEM001.QemRel(114) = c.volume;
        driver.whenOpens(lumiva::kVentTargetsTemplate, [&](ui::Dialog& d) {
            click(&d, c.kind);
            EXPECT_EQ(enabled(&d, kRooms), c.kind == kF326);
            EXPECT_EQ(enabled(&d, kAchValue), c.kind == kAch);
            EXPECT_EQ(enabled(&d, kCapacityValue), c.kind == kCapacity);
            type(&d, kRooms, QString::number(c.rooms));
            type(&d, kAchValue, QString::number(double(c.ach)));
            type(&d, kCapacityValue, QString::number(double(c.capacity)));
            if (c.kind == kF326) click(&d, c.choice);
            leaveControl(&d, c.kind == kCapacity ? kCapacityValue : kAchValue);
            EXPECT_EQ(text(&d, kVentilationResult), c.shown);
            // The raw control text keeps its padding, which text() drops; that is why the
            // comparison above can use the bare number.
            EXPECT_EQ(d.controlText(kVentilationResult).size(), 8);  // right-aligned in eight
            ok(d);
        });
        ASSERT_EQ(CVentTargetsDlg().runModal(), ui::kIdOk);
        // The tolerance covers expected values written to four decimals, such as 41.6667.
        EXPECT_NEAR(QEM001.QemRel(113), c.stored, 1e-3f);
        EXPECT_EQ(QEM001.QemOpt(98), c.kind == kNoTarget ? 1 : c.kind == kF326 ? 2 : c.kind == kAch ? 3 : 4);
    }
}

// With both options 0, the dialog opens on the kF326 kind and picks the basement radio from the
// foundation in QemOpt(7): 8 gives the third radio, 1 the first. Cancel leaves the zeros in the
// model, and a plain OK stores 2 with 3 or 1.
TEST_F(VentilationDialogs, TargetsRepairTheKindOnOkOnlyAndRefuseNegativeCounts) {
    struct Case {
        int foundation;
        int choice;  // the basement radio chosen
    };
    for (const Case c : {Case{8, kThirdChoice}, Case{1, kFirstChoice}}) {
        SCOPED_TRACE(c.foundation);
        QEM001.QemOpt(98) = 0;
        QEM001.QemOpt(100) = 0;
        QEM001.QemOpt(7) = c.foundation;
        snapshot();
        driver.whenOpens(lumiva::kVentTargetsTemplate, [&](ui::Dialog& d) {
            EXPECT_TRUE(checked(&d, kF326));
            EXPECT_TRUE(checked(&d, c.choice));
            cancel(d);
        });
        ASSERT_EQ(CVentTargetsDlg().runModal(), ui::kIdCancel);
        EXPECT_TRUE(modelAsBefore()) << "the repair waits for OK";
        driver.whenOpens(lumiva::kVentTargetsTemplate, [&](ui::Dialog& d) { ok(d); });
        ASSERT_EQ(CVentTargetsDlg().runModal(), ui::kIdOk);
        EXPECT_EQ(QEM001.QemOpt(98), 2);
        EXPECT_EQ(QEM001.QemOpt(100), c.choice == kThirdChoice ? 3 : 1);
    }
    // Taken again because the OK above has changed the model.
    snapshot();
    driver.whenOpens(lumiva::kVentTargetsTemplate, [&](ui::Dialog& d) {
        type(&d, kRooms, "-2");
        ok(d);
        EXPECT_EQ(lastBox(), "Please enter an integer between 0 and 999.");
        // Text that is no number is refused on leaving the edit, whereas the negative count was
        // refused at OK.
        type(&d, kRooms, "abc");
        leaveControl(&d, kRooms);
        EXPECT_EQ(lastBox(), "Please enter an integer.");
        // A valid count goes back in before the kind changes, so the next refusal can only concern
        // the air changes.
        type(&d, kRooms, "3");
        click(&d, kAch);
        type(&d, kAchValue, "-0.5");
        ok(d);
        EXPECT_EQ(lastBox(), "Please enter a number between 0 and 999.");
        EXPECT_TRUE(d.isVisible());
        type(&d, kAchValue, "1");
        click(&d, kCapacity);
        type(&d, kCapacityValue, "501");
        ok(d);
        EXPECT_EQ(lastBox(), "Please enter a number between 0 and 500.") << "a flow beyond any ventilator";
        EXPECT_TRUE(d.isVisible());
        cancel(d);
    });
    ASSERT_EQ(CVentTargetsDlg().runModal(), ui::kIdCancel);
    EXPECT_TRUE(modelAsBefore());
}

// The page's edits and the dialogs share values both ways. The model holds 60 while the page shows
// a typed 64, and the dialog opens with 64, so the button must store the page's edit first. After
// OK the page shows the dialog's 66 without being reopened.
TEST_F(VentilationDialogs, ThePageButtonsOpenTheDialogsAndShowTheirResults) {
    QEM001.QemOpt(6) = 1;
    QEM001.QemOpt(14) = 2;
    QEM001.QemRel(17) = 60;
    auto* page = host<lumiva::CQEMPG4>();
    type(page, lumiva::mech::kRecoveryEfficiency, "64");
    driver.whenOpens(lumiva::kVentDetailsTemplate, [&](ui::Dialog& d) {
        EXPECT_EQ(text(&d, kAt0), "64");
        type(&d, kAt0, "66");
        ok(d);
    });
    click(page, lumiva::mech::kDetailsButton);
    EXPECT_EQ(text(page, lumiva::mech::kRecoveryEfficiency), "66");
    driver.whenOpens(lumiva::kVentTargetsTemplate, [&](ui::Dialog& d) {
        click(&d, kCapacity);
        type(&d, kCapacityValue, "40");
        ok(d);
    });
    click(page, lumiva::mech::kTargetButton);
    EXPECT_EQ(text(page, lumiva::mech::kTargetValue), "40");
    EXPECT_EQ(text(page, lumiva::mech::kTargetKind), "(Capacity)");
}

// The model keeps the capacity twice, in kW and Btu/h, at 3412.141 Btu/h per kW: 10 kW is stored
// as 10 and 34121.41. The limit of 293.071 kW is 1000000 Btu/h by the same factor.
TEST_F(VentilationDialogs, FurnaceCapacityWritesOnOkOnly) {
    QEM001.QemOpt(6) = 1;
    QEM001.QemOpt(49) = 0;
    QEM001.QemRel(69) = 5;
    QEM001.QemRel(70) = 17060.7f;
    driver.whenOpens(lumiva::kFurnaceCapacityTemplate, [&](ui::Dialog& d) {
        EXPECT_FALSE(enabled(&d, 1740)) << "QemOpt(49) 0 is calculated";
        select(&d, 1742, 0);
        EXPECT_TRUE(enabled(&d, 1740));
        type(&d, 1740, "2000000");
        ok(d);
        EXPECT_EQ(lastBox(), "Please enter a number between 0 and 293.071.");
        type(&d, 1740, "10");
        // Leaves the edit while the unit is still kW, so the 10 is taken as kW before the unit
        // change converts what is shown.
        leaveControl(&d, 1740);
        select(&d, 1743, 1);
        EXPECT_EQ(text(&d, 1740), "34121.4");
        ok(d);
    });
    ASSERT_EQ(CFurnaceCapacityDlg().runModal(), ui::kIdOk);
    EXPECT_EQ(QEM001.QemOpt(49), 1);
    EXPECT_FLOAT_EQ(QEM001.QemRel(69), 10.0f);
    EXPECT_NEAR(QEM001.QemRel(70), 34121.41f, 0.01f);
    snapshot();
    driver.whenOpens(lumiva::kFurnaceCapacityTemplate, [&](ui::Dialog& d) {
        type(&d, 1740, "3");
        // Leaving the edit makes the dialog take the 3, so the check after Cancel also covers a
        // value already accepted.
        leaveControl(&d, 1740);
        cancel(d);
    });
    ASSERT_EQ(CFurnaceCapacityDlg().runModal(), ui::kIdCancel);
    EXPECT_TRUE(modelAsBefore());
}

TEST_F(VentilationDialogs, TheDialogsInBothLanguages) {
    inBothLanguages([](const char* language) {
        CVentDetailsDlg details;
        CVentTargetsDlg targets;
        CFurnaceCapacityDlg capacity;
        for (ui::Dialog* d : std::initializer_list<ui::Dialog*>{&details, &targets, &capacity}) {
            // Creates the dialogs without running them, so no handler or closing click is needed.
            // A failed ASSERT here leaves just the lambda, not the test.
            ASSERT_TRUE(d->create());
            const int32_t english = d == &details   ? lumiva::kVentDetailsTemplate
                                    : d == &targets ? lumiva::kVentTargetsTemplate
                                                    : lumiva::kFurnaceCapacityTemplate;
            // The template must differ from the English one in French and be the same in English.
            // The screenshot is given the English id in both languages.
            EXPECT_EQ(d->templateId() != english, std::string(language) == "fr");
            shoot(d, english, language);
        }
    });
}

}  // namespace
}  // namespace ovt::testing

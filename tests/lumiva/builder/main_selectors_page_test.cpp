// Main Selectors: the storey table, the half storeys locking the ceiling
// type, the unit conversions, the leave checks (year, walkout side, row
// house plan) and the change check's answers, the glass allocation while
// the windows are customised, and the pictures of every choice.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QLabel>

#include "app/lumiva/builder/main_selectors_page.h"
#include "app/shell/core_lists.h"
#include "lumiva/builder/builder_fixture.h"
#include "platform/ui/controls.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using lumiva::CQEMPG1;
namespace sel = lumiva::selectors;

// Puts two of the core's seams under the tests' control. The check seam only records what it is
// asked, and the quick entry seam passes each call on to the core except function 37, the change
// check, which is answered from changeAnswer. The starting record is a plausible house, so a test
// sets just the fields it is about and reads the rest from the record, the recorded calls or the
// message boxes.
class MainSelectors : public BuilderPages {
protected:
    void SetUp() override {
        BuilderPages::SetUp();
        QEM001.QemOpt(63) = 1;  // the library defaults were applied
        QEM001.QemOpt(2) = 1985;
        QEM001.QemOpt(4) = 1;
        QEM001.QemOpt(5) = 2;
        // Status 0 is the answer to every check and the core is not called, so a conversion test
        // sees which functions were asked for while the record's figures stay as they were.
        lumiva::coreSeam().quickEntryCheck = [this](int32_t op, int32_t& status) {
            checks.push_back(op);
            status = 0;
        };
        // Function 37 never reaches QEMFUN here. Answer 1 also has to undo the edit in the record,
        // as the page shows the record again after a cancel; 1985 is the year SetUp wrote, so the
        // two must stay equal.
        lumiva::coreSeam().quickEntry = [this](int32_t op, int32_t& status) {
            quickEntry.push_back(op);
            if (op != 37) return QEMFUN(op, status);
            status = changeAnswer;
            if (status == 1) QEM001.QemOpt(2) = 1985;  // the core puts the previous selections back
        };
    }
    // The text is trimmed because the leave checks search for it inside a box's text, where
    // padding at either end could make the search fail.
    static std::string coreMessage(int32_t number) {
        std::string text;
        shell::LoadCoreMessage(number, text);
        return QString::fromStdString(text).trimmed().toStdString();
    }
    std::vector<int32_t> checks;
    // With 2 the page may be left, which the other tests rely on when they call onKillActive; 1
    // keeps the page.
    int32_t changeAnswer = 2;
};

TEST_F(MainSelectors, TheStoreyTableGivesStoreysAndHalfStoreys) {
    // Row choice - 1 holds the expected QemOpt(3) and QemOpt(136): choice 5 reads row 4 and
    // expects 4 and 1.
    const std::array<std::pair<int32_t, int32_t>, 7> table{{{1, 0}, {2, 1}, {2, 2}, {3, 0}, {4, 1}, {4, 2}, {5, 0}}};
    // Choices 0 and 8 lie just outside the table. The 9s written beforehand must survive them,
    // which shows that an unknown choice leaves both fields alone.
    for (int32_t choice = 0; choice <= 8; ++choice) {
        SCOPED_TRACE(choice);
        QEM001.QemOpt(135) = choice;
        QEM001.QemOpt(3) = 9;
        QEM001.QemOpt(136) = 9;
        lumiva::applyStoreyTable(QEM001);
        const auto expected = choice >= 1 && choice <= 7 ? table[std::size_t(choice - 1)] : std::pair{9, 9};
        EXPECT_EQ(std::pair(QEM001.QemOpt(3).get(), QEM001.QemOpt(136).get()), expected);
    }
}

// A half storey locks the ceiling type at "All sloped"; left for full
// storeys it unlocks the type and shows "All flat" in place of the one it
// forced. A type the user picks then stays while the storeys change among
// full storeys, and when the page is shown again.
TEST_F(MainSelectors, HalfStoreysLockTheCeilingType) {
    QEM001.QemOpt(135) = 1;
    QEM001.QemOpt(27) = 3;
    CQEMPG1* page = host<CQEMPG1>();
    auto* ceiling = page->controlAs<QComboBox>(sel::kCeiling);
    // List positions count from 0 and QemOpt(135) from 1, so these are choices 2, 3, 5 and 6, the
    // table's rows with a half storey. Positions 0, 3 and 6 further down are the full storeys.
    for (int floors : {1, 2, 4, 5}) {
        select(page, sel::kFloors, floors);
        EXPECT_FALSE(ceiling->isEnabled()) << floors;
        EXPECT_EQ(ceiling->currentIndex(), ceiling->count() - 1) << floors;
    }
    EXPECT_EQ(QEM001.QemOptFlg(27), 0) << "the forced type is not the user's";
    const int allSloped = ceiling->count() - 1;
    select(page, sel::kFloors, 6);
    EXPECT_TRUE(ceiling->isEnabled());
    EXPECT_EQ(ceiling->currentIndex(), 0) << "All flat";
    select(page, sel::kCeiling, allSloped);
    EXPECT_EQ(QEM001.QemOptFlg(27), 1) << "the user's pick";
    for (int floors : {0, 3, 6}) {
        select(page, sel::kFloors, floors);
        EXPECT_TRUE(ceiling->isEnabled()) << floors;
        EXPECT_EQ(ceiling->currentIndex(), allSloped) << "among full storeys, kept";
    }
    // Leaving writes the selections to the record: position 6 becomes choice 7, which the storey
    // table turns into 5 and 0, and the last ceiling type, position 10, becomes 11.
    ASSERT_TRUE(page->onKillActive());
    EXPECT_EQ(QEM001.QemOpt(135), 7);
    EXPECT_EQ(QEM001.QemOpt(3), 5);
    EXPECT_EQ(QEM001.QemOpt(136), 0);
    EXPECT_EQ(QEM001.QemOpt(27), 11);
    ASSERT_TRUE(page->onSetActive());
    EXPECT_EQ(ceiling->currentIndex(), allSloped) << "shown again";
}

// The recorded checks accumulate over the test. Metric to U.S. adds 8, U.S. to imperial adds
// nothing, so the list is still {8}, and imperial to metric adds 9. QemOpt(6) is already 3
// straight after the first selection, without the page being left.
TEST_F(MainSelectors, OnlyAChangeToOrFromMetricConvertsTheModel) {
    QEM001.QemOpt(6) = 1;
    CQEMPG1* page = host<CQEMPG1>();
    select(page, sel::kUnits, 2);  // U.S.
    EXPECT_EQ(checks, (std::vector<int32_t>{8}));
    EXPECT_EQ(QEM001.QemOpt(6), 3);
    select(page, sel::kUnits, 1);  // imperial
    EXPECT_EQ(checks, (std::vector<int32_t>{8}));
    select(page, sel::kUnits, 0);  // metric
    EXPECT_EQ(checks, (std::vector<int32_t>{8, 9}));
    EXPECT_EQ(QEM001.QemOpt(6), 1);
}

TEST_F(MainSelectors, LeavingChecksYearWalkoutSideAndRowHousePlan) {
    struct Case {
        const char* name;
        const char* year;
        int foundation, attachment, plan;
        std::string message;  // empty: the page may be left
    };
    // The numbers are list positions, not record values. Years 1599 and 1600 stand on either side
    // of the lower limit, and the walkout rows pair each refused side with attachments or sides
    // that are accepted, so a check that refuses too much fails as well.
    const Case cases[] = {
        {"year not defined", "1599", 0, 0, 0, ui::loadText(sel::kYearNotDefinedString).toStdString()},
        {"right walkout, left end", "1985", 5, 1, 0, coreMessage(sel::kRightWalkoutLeftEnd)},
        {"left walkout, middle", "1985", 4, 3, 0, coreMessage(sel::kSideWalkoutMiddle)},
        {"right walkout, middle", "1985", 5, 3, 0, coreMessage(sel::kSideWalkoutMiddle)},
        {"left walkout, right end", "1985", 4, 2, 0, coreMessage(sel::kLeftWalkoutRightEnd)},
        {"left walkout, left end", "1985", 4, 1, 0, ""},
        {"front walkout, middle", "1985", 2, 3, 0, ""},
        {"back walkout, middle", "1985", 3, 3, 0, ""},
        {"right walkout, detached", "1985", 5, 0, 3, ""},
        {"row unit, L shape", "1985", 0, 1, 1, "An attached house must have a rectangular plan."},
        {"year 1600", "1600", 0, 0, 0, ""},
    };
    CQEMPG1* page = host<CQEMPG1>();
    // One page serves all the cases, so each sets all four fields; a walkout or plan left from the
    // case before could otherwise cause the refusal. The boxes are cleared for the same reason.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        type(page, sel::kYearBuilt, c.year);
        select(page, sel::kFoundation, c.foundation);
        select(page, sel::kAttachment, c.attachment);
        select(page, sel::kPlanShape, c.plan);
        EXPECT_EQ(page->onKillActive(), c.message.empty());
        if (c.message.empty()) EXPECT_TRUE(boxes.shown().empty());
        else EXPECT_NE(lastBox().find(c.message), std::string::npos) << lastBox();
    }
    // The other fields still hold the last case, which was accepted, so only the year can be
    // refused. It is taken from the clock so that the test holds in any year.
    type(page, sel::kYearBuilt, QString::number(QDate::currentDate().year() + 1));
    EXPECT_FALSE(page->onKillActive()) << "beyond the current year";
}

TEST_F(MainSelectors, TheChangeCheckAnswers) {
    CQEMPG1* page = host<CQEMPG1>();
    type(page, sel::kYearBuilt, "1990");
    changeAnswer = 1;  // cancelled
    EXPECT_FALSE(page->onKillActive());
    EXPECT_EQ(text(page, sel::kYearBuilt), "1985") << "the previous selections shown again";
    changeAnswer = 2;
    EXPECT_TRUE(page->onKillActive());
    // The second leaving asks function 37 again, although the cancel had put the year back to
    // 1985.
    EXPECT_EQ(std::count(quickEntry.begin(), quickEntry.end(), 37), 2);
}

// Customised windows show "See window details", and the house keeps the
// allocation they replace, which comes back when they are no longer
// customised; a house saved with them before holds it where the core kept
// it with the window package (QemOpt(59)), its QemOpt(37) made the first
// allocation by the data fix.
TEST_F(MainSelectors, CustomisedWindowsShowSeeWindowDetails) {
    // Allocation 4 is the list's position 3. QemOptFlg(1) is what marks the windows as customised,
    // and the page looks at it when it is shown, hence the onSetActive after each change of the
    // flag.
    QEM001.QemOpt(37) = 4;
    CQEMPG1* page = host<CQEMPG1>();
    auto* glass = page->controlAs<QComboBox>(sel::kGlass);
    EXPECT_EQ(glass->count(), 7);
    EXPECT_EQ(glass->currentIndex(), 3);
    ASSERT_TRUE(page->onKillActive());
    QEM001.QemOptFlg(1) = 1;
    page->onSetActive();
    EXPECT_EQ(glass->count(), 9);
    EXPECT_EQ(glass->currentText(), "See window details");
    EXPECT_FALSE(glass->isEnabled());
    ASSERT_TRUE(page->onKillActive());
    EXPECT_EQ(QEM001.QemOpt(37), 4) << "the allocation the details replace";
    QEM001.QemOptFlg(1) = 0;
    page->onSetActive();
    EXPECT_EQ(glass->count(), 7);
    EXPECT_EQ(glass->currentIndex(), 3) << "the remembered allocation";
    EXPECT_TRUE(glass->isEnabled());

    // A new page cannot draw on what the old one remembered. QemOpt(37) and QemOpt(59) differ, so
    // the 4 found after leaving can only have come from QemOpt(59).
    sheet.reset();
    QEM001.QemOptFlg(1) = 1;
    QEM001.QemOpt(37) = 1;
    QEM001.QemOpt(59) = 4;
    page = host<CQEMPG1>();
    ASSERT_TRUE(page->onKillActive());
    EXPECT_EQ(QEM001.QemOpt(37), 4);
    QEM001.QemOptFlg(1) = 0;
    page->onSetActive();
    EXPECT_EQ(page->controlAs<QComboBox>(sel::kGlass)->currentIndex(), 3);
}

TEST_F(MainSelectors, EveryChoiceHasItsPictureInBothLanguages) {
    for (const bool french : {false, true}) {
        std::vector<int32_t> ids;
        for (int k = 0; k < 7; ++k) ids.push_back(lumiva::floorsBitmap(k));
        for (int k = 0; k < 7; ++k) ids.push_back(lumiva::planBitmap(k));
        // Foundations and ceilings start at -1, the index a combo box has with nothing selected,
        // and that too must have a picture. The ceilings run to 11, the entry for typed areas, and
        // the glass to 8, the last of the nine entries shown for customised windows.
        for (int k = -1; k < 11; ++k) ids.push_back(lumiva::foundationBitmap(k));
        for (int k = 0; k < 9; ++k) ids.push_back(lumiva::glassBitmap(k, french));
        for (int k = -1; k < 12; ++k) ids.push_back(lumiva::ceilingBitmap(k, french));
        for (int k = 0; k < 8; ++k) ids.push_back(lumiva::orientationBitmap(k, french));
        for (const int32_t id : ids) {
            // A picture that cannot be loaded is a null pixmap of size 0 x 0, so the size check
            // catches it too.
            const QPixmap picture = ui::resourcePixmap(id);
            EXPECT_EQ(picture.size(), QSize(80, 69)) << id;
        }
    }
    // The French numbers do not follow the list's order: positions 5, 6 and 7 give 396, 398 and
    // 397. An index past the end gives 0.
    EXPECT_EQ(lumiva::orientationBitmap(5, true), 396);
    EXPECT_EQ(lumiva::orientationBitmap(6, true), 398);
    EXPECT_EQ(lumiva::orientationBitmap(7, true), 397);
    EXPECT_EQ(lumiva::ceilingBitmap(11, true), 412);
    EXPECT_EQ(lumiva::glassBitmap(8, true), 399);
    EXPECT_EQ(lumiva::floorsBitmap(7), 0);
    EXPECT_EQ(lumiva::orientationBitmap(8, false), 0);
}

TEST_F(MainSelectors, RegionAndCityNamesKeepTheirAccentsInFrench) {
    app->frame()->SwitchToFrench();
    CQEMPG1* page = host<CQEMPG1>();
    auto* regions = page->controlAs<QComboBox>(sel::kRegion);
    EXPECT_EQ(regions->itemText(5), QStringLiteral("Québec"));
    EXPECT_EQ(regions->itemText(7), QStringLiteral("Nouvelle-Écosse"));
    EXPECT_EQ(regions->itemText(8), QStringLiteral("Î.-du-Prince-Édouard"));
    // The city list follows the region, so the region is selected before a city is looked for.
    select(page, sel::kRegion, 1);
    auto* cities = page->controlAs<QComboBox>(sel::kCity);
    EXPECT_GE(cities->findText(QStringLiteral("Edmonton (aéroport)")), 0);
    // The replacement character is what decoding leaves for bytes it cannot read, so one wrongly
    // decoded name anywhere in either list fails.
    for (const QComboBox* combo : {regions, cities})
        for (int k = 0; k < combo->count(); ++k)
            EXPECT_FALSE(combo->itemText(k).contains(QChar::ReplacementCharacter)) << combo->itemText(k).toStdString();
    app->frame()->SwitchToEnglish();
}

// The page on ceiling areas typed in Geometry Details, whose ceiling type
// shows them.
TEST_F(MainSelectors, ScreenshotsInBothLanguages) {
    QEM001.QemOpt(27) = 12;
    QEM001.QemRel(57) = 80.0f;
    QEM001.QemRel(58) = 40.0f;
    inBothLanguages([&](const char* language) {
        // A fresh sheet for each language, so that its texts are loaded in that language.
        sheet.reset();
        CQEMPG1* page = host<CQEMPG1>();
        EXPECT_FALSE(page->controlAs<QLabel>(sel::kFloorsPicture)->pixmap().isNull());
        EXPECT_EQ(page->controlAs<QComboBox>(sel::kCeiling)->currentText(), ui::loadText(sel::kCeilingsFromDetailsString));
        shoot(sheet.get(), lumiva::kMainSelectorsTemplate, language);
    });
}

}  // namespace
}  // namespace ovt::testing

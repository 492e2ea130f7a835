/*
 * Tests the alert that AskMainSelectorChange opens, and the output log's size limit. A handler is
 * left with the dialog driver for a template number, the question is asked, and the handler ends
 * the dialog while that call is still running; the answer comes back through the pointer. The same
 * function is also registered as the core's question receiver, so that the path from the core's
 * check to the dialog and back is covered.
 */
#include "app/shell/selector_alert.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "app/shell/output_log.h"
#include "core/include/ovtcore.h"
#include "platform/ui/language.h"
#include "platform/ui/testing/dialog_driver.h"
#include "screenshots.h"

namespace ovt::shell {
namespace {

// How the user ends the alert.
enum class End { YesAll, Geometry, Cancel, CloseBox };

// Works through the dialog's own buttons and close call, so the answer comes from the same
// handling a user would set off.
void endAlert(ui::Dialog& dialog, End end) {
    switch (end) {
        case End::YesAll: dialog.controlAs<QPushButton>(ui::kIdOk)->click(); break;
        case End::Geometry: dialog.controlAs<QPushButton>(kIdGeometry)->click(); break;
        case End::Cancel: dialog.controlAs<QPushButton>(ui::kIdCancel)->click(); break;
        case End::CloseBox: dialog.close(); break;
    }
}

class SelectorAlertTest : public ::testing::Test {
protected:
    // The core's receiver and the language both outlast a test; without this the core could still
    // put its question in a later one.
    ~SelectorAlertTest() override {
        SetLanguage(0);
        OvtRegisterQuestionReceiver(nullptr);
    }
    // The handler must be in place before the question is asked, because the call comes back only
    // with the dialog ended. Starting at -1, which is no answer, shows that the call wrote the
    // result.
    int32_t ask(End end) {
        driver.whenOpens(377, [end](ui::Dialog& d) { endAlert(d, end); });
        int32_t answer = -1;
        EXPECT_EQ(AskMainSelectorChange(&answer), 0);
        return answer;
    }
    testing::DialogDriver driver;
};

TEST_F(SelectorAlertTest, EachEndGivesItsAnswer) {
    EXPECT_EQ(ask(End::YesAll), 1);
    EXPECT_EQ(ask(End::Geometry), 2);
    EXPECT_EQ(ask(End::Cancel), 3);
    EXPECT_EQ(ask(End::CloseBox), 3);
    EXPECT_EQ(driver.opened(), (std::vector<int32_t>{377, 377, 377, 377}));
}

TEST_F(SelectorAlertTest, ADialogThatCannotBeMadeAnswersZero) {
    // The offset is added to the English number, 377 + 1 = 378. It belongs to the slot and not to
    // this test, so it is set back to 0 at the end.
    ui::setTemplateOffset(dialogSlot("CSelectorAlertDlg"), 1);  // template 378 does not exist
    int32_t answer = -1;
    AskMainSelectorChange(&answer);
    EXPECT_EQ(answer, 0);
    ui::setTemplateOffset(dialogSlot("CSelectorAlertDlg"), 0);
}

TEST_F(SelectorAlertTest, ShowsTheTextsOfEachLanguage) {
    struct Case {
        int32_t language;
        int32_t templateId;
        const char* yesAll;
        const char* geometry;
        const char* cancel;
    };
    for (const Case& c : {Case{0, 377, "Yes - All", "Geometry", "Cancel"},
                          Case{1, 20062, "Oui - Tout", "G\u00e9om\u00e9trie", "Annuler"}}) {
        SetLanguage(c.language);
        driver.whenOpens(c.templateId, [&c](ui::Dialog& d) {
            EXPECT_EQ(d.controlText(ui::kIdOk), QString::fromUtf8(c.yesAll));
            EXPECT_EQ(d.controlText(kIdGeometry), QString::fromUtf8(c.geometry));
            EXPECT_EQ(d.controlText(ui::kIdCancel), QString::fromUtf8(c.cancel));
            EXPECT_FALSE(d.controlAs<QLabel>(kIdAlertIcon)->pixmap().isNull());
            testing::saveScreenshot(&d, QStringLiteral("selector-alert-%1").arg(c.templateId));
            // Each handler has to end the dialog, or the question below would go on waiting for
            // its answer.
            endAlert(d, End::Cancel);
        });
        int32_t answer = 0;
        AskMainSelectorChange(&answer);
        EXPECT_EQ(answer, 3);
    }
    EXPECT_EQ(driver.opened(), (std::vector<int32_t>{377, 20062}));
}

// The core asks through its quick-entry selector check: a changed footprint
// is confirmed; Cancel puts the kept width back, Geometry keeps the new one.
TEST_F(SelectorAlertTest, TheCoreAsksThroughItsReceiver) {
    // QEM001 is a global record of the core, so the values overwritten below are put back at the
    // end.
    const Qem001Record saved = QEM001;
    OvtRegisterQuestionReceiver(&AskMainSelectorChange);
    struct Case {
        End end;
        float widthAfter;
    };
    for (const Case& c : {Case{End::Cancel, 10.0f}, Case{End::CloseBox, 10.0f}, Case{End::Geometry, 12.0f}}) {
        // Filled anew for each case, since the check writes to these values. Only the width
        // differs, 12 entered against 10 kept, with 8 in both places for the other side. Cancel
        // and the close box leave 10 in both width fields, Geometry leaves 12 in both.
        QEM001.QemOpt(6) = 1;
        QEM001.QemRel(1) = 12.0f;
        QEM001.QemRel(2) = 8.0f;
        QEM001.QemRel(132) = 10.0f;
        QEM001.QemRel(133) = 8.0f;
        driver.whenOpens(377, [&c](ui::Dialog& d) { endAlert(d, c.end); });
        int32_t status = -1;
        QEMFUN(37, status);
        EXPECT_EQ(QEM001.QemRel(1), c.widthAfter);
        EXPECT_EQ(QEM001.QemRel(132), c.widthAfter);
    }
    EXPECT_EQ(driver.opened().size(), 3u);
    QEM001 = saved;
}

TEST(OutputLog, AppendsAndStartsAgainOnceOverTheLimit) {
    struct Case {
        std::size_t before;
        std::string expected;
    };
    // The length before appending decides, and the limit itself is still allowed: 5000 characters
    // grow to 5005, while 5001 are dropped and only the new line remains.
    for (const Case& c : {Case{0, "line\n"}, Case{5000, std::string(5000, 'x') + "line\n"}, Case{5001, "line\n"}}) {
        OutputLogText() = std::string(c.before, 'x');
        EXPECT_EQ(AppendOutputLog("line\n"), 0);
        EXPECT_EQ(OutputLogText(), c.expected) << c.before;
    }
    OutputLogText().clear();
}

}  // namespace
}  // namespace ovt::shell

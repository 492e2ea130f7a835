// The fixture of the main dialog's browsing and editing tests: a database
// of four reports, opened for viewing only in the language of the parameter.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>

#include "platform/cp1252.h"
#include "platform/testing/scripted_message_boxes.h"
#include "reports/tabulo_app.h"
#include "reports/tabulo_dlg.h"
#include "tabulo_fixture.h"

namespace ovt::tabulo {

using testing::sql;
using testing::sqlExec;

// Clicks a button of the dialog, as the user does.
inline void press(ui::Dialog& dialog, int button) { dialog.controlAs<QAbstractButton>(button)->click(); }

// Reports A (basic), B (the utility's upgrade report with two rows of the
// same title and a recommendation), C (an upgrade report without rows) and
// D (basic), imported one by one, then opened for viewing only.
class BrowserFixture : public ::testing::TestWithParam<int> {
protected:
    BrowserFixture() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder_.path());
        for (const char* id : {"A", "B", "C", "D"}) {
            const bool upgrade = id[0] == 'B' || id[0] == 'C';
            testing::writeResultsTable("H-B.Txt", {{"AuditID", testing::quoted(id)}, {"ClientN", testing::quoted(std::string("Client ") + id)}});
            testing::writeResultsTable("H-U.Txt", {{"AuditID", testing::quoted(id)}, {"ElectricCst", "400.0"}});
            testing::writePassFile(upgrade ? " 1 2 1 1\r\nH-B.Txt\r\nH-U.Txt\r\n" : " 1 1 1 1\r\nH-B.Txt\r\n");
            CTabuloDlg importing(StartupContext{CommandLine{.startedByLumiva = true, .batch = true, .answer = BatchAnswer::Default}, testing::kProgramFolder});
            importing.create();
        }
        sqlExec("delete from TabuloUpgs;"
                "update TabuloData set Application = 3, NumOfECMs = 3 where AuditID = 'B';"
                "update TabuloData set NumOfECMs = 0 where AuditID = 'C';"
                "update TabuloData set RepComments = 'Notes of A', CommentExists = 1 where AuditID = 'A';"
                "insert into TabuloUpgs (AuditID, UpgNum, UpgTitle, UpgDesc, UpgCost, UpgEnSave) values"
                " ('B', 0, 'Attic', 'First attic', 1234.9, 55.7),"
                " ('B', 0, 'Attic', 'Second attic', 800.0, 20.0),"
                " ('B', 999, 'Windows', 'Advice', 0.0, 0.0);");
        testing::writePassFile(" 1 0 " + std::to_string(GetParam()) + " 1\r\n");
        app_.chooseLanguage();
        boxes_.clear();
        EXPECT_TRUE(dialog_.create());
        EXPECT_EQ(dialog_.endCode(), std::nullopt);
        dialog_.OnTop();
    }
    ~BrowserFixture() override {
        dialog_.m_recData.close();
        dialog_.m_recUpgs.close();
        std::filesystem::current_path(previous_);
        resources::clearModules();
        testing::addTabuloResources();
    }

    QString text(int id) const { return dialog_.controlText(id); }
    bool hidden(int id) const { return dialog_.control(id)->isHidden(); }
    QComboBox& titles() const { return *dialog_.controlAs<QComboBox>(1027); }
    bool french() const { return GetParam() == 2; }

    std::vector<std::string> boxTexts() {
        std::vector<std::string> all;
        for (const testing::ShownBox& box : boxes_.shown()) all.push_back(platform::cp1252ToUtf8(box.caption + ": " + box.text));
        boxes_.clear();
        return all;
    }

    void moveTo(const char* id) {
        dialog_.OnTop();
        while (dialog_.m_strFileID != id) dialog_.OnNext();
    }

    testing::TemporaryFolder folder_;
    std::filesystem::path previous_;
    testing::ScriptedMessageBoxes boxes_;
    CTabuloApp app_{CommandLine{.startedByLumiva = true, .batch = false, .answer = BatchAnswer::Default}, testing::kProgramFolder};
    CTabuloDlg dialog_{StartupContext{CommandLine{.startedByLumiva = true, .batch = false, .answer = BatchAnswer::Default}, testing::kProgramFolder}};
};

}  // namespace ovt::tabulo

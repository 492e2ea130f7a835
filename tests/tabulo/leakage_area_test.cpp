// The equivalent leakage area of a metric, an imperial and a US house in one
// reports database: each results table gives it in square centimetres
// whatever its house's units (the same house, 836.8 cm²), the import keeps
// it so, and every report prints it in the unit its label names,
// whether the database is viewed in metric, imperial or US units (as
// Lumiva's View Report Database does for the house open), in either
// language, or by a Tabulo started by itself.
#include <gtest/gtest.h>

#include <QPushButton>

#include <map>

#include "platform/message_box.h"
#include "platform/report/pages.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/ui/testing/dialog_driver.h"
#include "reports/small_dialogs.h"
#include "reports/tabulo_dlg.h"
#include "tabulo_fixture.h"

namespace ovt::tabulo {
namespace {

using testing::quoted;
using testing::sql;

struct House {
    const char* id;
    int units;  // of the house, as the pass file of its import gives them
};

constexpr House kHouses[] = {{"METRIC", 1}, {"IMPERIAL", 2}, {"US", 3}};
constexpr const char* kLeakageArea = "836.8";  // cm², as each results table gives it

class LeakageAreaTest : public ::testing::Test {
protected:
    LeakageAreaTest() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder_.path());
        for (const House& house : kHouses) {
            testing::writeResultsTable(std::string(house.id) + ".Txt",
                                       {{"AuditID", quoted(house.id)}, {"LeakAR", kLeakageArea}});
            testing::writePassFile(" 1 1 1 " + std::to_string(house.units) + "\r\n" + house.id + ".Txt\r\n");
            CTabuloDlg(StartupContext{CommandLine{.startedByLumiva = true, .batch = true, .answer = BatchAnswer::Default},
                                      testing::kProgramFolder})
                .create();
        }
    }
    ~LeakageAreaTest() override { std::filesystem::current_path(previous_); }

    // The leakage area each report of the database prints, from the first
    // report to the last, by File ID: the one value of the report in square
    // centimetres or inches.
    static std::map<std::string, std::string> printed(CTabuloDlg& dialog) {
        std::map<std::string, std::string> areas;
        dialog.OnTop();
        for (int record = 1; record <= dialog.m_nRecordCount; ++record) {
            if (record > 1) dialog.OnNext();
            dialog.OnPreview();
            report::ReportJob* job = dialog.m_printEngine.currentJob();
            if (job == nullptr) continue;
            for (const report::Page& page : job->pages()) {
                for (const report::PageText& text : page.texts) {
                    for (const char* unit : {" cm²", " in²", " po2"})
                        if (text.text.endsWith(QString::fromUtf8(unit))) areas[dialog.m_strFileID] += text.text.toStdString();
                }
            }
        }
        return areas;
    }

    testing::TemporaryFolder folder_;
    std::filesystem::path previous_;
    testing::ScriptedMessageBoxes boxes_;
};

std::map<std::string, std::string> each(const std::string& area) {
    return {{"IMPERIAL", area}, {"METRIC", area}, {"US", area}};
}

TEST_F(LeakageAreaTest, EveryHouseOfTheDatabasePrintsItsLeakageAreaInTheUnitItsLabelNames) {
    EXPECT_EQ(sql("select AuditID, round(LeakAR, 1) from TabuloData order by AuditID"),
              "IMPERIAL|836.8\nMETRIC|836.8\nUS|836.8\n");
    struct View {
        int language, units;
        std::string area;
    };
    const View views[] = {{1, 1, "836.8 cm²"}, {1, 2, "129.7 in²"}, {1, 3, "129.7 in²"},
                          {2, 1, "836,8 cm²"}, {2, 2, "129,7 po2"}, {2, 3, "129,7 po2"}};
    for (const View& view : views) {
        SCOPED_TRACE("language " + std::to_string(view.language) + ", units " + std::to_string(view.units));
        testing::writePassFile(" 1 0 " + std::to_string(view.language) + " " + std::to_string(view.units) + "\r\n");
        CTabuloDlg viewing(StartupContext{CommandLine{.startedByLumiva = true, .batch = false, .answer = BatchAnswer::Default},
                                          testing::kProgramFolder});
        ASSERT_TRUE(viewing.create());
        EXPECT_EQ(printed(viewing), each(view.area));
    }

    // Started by itself, Tabulo imports the imperial house's table again and
    // shows every report in metric units.
    testing::DialogDriver driver;
    driver.whenOpens(151, [](ui::Dialog& d) {
        auto& selection = static_cast<CKstDiag&>(d);
        selection.m_nReportType = kBasicReport;
        selection.m_strBaseCase = "IMPERIAL.Txt";
        selection.updateData(false);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    boxes_.setDefaultAnswer(platform::kButtonYes);
    CTabuloDlg byItself(StartupContext{CommandLine{}, testing::kProgramFolder});
    ASSERT_TRUE(byItself.create());
    EXPECT_EQ(byItself.m_nUnits, 1);
    EXPECT_EQ(printed(byItself), each("836.8 cm²"));
}

}  // namespace
}  // namespace ovt::tabulo

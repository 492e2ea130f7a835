// The reconciliation's commands and dialogs against a recorder of
// RECONCILE in the seam table: when the commands are enabled, the saved
// house they need, the set-up dialog's file choice and years, the record
// handed to the core, the result dialog's texts and where its buttons lead.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include <fstream>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/graph_window.h"
#include "app/lumiva/graphics_device.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/recon_dialogs.h"
#include "app/lumiva/text_report.h"
#include "app/shell/core_lists.h"
#include "lumiva_fixture.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using namespace lumiva;

struct ReconcileCall {
    int32_t op;
    std::string weatherFile;  // WTHFIL up to its zero byte
    char lastByte;
    int32_t years;
};

class ReconcileCommands : public LumivaFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        app->frame()->resize(1260, 980);
        boxes.clear();
        COVTWINDoc* h = house();
        h->HasHouse = 1;
        h->HasFile = 1;
        h->setPath(folder / "h.hdf");
        h->setModified(false);
        DEVICE.NOHSE = 0;
        DEVICE.HSEOPN = 1;
        DEVICE.CALDON = 0;
        MCP002.RECFIL(1).blank();
        RAWDAT.GenDes(90) = 0;
        coreSeam().reconcile = [this](int32_t op, void* record, int32_t& status) {
            auto& r = static_cast<ReconData*>(record)->record;
            const std::string_view name = r.WTHFIL.view();
            calls.push_back({op, std::string(name.substr(0, name.find('\0'))), r.WTHFIL.c[255], r.NYEARS});
            status = statuses.empty() ? 0 : statuses.front();
            if (!statuses.empty()) statuses.pop_front();
            if (op == REC_LOAD && status == 0) fillResults(r);
            if (op == REC_REPORT && status == 0) {
                std::ofstream(folder / "BROWSE.TXT", std::ios::binary) << "RECONCILIATION " << DEVICE.LISTUN << "\r\n";
                PAGBRK(1) = 1;
                PAGBRK(2) = pageBreakEnd;
            }
        };
    }
    void TearDown() override {
        if (CGGFWnd* w = graphicsDevice().window) w->close();
        LumivaFixture::TearDown();
    }
    void fillResults(RecdatRecord& r) const {
        r.MTRRAT = metered;
        r.CALRAT = 11.25f;
        r.AVGPCT = -10.0f;
        r.RMSABS = 1.25f;
        r.RMSPCT = 10.0f;
        r.BEGYR = 2019;
        r.BEGMO = 2;
        r.ENDYR = 2020;
        r.ENDMO = 11;
        r.NMONTH = 22;
        r.BEGMON.assign("Feb ");
        r.ENDMON.assign("Nov ");
        r.RATLAB.assign("m\xB3/d");
    }
    float metered = 12.5f;  // the metered rate the load gives
    COVTWINDoc* house() const { return houseDocuments().front(); }
    bool enabled(int command) const { return ui::commandState(app->frame()->route(), command).enabled; }
    // The set-up dialog: a file chosen through the prompt and the years.
    void chooseInSetup(DialogDriver& driver, const std::filesystem::path& file, int yearsIndex) {
        driver.whenOpens(kReconSetupTemplate, [this, file, yearsIndex](ui::Dialog& d) {
            app->answers = {file};
            d.controlAs<QPushButton>(1113)->click();
            d.controlAs<QComboBox>(1645)->setCurrentIndex(yearsIndex);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
    }
    std::vector<int32_t> ops() const {
        std::vector<int32_t> out;
        for (const ReconcileCall& c : calls) out.push_back(c.op);
        return out;
    }
    static std::string message(int number) {
        std::string text;
        shell::LoadCoreMessage(number, text);
        return text;
    }

    std::vector<ReconcileCall> calls;
    std::deque<int32_t> statuses;
};

TEST_F(ReconcileCommands, WhenTheCommandsAreEnabled) {
    struct Case {
        int32_t noHouse, hasFile, reconciled;
        bool setup, results;
    };
    for (const Case& c : std::vector<Case>{{0, 1, 1, true, true},
                                           {0, 1, 0, true, false},
                                           {0, 0, 1, true, false},
                                           {1, 1, 1, false, false}}) {
        DEVICE.NOHSE = c.noHouse;
        DEVICE.HSEOPN = c.hasFile;
        house()->Reconciled = c.reconciled;
        EXPECT_EQ(enabled(kReconcileSetup), c.setup);
        EXPECT_EQ(enabled(kUtilityData), c.setup);
        for (const int id : {kReconcileGraph, kReconcileView, kReconcilePrint}) EXPECT_EQ(enabled(id), c.results) << id;
    }
}

// Reconciliation needs the house saved as it stands: a house never saved
// gets message 10200; unsaved changes get the save question, and No ends
// the command; neither shows the set-up dialog.
TEST_F(ReconcileCommands, TheHouseMustBeSavedFirst) {
    DialogDriver driver;
    house()->HasFile = 0;
    ASSERT_TRUE(app->frame()->runCommand(kReconcileSetup));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, message(10200));
    house()->HasFile = 1;
    DEVICE.CALDON = 1;
    boxes.clear();
    boxes.script({platform::kButtonNo});
    ASSERT_TRUE(app->frame()->runCommand(kReconcileSetup));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("Save changes to"), std::string::npos) << boxes.shown()[0].text;
    EXPECT_TRUE(driver.opened().empty());
    EXPECT_TRUE(calls.empty());
}

// The set-up dialog: empty without a weather file, and OK says one is
// missing and stays; a file
// of another kind gets 10219, a path too long for the house its message,
// and neither changes the choice; a lower-case .wth is a weather file; a
// name without a folder shows no file name.
TEST_F(ReconcileCommands, TheSetupDialogChoosesAWeatherFile) {
    DialogDriver driver;
    const std::string longPath = "/" + std::string(260, 'd') + "/YEAR.WTH";
    driver.whenOpens(kReconSetupTemplate, [&](ui::Dialog& d) {
        EXPECT_EQ(d.controlText(1649), "");
        EXPECT_EQ(d.controlText(1648), "");
        EXPECT_EQ(d.controlAs<QComboBox>(1645)->currentText(), "1");
        d.controlAs<QPushButton>(ui::kIdOk)->click();
        EXPECT_TRUE(d.isVisible());
        app->answers = {folder / "notes.dat", longPath};
        d.controlAs<QPushButton>(1113)->click();
        d.controlAs<QPushButton>(1113)->click();
        EXPECT_EQ(d.controlText(1649), "") << "nothing chosen yet";
        app->answers = {"year.wth"};
        d.controlAs<QPushButton>(1113)->click();
        EXPECT_EQ(d.controlText(1649), "year.wth");
        EXPECT_EQ(d.controlText(1648), "") << "no folder, no file name";
        app->answers = {folder / "OTTAWA2019.WTH"};
        d.controlAs<QPushButton>(1113)->click();
        EXPECT_EQ(d.controlText(1648), "OTTAWA2019.WTH");
        d.controlAs<QComboBox>(1645)->setCurrentIndex(1);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    CReconSetupDlg setup;
    EXPECT_EQ(setup.runModal(), ui::kIdOk);
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[0].text, message(10262));
    EXPECT_NE(boxes.shown()[0].text.find("weather file"), std::string::npos);
    EXPECT_EQ(boxes.shown()[1].text, message(10219));
    EXPECT_EQ(boxes.shown()[2].text.find(ui::loadText(kPathTooLongString).toStdString()), 0u);
    EXPECT_EQ(fieldText(MCP002.RECFIL(1).view()), (folder / "OTTAWA2019.WTH").string());
    EXPECT_EQ(RAWDAT.GenDes(90), 2);
    EXPECT_EQ(setup.yearsIndex(), 1);
}

// The set-up command: the record gets the file over blanks and a zero byte
// and the years; set-up and load run; the result dialog shows the record's
// values and its View Graph button draws the chart.
TEST_F(ReconcileCommands, SetupReconcilesAndShowsTheResult) {
    MCP002.RECFIL(1).assign("/weather/OTTAWA2019.WTH");
    RAWDAT.GenDes(90) = 3;
    DialogDriver driver;
    driver.whenOpens(kReconSetupTemplate, [](ui::Dialog& d) {
        EXPECT_EQ(d.controlAs<QComboBox>(1645)->currentText(), "3");
        EXPECT_EQ(d.controlText(1648), "OTTAWA2019.WTH");
        d.controlAs<QComboBox>(1645)->setCurrentIndex(0);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    std::map<int, QString> texts;
    driver.whenOpens(kUtilCmpTemplate, [&texts](ui::Dialog& d) {
        for (const int id : {1650, 1651, 1652, 1653, 1654, 1655, 1656, 1657, 1658, 1659, 1660, 1661, 1662})
            texts[id] = d.controlText(id);
        d.controlAs<QPushButton>(kViewGraphButton)->click();
    });
    ASSERT_TRUE(app->frame()->runCommand(kReconcileSetup));
    ASSERT_EQ(ops(), (std::vector<int32_t>{REC_SETUP, REC_LOAD, REC_GRAPH}));
    EXPECT_EQ(calls[0].weatherFile, "/weather/OTTAWA2019.WTH" + std::string(232, ' '));
    EXPECT_EQ(calls[0].lastByte, '\0');
    EXPECT_EQ(calls[0].years, 1);
    EXPECT_EQ(RAWDAT.GenDes(90), 1);
    EXPECT_EQ(house()->Reconciled, 1);
    const std::map<int, QString> expected = {
        {1650, "Feb"},    {1651, "2019"},  {1652, "Nov"},   {1653, "2020"}, {1654, "22"},
        {1655, "12.500"}, {1656, "11.250"}, {1657, "-10.0"}, {1658, "1.250"}, {1659, "m³/d"},
        {1660, "m³/d"},   {1661, "m³/d"},  {1662, "10.0"},
    };
    EXPECT_EQ(texts, expected);
    ASSERT_NE(graphicsDevice().window, nullptr) << "View Graph opened the window";
    EXPECT_EQ(graphicsDevice().window->items().size(), 1u) << "its erase";
}

// A register that never moved meters nothing: the result shows no
// percentage of it (the core's 0 would read as a perfect match).
TEST_F(ReconcileCommands, NothingMeteredShowsNoPercentage) {
    MCP002.RECFIL(1).assign("/weather/OTTAWA2019.WTH");
    metered = 0.0f;
    DialogDriver driver;
    driver.whenOpens(kReconSetupTemplate, [](ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdOk)->click(); });
    std::map<int, QString> texts;
    driver.whenOpens(kUtilCmpTemplate, [&texts](ui::Dialog& d) {
        for (const int id : {1655, 1657, 1658, 1662}) texts[id] = d.controlText(id);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(app->frame()->runCommand(kReconcileSetup));
    const std::map<int, QString> expected = {{1655, "0.000"}, {1657, ""}, {1658, "1.250"}, {1662, ""}};
    EXPECT_EQ(texts, expected);
}

TEST_F(ReconcileCommands, AFailedSetupOrLoadShowsNoResult) {
    for (const int32_t failing : {REC_SETUP, REC_LOAD}) {
        calls.clear();
        statuses = failing == REC_SETUP ? std::deque<int32_t>{234} : std::deque<int32_t>{0, 1};
        DialogDriver driver;
        chooseInSetup(driver, folder / "OTTAWA2019.WTH", 0);
        ASSERT_TRUE(app->frame()->runCommand(kReconcileSetup));
        EXPECT_EQ(driver.opened(), std::vector<int32_t>{kReconSetupTemplate});
        EXPECT_EQ(calls.back().op, failing);
        EXPECT_EQ(house()->Reconciled, 0);
    }
}

// The result dialog without house data or without a file: its message and
// only OK usable.
TEST_F(ReconcileCommands, TheResultDialogWithoutAHouse) {
    ReconData data;
    fillResults(data.record);
    for (const bool noData : {true, false}) {
        DEVICE.NOHSE = noData ? 1 : 0;
        DEVICE.HSEOPN = 0;
        boxes.clear();
        CUtilCmpDlg result;
        EXPECT_FALSE(result.SetReconData(nullptr));
        EXPECT_TRUE(result.SetReconData(&data));
        DialogDriver driver;
        driver.whenOpens(kUtilCmpTemplate, [](ui::Dialog& d) {
            for (const int id : {1113, 1688, 1114}) EXPECT_FALSE(d.control(id)->isEnabled()) << id;
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        EXPECT_EQ(result.runModal(), ui::kIdOk);
        std::vector<std::string> shown;
        for (const ShownBox& b : boxes.shown()) shown.push_back(b.text);
        EXPECT_EQ(shown, noData ? (std::vector<std::string>{"NoData", "NoName"}) : std::vector<std::string>{"NoName"});
    }
}

// View Report: the text documents closed, the report written for viewing
// and shown; a report the core refuses shows nothing.
TEST_F(ReconcileCommands, ViewReportShowsWhatTheCoreWrote) {
    house()->Reconciled = 1;
    statuses = {1};
    ASSERT_TRUE(app->frame()->runCommand(kReconcileView));
    auto reports = [this] {
        std::vector<CUserDoc*> open;
        for (ui::Document* d : app->documents())
            if (auto* r = dynamic_cast<CUserDoc*>(d)) open.push_back(r);
        return open;
    };
    EXPECT_TRUE(reports().empty());
    ASSERT_TRUE(app->frame()->runCommand(kReconcileView));
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_TRUE(reports()[0]->text.startsWith(QStringLiteral("RECONCILIATION 5")));
    EXPECT_FALSE(reports()[0]->printAllowed());
    EXPECT_EQ(reports()[0]->GetReportLayout(), 0);
    EXPECT_EQ(ops(), (std::vector<int32_t>{REC_REPORT, REC_REPORT}));
}

}  // namespace
}  // namespace ovt::testing

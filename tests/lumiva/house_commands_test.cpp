// The house document's commands against recorders in the seam table: their
// update rules, the order of their core calls, and what they show.
#include <gtest/gtest.h>

#include <fstream>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/result_dialogs.h"
#include "app/lumiva/text_report.h"
#include "lumiva_fixture.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using namespace lumiva;

// Runs the house commands with the core's routines replaced by lambdas that log their name and
// operation in calls and mostly answer a scripted or fixed good status. A test sets the core's
// global flags, sends a command through the frame, then compares the ordered log with the dialogs,
// boxes and reports that came up. SetUp has to install the recorders first; a test then overrides
// single entries of the seam table for the case it needs. Results are judged by the log and the
// flags left behind, since a command that fails inside still counts as handled.
class HouseCommands : public LumivaFixture {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test runs against an
        // application that did not start.
        ASSERT_TRUE(start());
        // Boxes put up during the start would otherwise count in the tests that expect an exact
        // number of them.
        boxes.clear();
        // A house with data, as after an open.
        house()->HasHouse = 1;
        // The core keeps its own no-house flag beside the document's HasHouse. The rule table
        // below turns commands off through NOHSE alone, with HasHouse still 1.
        DEVICE.NOHSE = 0;
        // 0 means no upgrade case: the calculations then take the single-case path. Tests of the
        // two-case path set it to 1.
        QEM001.QemOpt(66) = 0;
        QEM001.QemOpt(165) = 1;
        CoreSeam& seam = coreSeam();
        // The reference arguments are left untouched, so this check never corrects a ceiling; it
        // only marks its place in the order of calls.
        seam.ceilingCheck = [this](int32_t, float, float&, int32_t&) { calls.push_back("CHECK_CEILING_HT"); };
        seam.caseRun = [this](int32_t op, int32_t& status) {
            calls.push_back("LV8IMPORT " + std::to_string(op));
            status = answer("LV8IMPORT", op);
        };
        seam.houseRun = [this](int32_t op, int32_t& status) {
            // The suffix is taken from IODFLT(46) at the moment of the call, which lets a test see
            // which case a report was written for even though the flag is back at 0 afterwards.
            calls.push_back("LVFUN " + std::to_string(op) + (DEVICE.IODFLT(46) == 1 ? " upgrade" : ""));
            status = answer("LVFUN", op);
            // A negative status writes no file, as for a report that failed. The file name follows
            // the same flag as the log suffix, so the base and upgrade reports do not overwrite
            // each other.
            if (op == LVFUN_CALCCHK && status >= 0) writeReport(DEVICE.IODFLT(46) == 1 ? "Upgrade.Txt" : "Browse.Txt");
        };
        seam.cases = [this](int32_t op, int32_t& status) {
            calls.push_back("MEMTRAN " + std::to_string(op));
            status = 0;
        };
        seam.houseFile = [this](int32_t op, int32_t& success) {
            calls.push_back("HSEHND " + std::to_string(op));
            // This routine answers 1 for success, the reverse of the status arguments around it,
            // where 0 is the good answer.
            success = 1;
        };
        seam.homeReports = [this](int32_t op, int32_t& status) {
            // The edition is logged with the call because the new-houses report changes IODFLT(17)
            // just for the call and puts it back before the test can look.
            calls.push_back("HOMRPT " + std::to_string(op) + " IODFLT(17) " + std::to_string(DEVICE.IODFLT(17)));
            status = 0;
        };
    }
    void TearDown() override {
        // The case results are reached through a free function and so outlive the fixture;
        // emptying them keeps one test's figures out of the next.
        caseResults() = {};
        LumivaFixture::TearDown();
    }

    // Needs an open house document: front() on an empty list is undefined, so a test that has
    // closed the documents must not call this.
    COVTWINDoc* house() const { return houseDocuments().front(); }
    // Asks along the frame's route, so the answer depends on the active window: with a report in
    // front, a house command can read as disabled.
    bool enabled(int command) const { return ui::commandState(app->frame()->route(), command).enabled; }
    // True means that the command was handled, not that its work went well; calculations scripted
    // to fail still return true.
    bool run(int command) { return app->frame()->runCommand(command); }

    // The status a recorder answers: the next scripted one for the routine
    // and operation, else 0.
    int32_t answer(const std::string& routine, int32_t op) {
        // Indexing creates an empty queue for a key nobody scripted, which then answers 0. With
        // "LV8IMPORT 4" scripted as {0, 5}, the first call gets 0, the second 5 and later ones 0
        // again.
        auto& queue = scripted[routine + " " + std::to_string(op)];
        if (queue.empty()) return 0;
        const int32_t status = queue.front();
        queue.pop_front();
        return status;
    }
    // Leaves what a successful report run leaves: the text file in the test's folder and the page
    // break table that goes with it.
    void writeReport(const std::string& name) {
        // Binary mode keeps the \r\n pairs as written on every platform. The temporary stream is
        // destroyed at the end of this statement, so the file is complete before the command opens
        // it.
        std::ofstream(folder / name, std::ios::binary) << "TITLE   Page  1\r\nbody\r\n";
        PAGBRK(1) = 2;
        // The end mark closes the table after one break. From these two entries the viewing test
        // expects PageStarts of {1, pageBreakEnd}.
        PAGBRK(2) = pageBreakEnd;
    }
    // Picks the text reports out of the application's documents; the cast gives null for other
    // kinds, such as the house itself.
    std::vector<CUserDoc*> reports() const {
        std::vector<CUserDoc*> open;
        for (ui::Document* d : app->documents())
            if (auto* r = dynamic_cast<CUserDoc*>(d)) open.push_back(r);
        return open;
    }
    std::vector<std::string> callsSince(std::size_t from) const { return {calls.begin() + long(from), calls.end()}; }

    // One entry per core call, in call order, so that comparing the whole vector checks both which
    // calls were made and their sequence.
    std::vector<std::string> calls;
    // Keyed by routine and operation, without the " upgrade" suffix. Both cases of a report
    // therefore draw from the one "LVFUN 11" queue, the base case first.
    std::map<std::string, std::deque<int32_t>> scripted;
};

// One row of the rule table: set changes the flags or seam entries after they have been put back
// to their defaults, and name identifies the row when it fails.
struct RuleCase {
    const char* name;
    std::function<void()> set;
    int command;
    bool enabled;
};

TEST_F(HouseCommands, UpdateRulesFollowTheHouseAndTheSeam) {
    const auto noHouse = [] { DEVICE.NOHSE = 1; };
    // The inner lambda copies both numbers, since it runs after this call has returned and its
    // parameters are gone.
    const auto rating = [](int32_t application, int32_t edition) {
        return [=] {
            QEM001.QemOpt(165) = application;
            DEVICE.IODFLT(17) = edition;
        };
    };
    const auto upgrade = [] { QEM001.QemOpt(66) = 1; };
    const auto nothing = [] {};
    const RuleCase cases[] = {
        {"calculations with a house", nothing, kCalculations, true},
        {"calculations without", noHouse, kCalculations, false},
        {"Alt+C without", noHouse, kCalculationsKey, false},
        {"hidden calculation without", noHouse, kCalculationsHidden, false},
        {"view with a house", nothing, kTechReportView, true},
        {"Ctrl+R without", noHouse, kTechReportViewKey, false},
        {"print without", noHouse, kTechReportPrint, false},
        {"print of one case", nothing, kTechReportPrint, true},
        {"print's case choice pending", [=] { upgrade(); coreSeam().printTechReportChoice = nullptr; }, kTechReportPrint,
         false},
        {"print of the upgrade case with its choice", upgrade, kTechReportPrint, true},
        {"rating view without", noHouse, kRatingTechReportView, false},
        {"rating print with", nothing, kRatingTechReportPrint, true},
        {"report set-up", noHouse, kTechReportSetup, true},
        {"report set-up pending", [] { coreSeam().techReportSetup = nullptr; }, kTechReportSetup, false},
        {"rating set-up", nothing, kRatingTechReportSetup, true},
        {"basic report", nothing, kBasicReport, true},
        {"basic report without", noHouse, kBasicReport, false},
        {"basic report's case choice pending", [=] { upgrade(); coreSeam().selectReportCase = nullptr; }, kBasicReport,
         false},
        {"basic report of an upgraded house", upgrade, kBasicReport, true},
        {"basic report without HOMRPT", [] { coreSeam().homeReports = nullptr; }, kBasicReport, false},
        {"rating report of a rated house", rating(2, 10), kRatingReportCommand, true},
        {"rating report of a general house", rating(1, 10), kRatingReportCommand, false},
        {"rating report in edition 11", rating(2, 11), kRatingReportCommand, false},
        {"new-houses report", rating(4, 10), kNewHouseRatingReport, true},
        {"new-houses report of a rated house", rating(2, 10), kNewHouseRatingReport, false},
        {"new-houses report in edition 11", rating(4, 11), kNewHouseRatingReport, false},
        {"new-houses report without", [=] { rating(4, 10)(); DEVICE.NOHSE = 1; }, kNewHouseRatingReport, false},
        {"reconcile with a house", nothing, kReconcileSetup, true},
        {"reconcile graph not reconciled", nothing, kReconcileGraph, false},
        {"reconcile view not reconciled", nothing, kReconcileView, false},
        {"reconcile print not reconciled", nothing, kReconcilePrint, false},
        {"utility data with a house", nothing, kUtilityData, true},
        {"fuel rates", nothing, kSelectFuelCostRates, true},
        {"fuel library", nothing, kSelectFuelCostLibrary, true},
        {"savings set-up", upgrade, kSavingsSetup, true},
        {"savings set-up without an upgrade case", nothing, kSavingsSetup, false},
        {"savings set-up pending", [=] { upgrade(); coreSeam().savingsSetup = nullptr; }, kSavingsSetup, false},
        {"savings without measures", upgrade, kSavingsCalculate, false},
        {"savings", [=] { upgrade(); QEM001.QemOpt(67) = 1; }, kSavingsCalculate, true},
        {"comments always off", nothing, kEditCommentsCommand, false},
        {"build house pending", nothing, kBuildHouse, false},
        {"build house with the sheet", [] { coreSeam().builderSheet = [](const QString&, COVTWINDoc*) { return 1; }; },
         kBuildHouse, true},
        {"energy upgrade pending", nothing, kEnergyUpgrade, false},
        {"energy upgrade with the sheet",
         [] { coreSeam().upgradeSheet = [](const QString&, COVTWINDoc*) { return 1; }; }, kEnergyUpgrade, true},
        {"energy upgrade without a house",
         [=] { coreSeam().upgradeSheet = [](const QString&, COVTWINDoc*) { return 1; }; DEVICE.NOHSE = 1; },
         kEnergyUpgrade, false},
        {"compare pending", nothing, kCompareHouses, false},
        {"compare with its dialog", [] { coreSeam().compareFiles = [] { return 2; }; }, kCompareHouses, true},
        {"upgrade report", noHouse, kUpgradeReport, true},
        {"upgrade report pending", [] { coreSeam().upgradeReportCases = nullptr; }, kUpgradeReport, false},
        {"rating upgrade report", rating(2, 10), kRatingUpgradeReport, true},
        {"rating upgrade report of a general house", rating(1, 10), kRatingUpgradeReport, false},
        {"rating upgrade report in edition 11", rating(2, 11), kRatingUpgradeReport, false},
        {"report database", nothing, kViewReportDatabase, true},
        {"report database without HOMRPT", [] { coreSeam().homeReports = nullptr; }, kViewReportDatabase, false},
        {"default library", nothing, kSelectDefaultLibrary, true},
        {"library weather", nothing, kLibraryWeather, true},
        {"user weather", nothing, kUserWeather, true},
        {"new", nothing, ui::kCommandNew, true},
        {"open", noHouse, ui::kCommandOpen, true},
        {"import", noHouse, kImportHouse, true},
        {"about", noHouse, kAbout, true},
        {"mirror", noHouse, kUpdateMirror, true},
    };
    const auto homeReports = coreSeam().homeReports;
    // Taken before the first row runs, because rows set entries to null to play a dialog that is
    // still pending. The loop puts the entries back from this copy.
    const CoreSeam windows = coreSeam();
    for (const RuleCase& c : cases) {
        // The flags and the seam are global, so each row starts by undoing what the one before it
        // set; c.set() has to come after these lines or its changes would be lost.
        DEVICE.NOHSE = 0;
        QEM001.QemOpt(66) = 0;
        QEM001.QemOpt(67) = 0;
        coreSeam().printTechReportChoice = windows.printTechReportChoice;
        coreSeam().techReportSetup = windows.techReportSetup;
        coreSeam().selectReportCase = windows.selectReportCase;
        coreSeam().savingsSetup = windows.savingsSetup;
        coreSeam().upgradeReportCases = windows.upgradeReportCases;
        // Application 1 in edition 10 is the general house. The rating rows replace both numbers
        // through set, for example with 2 and 10 for a rated house.
        QEM001.QemOpt(165) = 1;
        DEVICE.IODFLT(17) = 10;
        coreSeam().homeReports = homeReports;
        // The sheets and the compare dialog start out absent, which is what the "pending" rows
        // test; the rows beside them supply one and expect the command to be on.
        coreSeam().builderSheet = nullptr;
        coreSeam().upgradeSheet = nullptr;
        coreSeam().compareFiles = nullptr;
        c.set();
        // EXPECT, not ASSERT, so that one wrong rule does not hide the rows after it.
        EXPECT_EQ(enabled(c.command), c.enabled) << c.name;
    }
}

TEST_F(HouseCommands, BuildHouseNeedsExactlyOneHouse) {
    // With the sheet present, the number of open houses is the one condition left that can turn
    // the command off.
    coreSeam().builderSheet = [](const QString&, COVTWINDoc*) { return 1; };
    EXPECT_TRUE(enabled(kBuildHouse));
    app->closeAllDocuments(true);
    EXPECT_EQ(app->values().HouseDocCount, 0);
    EXPECT_FALSE(enabled(kBuildHouseKey));
}

TEST_F(HouseCommands, TheReportKindSwapsThreeAndFour) {
    // The kind is the choice less one, except that choices 4 and 5 trade places: 3 gives 2, but 4
    // gives 4 and 5 gives 3, and 6 gives 5 again.
    const std::pair<int32_t, int16_t> kinds[] = {{1, 0}, {2, 1}, {3, 2}, {4, 4}, {5, 3}, {6, 5}};
    for (const auto& [choice, kind] : kinds) EXPECT_EQ(technicalReportKind(choice), kind) << choice;
}

TEST_F(HouseCommands, CalculationsShowTheOneCaseDialogOnlyAfterARun) {
    DialogDriver driver;
    const auto close = [](ui::Dialog& d) { d.done(ui::kIdOk); };
    driver.whenOpens(kResultTemplate, close);
    ASSERT_TRUE(run(kCalculations));
    // Without an upgrade case a single LV8IMPORT 2 does the whole calculation, after the ceiling
    // check.
    EXPECT_EQ(calls, (std::vector<std::string>{"CHECK_CEILING_HT", "LV8IMPORT 2"}));
    EXPECT_EQ(driver.opened(), std::vector<int32_t>{kResultTemplate});

    // Only the next run fails: the queue is then empty and the third run below gets 0 again.
    scripted["LV8IMPORT 2"] = {3};
    ASSERT_TRUE(run(kCalculations));
    // The driver keeps adding to one list, so a size still at 1 means that the second run opened
    // nothing.
    EXPECT_EQ(driver.opened().size(), 1u) << "a failed run shows no results";

    // Application 4 shows its results in another template, while the run itself is the same.
    QEM001.QemOpt(165) = 4;
    driver.whenOpens(kResultVentTemplate, close);
    ASSERT_TRUE(run(kCalculationsKey));
    EXPECT_EQ(driver.opened().back(), kResultVentTemplate);
}

TEST_F(HouseCommands, CalculationsWithAnUpgradeShowTheCasesOnlyWhenEveryRunWent) {
    QEM001.QemOpt(66) = 1;
    DialogDriver driver;
    // The final LV8IMPORT 4 fails: no dialog, though both copies were taken.
    scripted["LV8IMPORT 4"] = {0, 5};
    ASSERT_TRUE(run(kCalculations));
    // Each case is made current (4 for the base, 5 for the upgrade) and then calculated by LVFUN
    // 27. The closing LV8IMPORT 4 makes the base case current again, and it is this one that takes
    // the scripted 5.
    EXPECT_EQ(calls, (std::vector<std::string>{"CHECK_CEILING_HT", "LV8IMPORT 4", "LVFUN 27", "LV8IMPORT 5",
                                               "LVFUN 27", "LV8IMPORT 4"}));
    EXPECT_TRUE(driver.opened().empty());
    // The upgrade's calculation fails: its results are not shown either.
    scripted["LVFUN 27"] = {0, 2};
    ASSERT_TRUE(run(kCalculations));
    EXPECT_TRUE(driver.opened().empty());
    // All queues are used up by now, so this third run succeeds throughout. The list checked below
    // then holds one dialog for the three runs together.
    driver.whenOpens(kResultUpgTemplate, [](ui::Dialog& d) { d.done(ui::kIdOk); });
    ASSERT_TRUE(run(kCalculations));
    EXPECT_EQ(driver.opened(), std::vector<int32_t>{kResultUpgTemplate});
}

// A case the core could not generate has said why in its box: it is not
// calculated (which would add boxes about a house that was never made), and
// the base case is made current again once it was made.
TEST_F(HouseCommands, CalculationsStopAtACaseThatWasNotGenerated) {
    QEM001.QemOpt(66) = 1;
    DialogDriver driver;
    scripted["LV8IMPORT 5"] = {1};
    ASSERT_TRUE(run(kCalculations));
    // There is no second LVFUN 27 after the failed LV8IMPORT 5, yet LV8IMPORT 4 still follows,
    // because the base case had been made.
    EXPECT_EQ(calls, (std::vector<std::string>{"CHECK_CEILING_HT", "LV8IMPORT 4", "LVFUN 27", "LV8IMPORT 5",
                                               "LV8IMPORT 4"}));
    EXPECT_TRUE(driver.opened().empty());

    calls.clear();
    // Now the first step fails. Nothing was made that could be made current again, so the log ends
    // there.
    scripted["LV8IMPORT 4"] = {1};
    ASSERT_TRUE(run(kCalculations));
    EXPECT_EQ(calls, (std::vector<std::string>{"CHECK_CEILING_HT", "LV8IMPORT 4"}));
    EXPECT_TRUE(driver.opened().empty());
}

TEST_F(HouseCommands, CalculationsWithoutHouseDataSayWhatIsMissing) {
    DEVICE.NOHSE = 1;
    EXPECT_FALSE(enabled(kCalculations));
    // The handler itself, as a caller that skips the update rule reaches it.
    ASSERT_TRUE(house()->runCommand(kCalculations));
    ASSERT_EQ(boxes.shown().size(), 1u);
    // 26 is the length of the expected opening words; the rest of the text is left out of the
    // comparison.
    EXPECT_EQ(boxes.shown()[0].text.substr(0, 26), "A Data file must be Loaded");
    // The ceiling check comes before the test for house data, and no case is run after the
    // refusal.
    EXPECT_EQ(calls, std::vector<std::string>{"CHECK_CEILING_HT"});
}

TEST_F(HouseCommands, TheTechnicalReportOpensForViewingOnly) {
    ASSERT_TRUE(run(kTechReportView));
    EXPECT_EQ(calls, (std::vector<std::string>{"CHECK_CEILING_HT", "LVFUN 11"}));
    EXPECT_EQ(DEVICE.LISTUN, 5);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0]->PrintEnabled, 0);
    // Shows that the page break table written with the file reached the report document.
    EXPECT_EQ(reports()[0]->PageStarts, (std::vector<int32_t>{1, pageBreakEnd}));
    // The next report closes the one shown (and deletes its file).
    // The report's window is active now: the key reaches the house's handler
    // once the house's window is active again.
    EXPECT_FALSE(enabled(kTechReportViewKey));
    // A negative status also keeps the recorder from writing a file, so there is nothing to open.
    scripted["LVFUN 11"] = {-1};
    ASSERT_TRUE(house()->runCommand(kTechReportViewKey));
    // The first report is gone although no new one took its place: the old one is closed without
    // waiting for the new one to succeed.
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(boxes.shown().empty()) << "the core reported its own failure";
}

// The core marks a change each time it makes a case current (it generates
// the house again); a report viewed or printed leaves the mark as it found
// it, unless the ceiling check first corrected the highest ceiling, which
// is a change to save.
TEST_F(HouseCommands, AReportLeavesTheChangeMarkButForACorrectedCeiling) {
    QEM001.QemOpt(66) = 1;
    coreSeam().printTechReportChoice = [](int32_t& choice) {
        choice = 2;
        return ui::kIdOk;
    };
    setReportPrinterChoice([](QPrinter&) { return false; });
    // Captured by reference in the seam entry below, so the loop can switch the correction on and
    // off without installing a new lambda.
    bool corrects = false;
    coreSeam().ceilingCheck = [&corrects](int32_t, float, float&, int32_t&) {
        if (corrects) DEVICE.CALDON = 1;
    };
    // Marks the house changed on each call. The uncorrected passes thus end with 0 only if the
    // command puts the earlier mark back.
    coreSeam().caseRun = [](int32_t, int32_t& status) {
        DEVICE.CALDON = 1;
        status = 0;
    };
    for (const int command : {kTechReportView, kTechReportPrint}) {
        for (const bool corrected : {false, true}) {
            SCOPED_TRACE(::testing::Message() << command << (corrected ? ", ceiling corrected" : ""));
            // Closes reports left by the pass before, so each pass starts with the house alone.
            CloseTextDocuments(kTextReportTemplate);
            corrects = corrected;
            DEVICE.CALDON = 0;
            boxes.script({platform::kButtonYes});  // "Print Upgrade Case Report?"
            // Sent to the document itself, so the result does not hang on which window is active.
            ASSERT_TRUE(house()->runCommand(command));
            // When corrected, the mark was set by the ceiling check, ahead of the first case run,
            // and so belongs to the state that is kept.
            EXPECT_EQ(DEVICE.CALDON, corrected ? 1 : 0);
        }
    }
    // The printer choice is set through a free function, outside the fixture's seam; without this
    // line later tests would still get the lambda.
    setReportPrinterChoice(nullptr);
}

TEST_F(HouseCommands, TheUpgradeReportPutsTheBaseCaseBackWhateverItsStatus) {
    QEM001.QemOpt(66) = 1;
    for (const int32_t upgradeStatus : {0, -1}) {
        calls.clear();
        CloseTextDocuments(kTextReportTemplate);
        // The base report takes the 0 and the upgrade report the second value, since both runs
        // read the same queue.
        scripted["LVFUN 11"] = {0, upgradeStatus};
        ASSERT_TRUE(run(kTechReportView));
        // HSEHND 3 and MEMTRAN 1 come before the switch to the upgrade, HSEHND 2 and MEMTRAN 3
        // after its report. The closing steps are the same for 0 and -1, so a failed upgrade
        // report does not leave the upgrade case current.
        EXPECT_EQ(calls, (std::vector<std::string>{"CHECK_CEILING_HT", "LV8IMPORT 4", "LVFUN 11", "HSEHND 3",
                                                   "MEMTRAN 1", "LV8IMPORT 5", "LVFUN 11 upgrade", "HSEHND 2",
                                                   "MEMTRAN 3", "LV8IMPORT 4"}))
            << upgradeStatus;
        EXPECT_EQ(reports().size(), upgradeStatus == 0 ? 2u : 1u);
        // Were the flag left at 1, the next base report would be taken for an upgrade report.
        EXPECT_EQ(DEVICE.IODFLT(46), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "delete_me_tmp.hdf"));
}

TEST_F(HouseCommands, PrintingTheUpgradeOnlyAsksBeforeAnythingIsWritten) {
    QEM001.QemOpt(66) = 1;
    coreSeam().printTechReportChoice = [](int32_t& choice) {
        // Choice 1 prints the upgrade case alone; the log further down has no report of the base
        // case.
        choice = 1;
        return ui::kIdOk;
    };
    boxes.script({platform::kButtonNo});
    ASSERT_TRUE(run(kTechReportPrint));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Print Upgrade Case Report?");
    EXPECT_EQ(calls, std::vector<std::string>{"CHECK_CEILING_HT"}) << "No ends the command";

    bool printed = false;
    // The comma expression notes that the printer was asked for and then returns false, so the
    // choice is declined.
    setReportPrinterChoice([&printed](QPrinter&) { return printed = true, false; });
    boxes.script({platform::kButtonYes});
    calls.clear();
    ASSERT_TRUE(run(kTechReportPrint));
    setReportPrinterChoice(nullptr);
    // Against the viewing sequence, the leading LV8IMPORT 4 and LVFUN 11 are absent, while the
    // steps that put the house back are all there.
    EXPECT_EQ(calls, (std::vector<std::string>{"CHECK_CEILING_HT", "HSEHND 3", "MEMTRAN 1", "LV8IMPORT 5",
                                               "LVFUN 11 upgrade", "HSEHND 2", "MEMTRAN 3", "LV8IMPORT 4"}));
    EXPECT_TRUE(printed);
    EXPECT_TRUE(reports().empty()) << "a printed report closes";
}

TEST_F(HouseCommands, TheRatingReportKeepsTheRatingSwitchOn) {
    RAWDAT.GenDes(87) = 1;
    RAWDAT.GenDes(99) = 0;
    int16_t modeWhileWriting = 0;
    coreSeam().houseRun = [&](int32_t, int32_t& status) {
        // Read during the call, because the command restores the value before it returns. The
        // failing status that follows shows that it does so after a failure too.
        modeWhileWriting = RAWDAT.GenDes(87);
        status = -1;
    };
    ASSERT_TRUE(run(kRatingTechReportView));
    EXPECT_EQ(modeWhileWriting, 2);
    EXPECT_EQ(RAWDAT.GenDes(87), 1);
    // Unlike GenDes(87), this one is not put back: it starts at 0 and stays at 2 after the
    // command.
    EXPECT_EQ(RAWDAT.GenDes(99), 2);
}

TEST_F(HouseCommands, TheNewHousesReportPutsTheEditionBack) {
    QEM001.QemOpt(165) = 4;
    DEVICE.IODFLT(17) = 10;
    ASSERT_TRUE(run(kNewHouseRatingReport));
    // The report was written with edition 5, although the flag is 10 both before and after the
    // command.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "HOMRPT 3 IODFLT(17) 5"), calls.end());
    EXPECT_EQ(DEVICE.IODFLT(17), 10);
    // With an upgrade case, the case dialog cancelled: nothing written, the edition back.
    QEM001.QemOpt(66) = 1;
    int32_t caption = 0;
    coreSeam().selectReportCase = [&caption](int32_t captionString, int32_t&) {
        caption = captionString;
        return ui::kIdCancel;
    };
    calls.clear();
    ASSERT_TRUE(run(kNewHouseRatingReport));
    EXPECT_EQ(caption, kRatingReportCaption);
    EXPECT_EQ(DEVICE.IODFLT(17), 10);
    // Entries shorter than six characters would be no trouble here: substr from 0 gives what there
    // is.
    for (const std::string& call : calls) EXPECT_NE(call.substr(0, 6), "HOMRPT");
}

TEST_F(HouseCommands, TheBasicReportNamesTheHouseAndItsCase) {
    // Gives the house a path without opening a file, which is enough for the report to name it.
    house()->setPath(folder / "USER/SAMPLE.HDF");
    house()->HasFile = 1;
    QEM001.QemOpt(66) = 1;
    coreSeam().selectReportCase = [](int32_t, int32_t& upgrade) {
        upgrade = 1;
        return ui::kIdOk;
    };
    ASSERT_TRUE(run(kBasicReport));
    EXPECT_EQ(fieldText(PFILE1.CASFIL(1).view()), (folder / "USER/SAMPLE.HDF").string());
    // Follows the upgrade value that the case dialog handed back.
    EXPECT_EQ(AUDECM.CASFLG(1), 1);
    // The report is the last call but one. Only the routine and operation are compared, as the
    // entry goes on with the edition.
    EXPECT_EQ(calls[calls.size() - 2].substr(0, 8), "HOMRPT 1");
    EXPECT_EQ(calls.back(), "HSEHND 2") << "the house is loaded back";
}

}  // namespace
}  // namespace ovt::testing

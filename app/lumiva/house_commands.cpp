#include "app/lumiva/house_commands.h"

#include <QDateTime>
#include <QLocale>
#include <QMdiArea>

#include "app/lumiva/change_mark_kept.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/comment_library/upgrade_comments_window.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/fuel_library/fuel_cost_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/reconcile_commands.h"
#include "app/lumiva/report_program.h"
#include "app/lumiva/result_dialogs.h"
#include "app/lumiva/savings_dialogs.h"
#include "app/lumiva/savings_report.h"
#include "app/lumiva/text_report.h"
#include "app/lumiva/wait_cursor.h"
#include "app/shell/core_message_box.h"
#include "app/shell/language_switch.h"
#include "app/shell/output_log.h"
#include "core/include/ovtcore.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kReportToPrinter = 3, kReportToView = 5;  // LISTUN
constexpr int32_t kReportKindDesign = 322;                   // GenDes element
constexpr int32_t kRatingMode = 2;                           // programMode() and GenDes(99)
constexpr int32_t kBasicHomeReport = 1, kRatingHomeReport = 3;  // HOMRPT operations
constexpr int32_t kNewHouseReportMode = 5;                   // IODFLT(17) during the new-houses report
constexpr int32_t kDunvaleEdition = 11;                      // IODFLT(17)
constexpr int32_t kRatingApplication = 2, kNewHouseRatingApplication = 4;  // QemOpt(165)

ProgramValues& values() { return COVTWINApp::instance().values(); }
bool noHouse() { return DEVICE.NOHSE != 0; }
bool hasUpgradeCase() { return QEM001.QemOpt(66) >= 1; }
CoreSeam& core() { return coreSeam(); }

void cascadeWindows() {
    if (CMainFrame* frame = COVTWINApp::instance().frame()) frame->cascade();
}

QString upgradeReportTitle(const COVTWINDoc& document) {
    return ui::loadText(kUpgradeReportTitle).arg(document.title());
}

// LSTHSE names the house in the report's heading: its file, or nothing.
void SetHousePathForReport(const COVTWINDoc& document) {
    if (document.HasFile == 1 && storePath(FILNAM.LSTHSE, document.path())) return;
    FILNAM.LSTHSE.assign("");
}

std::filesystem::path reportPath(const char* name) { return values().ProgramFolder / name; }

// LVFUN 11 calculates the working case and writes its report.
int32_t writeTechnicalReport(bool upgradeReport) {
    WaitCursor wait;
    DEVICE.IODFLT(46) = upgradeReport ? 1 : 0;
    int32_t status = -1;
    core().houseRun(LVFUN_CALCCHK, status);
    DEVICE.IODFLT(46) = 0;
    return status;
}

// The two reports of a case each keep the house's mark of changes as they
// found it: the cases made current on the way are no change of the house.
// The mark is put back as soon as the core has written the report, before
// the report is shown or printed: the print dialog and the question between
// the two reports give the program idle turns, which would take a mark left
// up by the core for a change to save.

// The base case's report, with an upgrade case made current for it first.
int32_t writeBaseReport(const COVTWINDoc& document) {
    const ChangeMarkKept unchanged;
    if (hasUpgradeCase()) {
        int32_t ignored = -1;
        core().caseRun(LV8IMPORT_BASE, ignored);
    }
    SetHousePathForReport(document);
    return writeTechnicalReport(false);
}

// The upgrade case's report: the working house is kept in the temporary
// copy and the base case made current again whatever the report answered.
// Answers the report's status; nothing when the house could not be kept.
std::optional<int32_t> writeUpgradeReport(COVTWINDoc& document) {
    const ChangeMarkKept unchanged;
    if (!document.SaveDocTempHouse()) return std::nullopt;
    int32_t ignored = -1;
    core().cases(MEMTRAN_SAVBASE, ignored);
    core().caseRun(LV8IMPORT_UPG, ignored);
    SetHousePathForReport(document);
    const int32_t status = writeTechnicalReport(true);
    document.RestoreDocTempHouse();
    document.DeleteDocTempHouse();
    core().cases(MEMTRAN_GETBASE, ignored);
    core().caseRun(LV8IMPORT_BASE, ignored);
    return status;
}

void prepareTechnicalReport(int32_t destination) {
    CloseTextDocuments(kTextReportTemplate);
    DEVICE.LISTUN = destination;
    shell::OutputLogText().clear();
    RAWDAT.GenDes(kReportKindDesign) = technicalReportKind(DEVICE.IODFLT(5));
}

void showResultDialog() {
    if (ratingApplication()) CResultVentDlg().runModal();
    else CResultDlg().runModal();
}

}  // namespace

int16_t technicalReportKind(int32_t setupChoice) {
    const int32_t kind = setupChoice - 1;
    return int16_t(kind == 3 ? 4 : kind == 4 ? 3 : kind);
}

void CeilingCheck() {
    float total = 0;
    int32_t ok = 0;
    core().ceilingCheck(1, QEM001.QemRel(241), total, ok);
}

void CloseTextDocuments(int32_t textTemplate) {
    for (const auto& t : COVTWINApp::instance().docTemplates())
        if (t->resourceId() == textTemplate)
            for (ui::Document* d : t->documents()) t->closeDocument(d);
}

ReportOpening OpenReportText(const std::filesystem::path& path, bool print, const QString& title, int32_t layout) {
    const std::optional<std::filesystem::path> file = platform::resolveExisting(path.string());
    auto* document = file ? dynamic_cast<CUserDoc*>(COVTWINApp::instance().openDocumentFile(*file)) : nullptr;
    if (document == nullptr) {
        shell::showCoreMessage(kReportOpenFailed);
        return ReportOpening::Failed;
    }
    document->setTitle(title);
    document->takePageBreaks(PAGBRK, print);
    document->SetReportLayout(layout);
    if (!print) return ReportOpening::Done;
    auto* view = document->views().empty() ? nullptr : dynamic_cast<CUserView*>(document->views().front());
    if (view == nullptr) {
        document->PagedReport = 0;
        document->PrintEnabled = 0;
        return ReportOpening::NoView;
    }
    view->DoPrint();
    document->docTemplate()->closeDocument(document);
    return ReportOpening::Done;
}

namespace {

void Calculations() {
    CeilingCheck();
    shell::OutputLogText().clear();
    if (noHouse()) {
        COVTWINDoc::CheckHouseLoaded();
        return;
    }
    if (!hasUpgradeCase()) {
        int32_t status = -1;
        {
            WaitCursor wait;
            core().caseRun(LV8IMPORT_BASECALC, status);
        }
        if (status == 0) showResultDialog();
        return;
    }
    // Each case's copy counts only when its run went through: the dialog
    // shows two cases that were both calculated, and the base case current.
    // A step that fails ends the runs with its own box: a case that was not
    // generated is not calculated, and the base case, once made, is made
    // current again.
    const auto run = [](const std::function<void(int32_t, int32_t&)>& routine, int32_t op) {
        int32_t status = -1;
        routine(op, status);
        return status == 0;
    };
    CaseResults& copies = caseResults();
    bool allCalculated = false;
    {
        WaitCursor wait;
        if (!run(core().caseRun, LV8IMPORT_BASE)) return;
        allCalculated = run(core().houseRun, LVFUN_CALC);
        copies.base = CalcResultSet::fromRecords();
        if (allCalculated) {
            allCalculated = run(core().caseRun, LV8IMPORT_UPG) && run(core().houseRun, LVFUN_CALC);
            copies.upgrade = CalcResultSet::fromRecords();
        }
        allCalculated = run(core().caseRun, LV8IMPORT_BASE) && allCalculated;
    }
    if (!allCalculated) return;
    if (ratingApplication()) CResultUpgVentDlg(copies).runModal();
    else CResultUpgDlg(copies).runModal();
}

// A calculation whose edition does not offer the house's program mode
// makes the house one for the general use: the project tree shows its new
// application.
void ShowingApplication(COVTWINDoc& document, const std::function<void()>& command) {
    const int32_t application = QEM001.QemOpt(165);
    command();
    if (QEM001.QemOpt(165) != application) document.updateAllViews(nullptr);
}

// A report viewed or printed leaves the house unchanged (see
// writeBaseReport). A highest ceiling the ceiling check corrected first is
// a change, and stays marked.
void TechReportView(COVTWINDoc& document) {
    if (document.HasHouse == 0) return;
    CeilingCheck();
    prepareTechnicalReport(kReportToView);
    if (writeBaseReport(document) < 0) return;
    OpenReportText(reportPath(kBrowseReportName), false, document.title());
    if (!hasUpgradeCase()) {
        cascadeWindows();
        return;
    }
    const std::optional<int32_t> upgrade = writeUpgradeReport(document);
    if (!upgrade || *upgrade < 0) return;
    OpenReportText(reportPath(kUpgradeReportName), false, upgradeReportTitle(document));
    cascadeWindows();
}

void TechReportPrint(COVTWINDoc& document) {
    if (document.HasHouse == 0) return;
    CeilingCheck();
    const bool upgradeCase = hasUpgradeCase();
    int32_t choice = 0;
    if (upgradeCase && core().printTechReportChoice(choice) != ui::kIdOk) return;
    // Either case's report is written for the printer, the upgrade case's
    // alone too: a report written for the screen carries the screen's page
    // headings inside the printed pages.
    prepareTechnicalReport(kReportToPrinter);
    if (choice == 0 || choice == 2) {
        if (writeBaseReport(document) < 0) return;
        if (OpenReportText(reportPath(kBrowseReportName), true, document.title()) != ReportOpening::Done) return;
    }
    if ((choice == 1 || choice == 2) && upgradeCase) {
        const QString question = ui::loadText(kPrintUpgradeQuestion);
        if (ui::showFrameworkMessage(question, platform::kButtonsYesNo) != platform::kButtonYes) return;
        const std::optional<int32_t> upgrade = writeUpgradeReport(document);
        if (upgrade && *upgrade >= 0) OpenReportText(reportPath(kUpgradeReportName), true, upgradeReportTitle(document));
    }
}

// The rating's technical report: the program mode is the rating's while
// it is written; the rating switch GenDes(99) stays on after it.
void RatingTechReport(COVTWINDoc& document, void (*report)(COVTWINDoc&)) {
    const int16_t mode = RAWDAT.programMode();
    RAWDAT.programMode() = kRatingMode;
    RAWDAT.GenDes(99) = kRatingMode;
    report(document);
    RAWDAT.programMode() = mode;
}

void TechReportSetup(COVTWINDoc& document) {
    switch (core().techReportSetup()) {
        case kViewReportButton: TechReportView(document); break;
        case kPrintReportButton: TechReportPrint(document); break;
        default: break;
    }
}

// The savings report written anew, then printed through the print text
// document, which stays open; a report that cannot be written prints nothing.
void printSavingsReport(COVTWINDoc& document) {
    const std::filesystem::path path = values().ProgramFolder / kSavingsReportName;
    SavingsReportHeading heading;
    heading.stamp = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    heading.title = document.title();
    heading.housePath = document.path();
    std::copy_n(values().EscColumnFlags.begin(), kSavingsColumns, heading.columns.begin());
    heading.french = shell::AppLanguage() == shell::kFrench;
    heading.metric = QEM001.QemOpt(6) == 1;
    if (!SavingsReport(path, heading)) {
        ui::showFrameworkMessage(ui::loadText(kSavingsReportNotWritten) + QStringLiteral(" ") +
                                     QString::fromStdString(path.string()),
                                 platform::kButtonsOk);
        return;
    }
    CloseTextDocuments(kPrintTextTemplate);
    auto* report = dynamic_cast<CPRTDoc*>(COVTWINApp::instance().openDocumentFile(path));
    if (report == nullptr || report->views().empty()) return;
    report->setTitle(document.title());
    if (auto* view = dynamic_cast<CPRTVw*>(report->views().front())) view->DoPrint();
}

void SavingsSetup(COVTWINDoc& document);

// The results lead back to the set-up for "Setup...", and for any end but
// Cancel when the calculation was started from the set-up.
void SavingsCalculate(COVTWINDoc& document) {
    CeilingCheck();
    int32_t status = -1;
    {
        WaitCursor wait;
        core().houseRun(LVFUN_SAVINGS, status);
    }
    if (status != 0) return;
    const int button = core().savingsResults([&document] { printSavingsReport(document); });
    if (button == ui::kIdOk || (document.SavingsFromSetup == 1 && button != ui::kIdCancel)) SavingsSetup(document);
}

// The measures, their costs and the run options of the savings calculator,
// kept in the house's quick-entry model.
void SavingsSetup(COVTWINDoc& document) {
    if (!core().savingsSetup) return;
    if (QEM001.QemOpt(67) == 0) {
        int32_t ignored = -1;
        core().cases(MEMTRAN_FLAGS, ignored);
    }
    SavingsMeasures measures = SavingsMeasures::fromRecords();
    const int button = core().savingsSetup(measures);
    if (button != ui::kIdOk && button != kSavingsCalculateButton) return;
    measures.toRecords();
    QEM001.QemOpt(67) = SavingsMeasures::anyInRecords() ? 1 : 0;
    DEVICE.CALDON = 1;
    document.setModified(true);
    if (button != kSavingsCalculateButton) return;
    document.SavingsFromSetup = 1;
    SavingsCalculate(document);
    document.SavingsFromSetup = 0;
}

// A report for the report program: the core writes the results tables of
// the saved house (or of its upgrade case) and the pass file; the report
// program starts when the core answered that it wrote them. The house comes
// back from its temporary copy as it was, so it has no more changes to
// save than before, whatever the recalculated cases left in CALDON.
void HomeReport(COVTWINDoc& document, int32_t operation, int32_t caption, bool newHouses) {
    CeilingCheck();
    if (!document.HouseSaveModified()) return;
    const ChangeMarkKept unchanged;
    ProgramValues& v = values();
    if (v.HouseDocCount > 0) document.SaveDocTempHouse();
    if (!storePath(PFILE1.CASFIL(1), document.path())) PFILE1.CASFIL(1).assign("");
    const int32_t mode = DEVICE.IODFLT(17);
    if (newHouses) DEVICE.IODFLT(17) = kNewHouseReportMode;
    int32_t status = 0;
    int32_t upgrade = 0;
    if (!hasUpgradeCase()) {
        AUDECM.CASFLG(1) = 0;
        core().homeReports(operation, status);
    } else if (core().selectReportCase(caption, upgrade) == ui::kIdOk) {
        AUDECM.CASFLG(1) = upgrade == 1 ? 1 : 0;
        core().homeReports(operation, status);
    }
    if (status != 0) {
        if (newHouses) DEVICE.IODFLT(17) = kNewHouseReportMode;
        WaitCursor wait;
        StartReportModule(v.ProgramFolder, v.ReportProgramName);
    }
    if (v.HouseDocCount > 0) document.RestoreDocTempHouse();
    document.DeleteDocTempHouse();
    if (newHouses) DEVICE.IODFLT(17) = mode;
}

// The update rules of the table. A command that needs an empty entry of the
// seam table (with an upgrade case, the case choices) is disabled.
bool withHouse() { return !noHouse(); }
bool printChoiceReady() { return !hasUpgradeCase() || static_cast<bool>(core().printTechReportChoice); }
bool homeReportsReady() {
    return static_cast<bool>(core().homeReports) && (!hasUpgradeCase() || static_cast<bool>(core().selectReportCase));
}
bool ratingReportAllowed() {
    return withHouse() && QEM001.QemOpt(165) == kRatingApplication && DEVICE.IODFLT(17) != kDunvaleEdition;
}
bool newHouseReportAllowed() {
    return withHouse() && DEVICE.IODFLT(17) != kDunvaleEdition &&
           QEM001.QemOpt(165) == kNewHouseRatingApplication;
}

}  // namespace

void installHouseCommands(COVTWINDoc& document) {
    COVTWINDoc* doc = &document;
    const auto shown = [doc](std::function<void()> command) {
        return [doc, command] { ShowingApplication(*doc, command); };
    };
    struct Command {
        int id;
        std::function<void()> run;
        bool (*enabled)();
    };
    const Command commands[] = {
        {kCalculations, shown(Calculations), withHouse},
        {kCalculationsKey, shown(Calculations), withHouse},
        {kCalculationsHidden, shown(Calculations), withHouse},
        {kTechReportView, shown([doc] { TechReportView(*doc); }), withHouse},
        {kTechReportViewKey, shown([doc] { TechReportView(*doc); }), withHouse},
        {kTechReportPrint, shown([doc] { TechReportPrint(*doc); }), [] { return withHouse() && printChoiceReady(); }},
        {kTechReportSetup, shown([doc] { TechReportSetup(*doc); }),
         [] { return static_cast<bool>(core().techReportSetup); }},
        {kRatingTechReportSetup, shown([doc] { TechReportSetup(*doc); }),
         [] { return static_cast<bool>(core().techReportSetup); }},
        {kRatingTechReportView, shown([doc] { RatingTechReport(*doc, TechReportView); }), withHouse},
        {kRatingTechReportPrint, shown([doc] { RatingTechReport(*doc, TechReportPrint); }),
         [] { return withHouse() && printChoiceReady(); }},
        {kBasicReport, [doc] { HomeReport(*doc, kBasicHomeReport, kBasicReportCaption, false); },
         [] { return withHouse() && homeReportsReady(); }},
        {kRatingReportCommand, [doc] { HomeReport(*doc, kRatingHomeReport, kRatingReportCaption, false); },
         [] { return ratingReportAllowed() && homeReportsReady(); }},
        {kNewHouseRatingReport, [doc] { HomeReport(*doc, kRatingHomeReport, kRatingReportCaption, true); },
         [] { return newHouseReportAllowed() && homeReportsReady(); }},
        {kSavingsSetup, shown([doc] { SavingsSetup(*doc); }),
         [] { return QEM001.QemOpt(66) >= 1 && static_cast<bool>(core().savingsSetup); }},
        {kSavingsCalculate, shown([doc] { SavingsCalculate(*doc); }),
         [] { return QEM001.QemOpt(66) >= 1 && QEM001.QemOpt(67) >= 1 && static_cast<bool>(core().savingsResults); }},
    };
    for (const Command& c : commands) {
        document.handle(c.id, c.run);
        document.updateWith(c.id, [enabled = c.enabled](ui::CommandState& s) { s.enabled = enabled(); });
    }
    document.updateWith(kEditCommentsCommand, [](ui::CommandState& s) { s.enabled = false; });
    document.handle(kEditCommentsCommand, EditComments);
    installReconcileCommands(document);
    installFuelCostCommands(document);
}

}  // namespace ovt::lumiva

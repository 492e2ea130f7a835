#include "app/lumiva/app_commands.h"

#include <QAction>

#include "app/lumiva/case_dialogs.h"
#include "app/lumiva/case_files.h"
#include "app/lumiva/change_mark_kept.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/fuel_library/new_house_rates.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/mechanicals/upgrade_base_loads.h"
#include "app/lumiva/report_program.h"
#include "app/lumiva/text_report.h"
#include "app/lumiva/upgrade_follows_base.h"
#include "app/lumiva/wait_cursor.h"
#include "app/lumiva/working_case.h"
#include "app/shell/core_message_box.h"
#include "app/shell/language_switch.h"
#include "app/shell/output_log.h"
#include "app/shell/running_sheet.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

// QEMFUN's local temporary copy of the working house.
constexpr int32_t kSaveTemporaryHouse = 34, kRestoreTemporaryHouse = 35, kDeleteTemporaryHouse = 36;
constexpr int32_t kApplyDefaultsForBuilder = 2;
constexpr std::size_t kSheetOpenDesign = 86;  // GenDes element
constexpr std::size_t kCoVentedDesign = 113;  // the Mechanicals page's GenDes element
constexpr std::size_t kMeasureCount = 17;     // ECMflags 1..17
constexpr std::size_t kSnapshotLibraryCodes = 24;
constexpr const char* kAppTemporaryHouse = "lv_hse_tmp.hdf";
constexpr int32_t kReportToPrinter = 3;      // LISTUN
constexpr int32_t kReportDatabase = 5;        // HOMRPT operation
constexpr int32_t kUpgradeHomeReport = 2, kRatingUpgradeHomeReport = 4;  // HOMRPT operations
constexpr int32_t kDunvaleEdition = 11;       // IODFLT(17)
constexpr int32_t kRatingApplication = 2;     // QemOpt(165)

COVTWINApp& app() { return COVTWINApp::instance(); }
CoreSeam& core() { return coreSeam(); }

COVTWINDoc* firstHouse() {
    const std::vector<COVTWINDoc*> houses = houseDocuments();
    return houses.empty() ? nullptr : houses.front();
}

// Closes the open houses; false when one of them was kept.
bool closeHouses() {
    int32_t answer;
    do answer = CloseHouseDocuments();
    while (answer > 1);
    return answer >= 0;
}

// A house file from the open prompt (titled `caption`, else as the system
// titles an open prompt), or nothing (cancelled, or another kind of file,
// which is refused with its message).
std::optional<std::filesystem::path> askHouseToOpen(const QString& caption = QString()) {
    const std::optional<std::filesystem::path> path = app().askHouseFile(true, QString(), caption);
    if (!path || path->empty()) return std::nullopt;
    const QString shown = QString::fromStdString(path->string());
    const QString extension = shown.right(4).toUpper();
    if (extension == QStringLiteral(".SLB")) shell::showCoreMessage(kLibraryNotHouse, QStringLiteral(" ") + shown);
    else if (extension == QStringLiteral(".WTH")) shell::showCoreMessage(kWeatherNotHouse, QStringLiteral(" ") + shown);
    else if (extension != QStringLiteral(".HDF")) shell::showCoreMessage(kNotHouseFile);
    else return path;
    return std::nullopt;
}

// The sheet's caption: its string, " - ", and the house's title with the case it edits.
QString sheetCaption(int32_t captionString, COVTWINDoc* house, const QString& caseSuffix) {
    QString caption = ui::loadText(captionString) + QStringLiteral(" - ");
    if (house != nullptr) caption += house->title() + caseSuffix;
    return caption;
}

bool anyMeasureFlag() {
    for (std::size_t k = 1; k <= kMeasureCount; ++k)
        if (QEM001.ECMflags(k) != 0) return true;
    return false;
}

}  // namespace

BuilderSnapshot BuilderSnapshot::take() {
    const Qem001Record& q1 = QEM001;
    const Qem002Record& q2 = QEM002;
    BuilderSnapshot s{q1.WinOpt,  q1.WinRel, q2.WinCod,         q1.QemOpt,     q1.QemOptFlg,  q1.QemRelFlg,
                      q1.QemRel,  q2.QemCod, QEM005,            RAWCHR,        JUSTIFYDLG,    RAWDAT.GenDes(kCoVentedDesign),
                      LIBREC1.LibOpt, LIBREC1.LibRel, {}};
    for (std::size_t k = 1; k <= kSnapshotLibraryCodes; ++k) s.LIBSTR[k - 1] = LIBREC2.LIBSTR(k);
    return s;
}

void BuilderSnapshot::restoreModel() const {
    Qem001Record& q1 = QEM001;
    Qem002Record& q2 = QEM002;
    q1.WinOpt = WinOpt;
    q1.WinRel = WinRel;
    q2.WinCod = WinCod;
    q1.QemOpt = QemOpt;
    q1.QemOptFlg = QemOptFlg;
    q1.QemRelFlg = QemRelFlg;
    q1.QemRel = QemRel;
    q2.QemCod = QemCod;
    QEM005 = Project;
    RAWCHR = Texts;
    JUSTIFYDLG = Justify;
    RAWDAT.GenDes(kCoVentedDesign) = CoVented;
}

void BuilderSnapshot::restoreLibrary() const {
    LIBREC1.LibOpt = LibOpt;
    LIBREC1.LibRel = LibRel;
    for (std::size_t k = 1; k <= kSnapshotLibraryCodes; ++k) LIBREC2.LIBSTR(k) = LIBSTR[k - 1];
}

int32_t CloseHouseDocuments() {
    ui::DocTemplate* houses = app().houseTemplate();
    if (houses == nullptr) return -1;
    COVTWINDoc* house = firstHouse();
    if (house == nullptr) return 0;
    house->raiseModifiedFromCore();
    if (house->isModified()) {
        QString question = ui::loadText(ui::kSaveChangesQuestion);
        question.replace(QStringLiteral("%1"), house->title());
        const int32_t answer = ui::showFrameworkMessage(question, platform::kButtonsYesNoCancel);
        const bool hasFile = house->HasFile == 1;
        if (answer == platform::kButtonYes) {
            const bool saved = hasFile ? house->onSaveDocument(house->path()) : house->SaveHouseAs();
            if (!saved) return hasFile ? -4 : -2;
        } else if (answer != platform::kButtonNo) {
            return hasFile ? -5 : -3;
        }
    }
    houses->closeDocument(house);
    return houseDocuments().empty() ? 1 : 2;
}

void FileNew() {
    if (!closeHouses()) return;
    ui::DocTemplate* houses = app().houseTemplate();
    ui::Document* document = houses->openDocument({});
    if (document == nullptr) return;
    ProgramValues& v = app().values();
    ++v.UntitledCount;
    document->setTitle(houses->docString(ui::DocStringPart::DocName) + QString::number(v.UntitledCount));
    int32_t status = -1;
    core().quickEntry(QEM_NEWHSE, status);
    if (status == 0) core().quickEntry(QEM_DEFHSE, status);
    if (status != 0) return;
    core().cases(MEMTRAN_SAVBASE, status);
    BuildHouse();
}

void FileOpen() {
    if (!closeHouses()) return;
    const std::optional<std::filesystem::path> path = askHouseToOpen();
    if (!path || app().openDocumentFile(*path) == nullptr) return;
    app().values().HouseFolder = std::filesystem::absolute(*path).parent_path();
    BuildHouse();
}

// The command's menu text, without its mnemonic and shortcut marks.
QString commandName(int32_t command) {
    const QAction* item = app().frame() ? app().frame()->findItem(command) : nullptr;
    return item ? item->text().section(QChar('\t'), 0, 0).remove(QChar('&')) : QString();
}

void ImportHouse() {
    if (!closeHouses()) return;
    // The prompt is titled by its command: it imports, it does not only open.
    const std::optional<std::filesystem::path> path = askHouseToOpen(commandName(kImportHouse));
    if (!path || !storePath(FILNAM.HFILE1, *path)) return;
    ProgramValues& v = app().values();
    v.ImportMode = 1;
    const bool opened = app().openDocumentFile(*path) != nullptr;
    v.ImportMode = 0;
    if (!opened) return;
    v.HouseFolder = std::filesystem::absolute(*path).parent_path();
    // The import's log lies beside the file, named as the file with "TXT"
    // for its last three characters, in whatever letter case.
    QString log = QString::fromStdString(path->string()).trimmed().toUpper();
    log.chop(3);
    log += QStringLiteral("TXT");
    if (const std::optional<std::filesystem::path> found = platform::resolveExisting(log.toStdString()))
        app().openDocumentFile(*found);
}

void BuildHouse() {
    const CoreSeam& seam = core();
    if (!seam.builderSheet) return;
    int32_t status = -1;
    core().quickEntry(kSaveTemporaryHouse, status);
    if (status != 0) return;
    const BuilderSnapshot snapshot = BuilderSnapshot::take();
    const UpgradeFollowsBase upgrade;
    const int32_t leftRegion = RAWDAT.WTHREG;  // the region whose rates a moved house may hold
    // What the sheet's pages mark as changed (the Project ID page marks a
    // client name it will rewrite) counts only when the house is generated;
    // the program's idle turns, while the sheet is shown, raise the house's
    // own mark from it, so Cancel puts both back.
    const int32_t changed = DEVICE.CALDON;
    app().values().SheetMode = shell::kBuilderSheetKind;
    RAWDAT.GenDes(kSheetOpenDesign) = 1;
    COVTWINDoc* house = firstHouse();
    const bool modified = house != nullptr && house->isModified();
    const QString caption = sheetCaption(kBuilderCaption, house, baseCaseSuffix());
    const bool accepted = seam.builderSheet(caption, house) == ui::kIdOk;
    bool generated = false;
    if (accepted) {
        RAWDAT.GenDes(kSheetOpenDesign) = 1;
        if (house != nullptr) {
            const bool applied = QEM001.QemOpt(63) >= 1 ||
                                 (seam.applyLibraryDefaults && seam.applyLibraryDefaults(kApplyDefaultsForBuilder) > 0);
            if (!applied) {
                shell::showCoreMessage(kDefaultsNotApplied);
            } else {
                if (house->GenerateHouse()) {
                    upgrade.follow();
                    int32_t ignored = -1;
                    core().cases(MEMTRAN_SAVBASE, ignored);
                    PriceBuiltHouse(*house, leftRegion);
                    house->updateAllViews(nullptr);
                    generated = true;
                }
                CeilingCheck();
            }
        }
    }
    if (!generated) {
        DEVICE.CALDON = changed;
        if (house != nullptr) house->setModified(modified);
        snapshot.restoreModel();
        status = -1;
        core().quickEntry(kRestoreTemporaryHouse, status);
        if (status != 0) shell::showCoreMessage(kModelNotRestored);
    }
    status = -1;
    core().quickEntry(kDeleteTemporaryHouse, status);
    snapshot.restoreLibrary();
}

namespace {

// The quick-entry model and its two case images: what the upgrade sheet
// edits and its command stores.
struct CaseModel {
    WorkingCase working;
    EcodatRecord cases = ECODAT;

    void putBack() const {
        working.putBack();
        ECODAT = cases;
    }
};

// The sheet's pages check the geometry of the case they show, which
// rebuilds the detailed house from that case without its systems or
// rates. The detailed house kept before the sheet is put back under the
// model the command leaves, so that a save writes the base case's house.
void restoreDetailedHouse() {
    static CaseModel kept;  // large: kept off the stack
    kept = CaseModel{};
    int32_t status = -1;
    core().quickEntry(kRestoreTemporaryHouse, status);
    if (status != 0) shell::showCoreMessage(kModelNotRestored);
    kept.putBack();
}

}  // namespace

void EnergyUpgrade() {
    const CoreSeam& seam = core();
    if (!seam.upgradeSheet) return;
    int32_t status = -1;
    core().quickEntry(kSaveTemporaryHouse, status);
    if (status != 0) return;
    int32_t ignored = -1;
    core().cases(QEM001.QemOpt(66) < 1 ? MEMTRAN_GETBASE : MEMTRAN_GETUPG, ignored);
    takeBaseCaseBaseLoads();
    app().values().SheetMode = shell::kUpgradeSheetKind;
    COVTWINDoc* house = firstHouse();
    const QString caption = sheetCaption(kUpgradeCaption, house, upgradeCaseSuffix());
    if (seam.upgradeSheet(caption, house) == ui::kIdOk) {
        QEM001.QemOpt(66) = 1;
        core().cases(MEMTRAN_SAVUPG, ignored);
        core().cases(MEMTRAN_FLAGS, ignored);
        QEM001.QemOpt(66) = anyMeasureFlag() ? 1 : 0;
        DEVICE.CALDON = 1;
        if (house != nullptr) house->setModified(true);
    }
    core().cases(MEMTRAN_GETBASE, ignored);
    restoreDetailedHouse();
    core().quickEntry(kDeleteTemporaryHouse, ignored);
}

namespace {

int32_t askYesNoCancel(int32_t question, const QString& title) {
    QString text = ui::loadText(question);
    text.replace(QStringLiteral("%1"), title);
    return ui::showFrameworkMessage(text, platform::kButtonsYesNoCancel);
}

// Offers to save a changed house before the comparison replaces the core's
// working house; `again` becomes its path when it is to be opened again
// afterwards. False when the house is to stay open as it is: Cancel, or a
// save that was asked for and did not happen.
bool readyForComparison(COVTWINDoc& house, std::optional<std::filesystem::path>& again) {
    again.reset();
    if (DEVICE.CALDON == 0) {
        if (house.HasFile == 1) again = house.path();
        return true;
    }
    const bool hasFile = house.HasFile == 1;
    const int32_t answer = askYesNoCancel(hasFile ? ui::kSaveChangesQuestion : kUnsavedHouseQuestion, house.title());
    if (answer == platform::kButtonNo) return true;
    if (answer != platform::kButtonYes) return false;
    if (hasFile) {
        if (!house.onSaveDocument(house.path())) return false;
        again = house.path();
        return true;
    }
    const std::optional<std::filesystem::path> name = app().askHouseFile(false, house.title());
    if (!name || name->empty() || !house.onSaveDocument(*name)) return false;
    again = *name;
    return true;
}

}  // namespace

void CompareHouses() {
    const CoreSeam& seam = core();
    if (!seam.compareFiles) return;
    const ProgramValues& v = app().values();
    const std::filesystem::path temporary = v.ProgramFolder / kAppTemporaryHouse;
    if (v.HouseDocCount > 0) houseFileAs(temporary, HSEHND_SAVE);
    const int button = seam.compareFiles();
    if (v.HouseDocCount > 0) houseFileAs(temporary, HSEHND_LOAD);
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    if (button != kCompareViewButton && button != kComparePrintButton) return;

    std::optional<std::filesystem::path> reopen;
    for (COVTWINDoc* house : houseDocuments())
        if (!readyForComparison(*house, reopen)) return;
    for (COVTWINDoc* house : houseDocuments()) house->docTemplate()->closeDocument(house);
    CloseTextDocuments(kTextReportTemplate);
    DEVICE.LISTUN = kReportToPrinter;
    shell::OutputLogText().clear();
    DEVICE.IODFLT(46) = 0;
    int32_t status = -1;
    {
        WaitCursor wait;
        const int32_t units = DEVICE.IODFLT(4);
        DEVICE.IODFLT(4) = ComparisonUnits();
        core().comparison(kComparisonListing, status);
        DEVICE.IODFLT(4) = units;
    }
    DEVICE.IODFLT(46) = 0;
    DEVICE.HSEOPN = reopen && app().openDocumentFile(*reopen) != nullptr ? 1 : 0;
    DEVICE.CALDON = 0;
    if (status > 0)
        OpenReportText(v.ProgramFolder / kBrowseReportName, button == kComparePrintButton,
                       ui::loadText(kComparisonReportTitle), kComparisonLayout);
}

namespace {

// The three commands of the upgrade report dialog: the open house is kept
// in the temporary copy while the dialog loads the files it is shown, and
// offered as the upgrade case.
enum class UpgradeVariant { Report, RatingReport, DatabaseExport };

void runUpgradeReport(UpgradeVariant variant) {
    if (!core().upgradeReportCases) return;
    if (variant != UpgradeVariant::DatabaseExport) CeilingCheck();
    const ProgramValues& v = app().values();
    const std::filesystem::path temporary = v.ProgramFolder / kAppTemporaryHouse;
    std::error_code ignored;
    if (v.HouseDocCount > 0) houseFileAs(temporary, HSEHND_SAVE);
    std::filesystem::path offered;
    bool defaultName = true;
    if (COVTWINDoc* house = firstHouse(); house != nullptr && DEVICE.NOHSE == 0) {
        if (!house->HouseSaveModified()) {
            std::filesystem::remove(temporary, ignored);
            return;
        }
        defaultName = house->HasFile != 1;
        offered = defaultName ? v.ProgramFolder / (house->title().toStdString() + ".HDF") : house->path();
    }
    if (offered.empty() || !storePath(PFILE1.CASFIL(2), offered)) PFILE1.CASFIL(2).assign("");
    const PathField offeredField = PFILE1.CASFIL(2);
    // The house comes back from the temporary copy as it was: the cases the
    // core recalculated leave no change to save.
    const ChangeMarkKept unchanged;
    const int32_t edition = variant == UpgradeVariant::Report ? 0 : 1;
    const int32_t keepStandard = variant == UpgradeVariant::Report ? 1 : 0;
    const int32_t exporting = variant == UpgradeVariant::DatabaseExport ? 1 : 0;
    if (core().upgradeReportCases(edition, keepStandard, exporting) == ui::kIdOk) {
        // An untitled house offered and kept names no file the core can read.
        if (defaultName && !offered.empty() && PFILE1.CASFIL(2).view() == offeredField.view())
            PFILE1.CASFIL(2).assign("");
        WaitCursor wait;
        if (variant == UpgradeVariant::DatabaseExport) {
            int32_t status = -1;
            core().upgradeExport(status);
        } else {
            int32_t status = 0;
            core().homeReports(variant == UpgradeVariant::Report ? kUpgradeHomeReport : kRatingUpgradeHomeReport,
                               status);
            if (status != 0) StartReportModule(v.ProgramFolder, v.ReportProgramName);
        }
    }
    if (v.HouseDocCount > 0) houseFileAs(temporary, HSEHND_LOAD);
    std::filesystem::remove(temporary, ignored);
}

bool upgradeReportReady() {
    return static_cast<bool>(core().upgradeReportCases) && static_cast<bool>(core().homeReports);
}

}  // namespace

void UpgradeReport() { runUpgradeReport(UpgradeVariant::Report); }
void RatingUpgradeReport() { runUpgradeReport(UpgradeVariant::RatingReport); }
void DatabaseExport() { runUpgradeReport(UpgradeVariant::DatabaseExport); }

CAboutDlg::CAboutDlg() : Dialog(kAboutTemplate, shell::dialogSlot("CAboutDlg")) {}

bool CAboutDlg::onInitDialog() {
    const CustomisationSettings& custom = app().customisation();
    setControlText(kAboutText, QString::fromStdString(custom.line(shell::AppLanguage() == shell::kFrench ? 4 : 3)));
    const std::optional<std::string> version = ui::loadString(kVersionString);
    setControlText(kAboutVersion, controlText(kAboutVersion) + QString::fromStdString(version.value_or("")));
    return true;
}

void ShowAbout() { CAboutDlg().runModal(); }

void ViewReportDatabase() {
    int32_t status = 0;
    WaitCursor wait;
    core().homeReports(kReportDatabase, status);
    if (status != 0) StartReportModule(app().values().ProgramFolder, app().values().ReportProgramName);
}

void UpdateMirrorCommand() {
    if (app().UpdateStdLibraryMirror()) shell::showCoreMessage(kMirrorUpdated);
}

void installAppCommands(COVTWINApp& application) {
    application.handle(ui::kCommandNew, FileNew);
    application.handle(ui::kCommandOpen, FileOpen);
    application.handle(kImportHouse, ImportHouse);
    application.handle(kAbout, ShowAbout);
    application.handle(kAboutFrench, ShowAbout);
    application.handle(kUpdateMirror, UpdateMirrorCommand);
    for (const int id : {int(kBuildHouse), int(kBuildHouseKey)}) {
        application.handle(id, BuildHouse);
        application.updateWith(id, [](ui::CommandState& s) {
            s.enabled = app().values().HouseDocCount == 1 && static_cast<bool>(core().builderSheet);
        });
    }
    application.handle(kCompareHouses, CompareHouses);
    application.updateWith(kCompareHouses, [](ui::CommandState& s) {
        s.enabled = static_cast<bool>(core().compareFiles) && static_cast<bool>(core().comparison);
    });
    application.handle(kUpgradeReport, UpgradeReport);
    application.updateWith(kUpgradeReport, [](ui::CommandState& s) { s.enabled = upgradeReportReady(); });
    application.handle(kRatingUpgradeReport, RatingUpgradeReport);
    application.updateWith(kRatingUpgradeReport, [](ui::CommandState& s) {
        s.enabled = upgradeReportReady() && DEVICE.IODFLT(17) != kDunvaleEdition &&
                    QEM001.QemOpt(165) == kRatingApplication;
    });
    application.handle(kViewReportDatabase, ViewReportDatabase);
    application.updateWith(kViewReportDatabase,
                           [](ui::CommandState& s) { s.enabled = static_cast<bool>(core().homeReports); });
    application.handle(kEnergyUpgrade, EnergyUpgrade);
    application.updateWith(kEnergyUpgrade, [](ui::CommandState& s) {
        s.enabled = DEVICE.NOHSE == 0 && static_cast<bool>(core().upgradeSheet);
    });
}

}  // namespace ovt::lumiva

/*
 * Sets up the main dialog and fills it from the current row of TabuloData. Initialisation opens
 * the database, takes over older ones, runs the import and then loads the controls; a step that
 * sets endCode_ stops it. Values travel from the record sets into the members through ShowRecord
 * and from there to the controls through updateData, so both are needed to show a row. m_nFiles
 * and m_nFamily steer what is shown: the report's template and title, and whether the upgrade part
 * is filled.
 */
#include "reports/tabulo_dlg.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>
#include <system_error>

#include "platform/message_box.h"
#include "platform/resources/resource_modules.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/qt_message_boxes.h"
#include "reports/bitmap_button.h"
#include "reports/db/database_error_boxes.h"
#include "reports/db/reports_files.h"
#include "reports/db/version_upgrade.h"
#include "reports/main_dialog_ids.h"
#include "reports/messages.h"
#include "reports/pass_file.h"
#include "reports/report_kind.h"
#include "reports/report_layouts.h"
#include "reports/small_dialogs.h"

namespace ovt::tabulo {
namespace {

constexpr int kTemplate = 102;
constexpr int kAboutCommand = 16;
constexpr int kProgramIcon = 128;

constexpr int kNotes = 1012, kFileId = 1014, kClient = 1015, kCity = 1017, kProv = 1018, kAddress = 1019;
using namespace ids;
constexpr int kRecordNumber = 1037, kRecordCount = 1038, kSlider = 1039;

constexpr int kCouldNotRenameV4 = 190, kCouldNotRenameV5 = 195, kReportsAlreadyHeld = 197;

// The thirteen controls of the upgrade group.
constexpr int kUpgradeControls[] = {1049, 1050, 1027, 1028, 1009, 1010, 1021, 1022, 1030, 1031, 1032, 1033, 1034};
// The bitmap buttons, in the order they get their pictures.
constexpr int kBitmapButtons[] = {1002, 1004, 1003, 1005, 1, 57670, 1001, 1000, 1007, 1006};

// Renames an older database once copied; false when the new name is taken
// or the file cannot be moved (the old file then stays where it is).
bool renameOlderDatabase(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The test for the new name must come first: rename replaces an existing target on POSIX
    // without a word, which would destroy a database kept from an earlier run.
    std::error_code error;
    const std::filesystem::path file = database::existingFile(from);
    if (std::filesystem::exists(database::existingFile(to), error)) return false;
    std::filesystem::rename(file, to, error);
    return !error;
}

}  // namespace

CTabuloDlg::CTabuloDlg(StartupContext context, QWidget* parent)
    : ui::Dialog(kTemplate, ui::kNoLanguageSlot, parent), m_printEngine(reportLayouts()), context_(std::move(context)) {}

CTabuloDlg::CTabuloDlg(StartupContext context, std::span<const report::Layout> layouts)
    : ui::Dialog(kTemplate, ui::kNoLanguageSlot, nullptr), m_printEngine(layouts), context_(std::move(context)) {}

// The three record sets belong to m_database, so they are closed before it.
CTabuloDlg::~CTabuloDlg() {
    m_recData.close();
    m_recExtra.close();
    m_recUpgs.close();
    m_database.close();
}

void CTabuloDlg::doDataExchange(ui::DataExchange& dx) {
    ui::exchangeText(dx, kCity, m_strCity);
    ui::exchangeText(dx, kFileId, m_strFileID);
    ui::exchangeText(dx, kClient, m_strClient);
    ui::exchangeText(dx, kAddress, m_strAddress);
    ui::exchangeText(dx, kNotes, m_strNotes);
    ui::exchangeText(dx, kProv, m_strProv);
    ui::exchangeText(dx, kUpgDesc, m_strUpgDesc);
    ui::exchangeWholeText(dx, kUpgCost, m_dUpgCost);
    {
        // Loading selects the first title that matches; the shown row's own
        // index is selected after, without a selection-change message.
        std::optional<QSignalBlocker> quiet;
        // Signals are blocked just for loading; when saving, the optional stays empty. The block
        // ends with this scope, so the user's own selections are still heard.
        if (!dx.saving()) quiet.emplace(control(kUpgTitle));
        ui::exchangeComboString(dx, kUpgTitle, m_strUpgTitle);
        if (!dx.saving()) selectShownTitle();
    }
    ui::exchangeText(dx, kRecordNumber, m_nRecordNumber);
    ui::validateRange(dx, m_nRecordNumber, 0, 32767);
    ui::exchangeText(dx, kRecordCount, m_nRecordCount);
    ui::validateRange(dx, m_nRecordCount, 0, 32767);
    ui::exchangeWholeText(dx, kUpgEnSave, m_dUpgEnSave);
    ui::exchangeRadio(dx, kUpgradeRadio, m_nUpgKind);
}

// The order matters: the tables must be open before the count, older databases are taken over
// before the import, and the import settles the current row before anything is shown. Returning
// false goes with an end code already set.
bool CTabuloDlg::onInitDialog() {
    m_bViewOnly = false;
    std::string baseCase, upgradeCase;
    m_bStartedByLumiva = context_.commandLine.startedByLumiva;
    if (!m_bStartedByLumiva) {
        m_nLang = 1;
        m_nUnits = 1;
        CKstDiag selection;
        if (selection.runModal() != ui::kIdOk) {
            endProgram(1);
            return false;
        }
        const bool twoFiles = CKstDiag::hasUpgradeCase(selection.m_nReportType);
        // Types 2 and 3 give family 2, types 0 and 1 family 1. Type 3, for example, is family 2
        // with two files, so the upgrade path is passed on as well.
        m_nFamily = selection.m_nReportType >= kRatingReport ? 2 : 1;
        m_nFiles = twoFiles ? 2 : 1;
        baseCase = selection.m_strBaseCase;
        if (twoFiles) upgradeCase = selection.m_strUpgradeCase;
    }
    if (!openDatabase()) {
        endProgram(1);
        return false;
    }
    countRecords();
    upgradeOlderDatabases();
    ImportReportData(baseCase, upgradeCase);
    // An interactive run goes on to view the database after a refusal. The test below also catches
    // an end code the import set itself.
    if (importRefused_ && context_.commandLine.batch) endProgram(1);
    if (endCode_) return false;
    openReportLayer();
    attachPictures();
    connectBrowser();
    const QPixmap icon = ui::resourcePixmap(kProgramIcon);
    if (!icon.isNull()) setWindowIcon(icon);
    if (m_nFiles == 1) ShowUpgradeControls(true);
    updateData(false);
    setSliderRange();
    // Both flags true mean an empty table, which has no row to read. ShowRecord fills members, so
    // the controls need the second load after it.
    if (!m_recData.isBOF() || !m_recData.isEOF()) ShowRecord();
    updateData(false);
    return true;
}

// A report layer that lacks a layout of the program's tables leaves
// Preview and Print disabled; the rest of the dialog works.
void CTabuloDlg::openReportLayer() {
    const std::vector<std::string_view> names = templateNames();
    if (m_printEngine.open(names)) return;
    messageBox(QString::fromLatin1(kEngineFailedToOpen), ui::kIconExclamation);
    enableControl(kPreview, false);
    enableControl(kPrint, false);
}

// Copies the shipped database when the current folder has none, then opens the three tables, each
// ordered by its audit ID index. A database error in any of these steps shows its boxes and
// answers false, on which initialisation ends the program.
bool CTabuloDlg::openDatabase() {
    const std::filesystem::path file = database::existingFile(kTabulo5aFile.name);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        std::filesystem::copy_file(context_.programFolder / "Dat" / kTabulo5aFile.name, kTabulo5aFile.name, error);
        // A copy cut short (a full disk) is no database: the next start copies again.
        if (error) std::filesystem::remove(kTabulo5aFile.name, error);
    }
    try {
        m_database.open(kTabulo5aFile.name, kTabulo5aFile.identity);
        m_recData.open(kTabuloData);
        m_recData.setCurrentIndex(kAuditIdIndex);
        m_recExtra.open(kTabuloExtraData);
        m_recExtra.setCurrentIndex(kAuditIdIndex);
        m_recUpgs.open(kTabuloUpgs);
        m_recUpgs.setCurrentIndex(kAuditIdIndex);
    } catch (const database::DatabaseError& e) {
        showDatabaseError(e);
        return false;
    }
    return true;
}

// One count of the table; the first row, if any, becomes current.
void CTabuloDlg::countRecords() {
    // The number is 1 even for an empty table; the count of 0 tells the two cases apart.
    m_nRecordCount = static_cast<int>(m_recData.recordCount());
    m_nRecordNumber = 1;
    if (m_nRecordCount > 0) m_recData.moveFirst();
}

// Handles version 4 before version 5. A rename is tried just when its upgrade function answered
// true; if the rename then fails, the message says so and start-up goes on.
void CTabuloDlg::upgradeOlderDatabases() {
    CurrentDatabase current{m_database, m_recData, m_recExtra, m_recUpgs, m_nRecordCount};
    UpgradeHooks hooks;
    hooks.askToCopy = [](int message) { return messageBox(message, platform::kButtonsOkCancel) == platform::kButtonOk; };
    hooks.tellReportsAlreadyHeld = [](int reports) {
        messageBox(resourceText(kReportsAlreadyHeld).arg(reports), ui::kIconInformation);
    };
    if (UpgradeFromV4(current, hooks) && !renameOlderDatabase(kTabulo4File.name, "Tabulo_V4.mdb"))
        messageBox(kCouldNotRenameV4);
    if (UpgradeFromV5(current, hooks) && !renameOlderDatabase(kTabulo5File.name, "Tabulo_V5.mdb"))
        messageBox(kCouldNotRenameV5);
}

void CTabuloDlg::attachPictures() {
    for (int id : kBitmapButtons) autoLoad(*this, id);
}

void CTabuloDlg::setSliderRange() {
    auto* slider = controlAs<QSlider>(kSlider);
    if (slider == nullptr) return;
    // An empty table still gets the valid range 1 to 1. The tick interval is a tenth of the rows,
    // rounded: 25 rows give 3, 5 rows give 1, and 4 rows give 0, for which Qt picks the interval
    // itself.
    const int n = m_nRecordCount > 0 ? m_nRecordCount : 1;
    slider->setRange(1, n);
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setTickInterval(static_cast<int>(n / 10.0 + 0.5));
}

void CTabuloDlg::OnSysCommand(unsigned command) {
    // The low four bits are masked off because Windows-style system commands use them internally:
    // 0x13 becomes 0x10, which is 16, the about command.
    if ((command & 0xFFF0u) == kAboutCommand) {
        CAboutDlg about(this);
        about.runModal();
    }
}

void CTabuloDlg::ShowUpgradeControls(bool hide) {
    for (int id : kUpgradeControls) showControl(id, !hide);
}

// Reads the current row, so one must exist. ShowRecord picks template and title from the two
// members set here; after a move to another row they have to be refreshed before it runs.
void CTabuloDlg::UpdateReportKind() {
    m_nFiles = filesOfRow(m_recData.m_PgmMode);
    m_nFamily = m_recData.m_Application;
    ShowUpgradeControls(m_nFiles == 1);
}

// Positions count from 0, shown numbers from 1: the first row is record 1, matching the slider's
// lowest value.
void CTabuloDlg::UpdateRecordNumber() { m_nRecordNumber = static_cast<int>(m_recData.position()) + 1; }

void CTabuloDlg::showWindowTitle(int32_t titleId) {
    // An ID of 0 means the kind has no title of its own; the template's caption is then put back,
    // so that no title of an earlier record stays.
    if (titleId != 0) {
        setWindowTitle(resourceText(titleId));
    } else if (const resources::DialogTemplate* t = resources::findDialog(kTemplate)) {
        setWindowTitle(QString::fromStdString(t->caption));
    }
}

void CTabuloDlg::ShowRecord() {
    m_strFileID = m_recData.m_AuditID;
    m_strClient = m_recData.m_ClientN;
    m_strCity = m_recData.m_LocName;
    m_strProv = m_recData.m_RegionName;
    m_strAddress = m_recData.m_Addr1;
    m_strNotes = m_recData.m_RepComments;
    if (auto* slider = controlAs<QSlider>(kSlider)) slider->setValue(m_nRecordNumber);
    const ReportKind kind = reportKind(m_nFiles, m_nFamily);
    m_strReportType = kind.typeName;
    m_strTemplate = kind.templateFor(m_nLang);
    showWindowTitle(m_bStartedByLumiva ? kind.titleStartedByLumiva : kind.titleStartedByUser);
    // A one-file report has no upgrade rows, so the upgrade members keep their old values. With
    // two files the selection goes back to the first title, and a report without titles has its
    // upgrade fields cleared.
    if (m_nFiles != 2) return;
    m_nUpgSel = 0;
    if (listUpgradeTitles()) showUpgradeRow();
    else clearUpgradeRow();
}

// Adds a row for the current report when the relative change exceeds the threshold in either
// direction. With base 200, upgrade 150 and threshold 0.01, d is 50 and r is 0.25, so a row with
// saving 50 is added; upgrade 250 gives r of -0.25 and a saving of -50. A change equal to the
// threshold adds nothing and answers false.
bool CTabuloDlg::AddUpgradeRecord(double base, double upgrade, double threshold, const std::string& title,
                                  const std::string& description, float cost, int upgNum) {
    const double d = base - upgrade;
    const double r = d / base;
    // Keep the negated form: with base and upgrade both 0, r is not a number, both comparisons
    // fail and no row is added. Written as r <= threshold && -r <= threshold, the test would let
    // that case through.
    if (!(r > threshold || -r > threshold)) return false;
    m_recUpgs.addNew();
    m_recUpgs.m_AuditID = m_recData.m_AuditID.value();
    m_recUpgs.m_UpgTitle = title;
    m_recUpgs.m_UpgDesc = description;
    m_recUpgs.m_UpgCost = static_cast<double>(cost);
    // A recommendation stores no saving, though its two values must still differ by more than the
    // threshold to get here.
    m_recUpgs.m_UpgEnSave = upgNum == kRecommendation ? 0.0 : d;
    m_recUpgs.m_UpgNum = upgNum;
    m_recUpgs.update();
    return true;
}

}  // namespace ovt::tabulo

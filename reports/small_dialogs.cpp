/*
 * Runs the results-file selection and the report-or-label choice, with doDataExchange moving
 * values between controls and members. In CKstDiag the radio clicks show or hide the upgrade
 * case's controls, the selection clicks fill a path through the replaceable chooser, and OK closes
 * the dialog once each needed path opens for reading. Handlers that use the members first save the
 * controls into them.
 */
#include "reports/small_dialogs.h"

#include <QFileDialog>

#include <fstream>

#include "platform/ui/data_exchange.h"
#include "reports/messages.h"

namespace ovt::tabulo {
namespace {

constexpr int kBaseCase = 1043, kUpgradeCase = 1044, kUpgradeCaseLabel = 1045;
constexpr int kSelectBaseCase = 1047, kSelectUpgradeCase = 1048;
constexpr int kBasic = 1041, kUpgrade = 1042, kRating = 1049, kRatingUpgrade = 1050;

constexpr int kMissingBaseName = 105, kBadBaseFile = 106, kMissingUpgradeName = 107, kBadUpgradeFile = 108;

// Results tables carry ".Txt" or ".txt": the filter takes any letter case.
std::optional<std::string> chooseResultsFile(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix("txt");
    dialog.setNameFilter("*.[tT][xX][tT]");
    dialog.setOption(QFileDialog::ReadOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

bool opensForReading(const std::string& path) { return std::ifstream(std::filesystem::path(path)).is_open(); }

}  // namespace

CKstDiag::CKstDiag(QWidget* parent) : ui::Dialog(151, ui::kNoLanguageSlot, parent), chooseFile_(chooseResultsFile) {
    on(ui::ControlEvent::Click, kSelectBaseCase, [this] { select(m_strBaseCase); });
    on(ui::ControlEvent::Click, kSelectUpgradeCase, [this] { select(m_strUpgradeCase); });
    on(ui::ControlEvent::Click, kBasic, [this] { ShowUpgradeCase(true); });
    on(ui::ControlEvent::Click, kUpgrade, [this] { ShowUpgradeCase(false); });
    on(ui::ControlEvent::Click, kRating, [this] { ShowUpgradeCase(true); });
    on(ui::ControlEvent::Click, kRatingUpgrade, [this] { ShowUpgradeCase(false); });
}

void CKstDiag::doDataExchange(ui::DataExchange& dx) {
    ui::exchangeText(dx, kBaseCase, m_strBaseCase);
    ui::exchangeText(dx, kUpgradeCase, m_strUpgradeCase);
    ui::exchangeRadio(dx, kBasic, m_nReportType);
}

void CKstDiag::ShowUpgradeCase(bool hide) {
    for (int id : {kUpgradeCase, kSelectUpgradeCase, kUpgradeCaseLabel}) showControl(id, !hide);
}

// Saves the controls first, since the reload at the end would otherwise overwrite a path typed
// into the other field or a changed report type. A cancelled chooser empties this path.
void CKstDiag::select(std::string& path) {
    updateData(true);
    const std::optional<std::string> chosen = chooseFile_(this);
    path = chosen.value_or(std::string());
    updateData(false);
}

// Checks both paths before deciding, so one click can report a bad base case and a bad upgrade
// case. The upgrade path counts for types 1 and 3; for 0 and 2 its hidden field may hold anything.
// A failure keeps the dialog open.
void CKstDiag::onOK() {
    updateData(true);
    bool failed = false;
    if (m_strBaseCase.empty()) {
        messageBox(kMissingBaseName);
        failed = true;
    } else if (!opensForReading(m_strBaseCase)) {
        messageBox(kBadBaseFile);
        failed = true;
    }
    if (hasUpgradeCase(m_nReportType)) {
        if (m_strUpgradeCase.empty()) {
            messageBox(kMissingUpgradeName);
            failed = true;
        } else if (!opensForReading(m_strUpgradeCase)) {
            messageBox(kBadUpgradeFile);
            failed = true;
        }
    }
    if (!failed) ui::Dialog::onOK();
}

void CVKPrntDiag::doDataExchange(ui::DataExchange& dx) { ui::exchangeRadio(dx, 1054, m_nChoice); }

bool CVKPrntDiag::onInitDialog() {
    showControl(1055, false);
    return true;
}

}  // namespace ovt::tabulo

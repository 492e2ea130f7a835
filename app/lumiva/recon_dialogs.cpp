/*
 * Implements the two reconciliation dialogs, one for the input and one for the result. The setup
 * dialog copies the weather path and number of years from the house's fields into members, lets
 * selectFile replace the path, and writes both back in onOK, so leaving it another way changes
 * nothing stored. The result dialog reads the record handed over through SetReconData, which must
 * be called before the dialog opens, and ends with the number of the button pressed.
 */
#include "app/lumiva/recon_dialogs.h"

#include <QComboBox>

#include <cmath>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/lumiva_app.h"
#include "app/shell/core_message_box.h"
#include "app/shell/field_text.h"
#include "core/include/ovtcore.h"
#include "platform/message_box.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

constexpr int kFullPath = 1649, kFileName = 1648, kSelectButton = 1113, kYears = 1645;
constexpr int kMostYears = 4;
constexpr int32_t kNotWeatherFile = 10219, kNoWeatherFile = 10262;
constexpr int kFirstMonth = 1650, kFirstYear = 1651, kLastMonth = 1652, kLastYear = 1653, kMonths = 1654;
constexpr int kMeteredRate = 1655, kCalculatedRate = 1656, kAverageDifference = 1657, kRmsDifference = 1658;
constexpr int kRmsPercent = 1662;
constexpr int kUnitLabels[] = {1659, 1660, 1661};
// Control numbers count within one dialog: 1113 is also the setup dialog's select button.
constexpr int kResultButtons[] = {1113, 1688, 1114};
constexpr int kRateKind = 13, kPercentKind = 11;  // FormatFieldValue kinds: 3 and 1 decimals

QString formatted(float value, int kind) {
    return QString::fromStdString(shell::FormatFieldValue(value, kind)).trimmed();
}

}  // namespace

// Both separators count on every platform: "C:\data\a.wth" gives "a.wth", and a path ending in a
// separator gives an empty name.
std::string fileNameOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : path.substr(separator + 1);
}

CReconSetupDlg::CReconSetupDlg() : Dialog(kReconSetupTemplate, shell::dialogSlot("CReconSetupDlg")) {}

bool CReconSetupDlg::onInitDialog() {
    if (auto* years = controlAs<QComboBox>(kYears))
        for (int n = 1; n <= kMostYears; ++n) years->addItem(QString::number(n));
    const PathField& stored = MCP002.RECFIL(1);
    // A blank first character means that no weather file is stored; the dialog then starts with
    // empty texts and one year.
    if (stored.c[0] == ' ') {
        fullPath_.clear();
        fileName_.clear();
        years_ = 0;
    } else {
        fullPath_ = fieldText(stored.view());
        fileName_ = fileNameOf(fullPath_);
        const int years = RAWDAT.reconciliationYears();
        // The member is a list index, one less than the count: 3 stored years give index 2. A
        // count outside 1 to 4, such as 7, falls back to index 0.
        years_ = years >= 1 && years <= kMostYears ? years - 1 : 0;
    }
    updateData(false);
    on(ui::ControlEvent::Click, kSelectButton, [this] { selectFile(); });
    return true;
}

void CReconSetupDlg::doDataExchange(ui::DataExchange& dx) {
    ui::exchangeText(dx, kFullPath, fullPath_);
    ui::exchangeText(dx, kFileName, fileName_);
    ui::exchangeComboIndex(dx, kYears, years_);
}

// A file that is no weather file, or whose path the house cannot keep
// (storePath's message), leaves the earlier choice.
void CReconSetupDlg::selectFile() {
    // Reads the controls first, so a number of years picked but not yet stored survives the
    // updateData(false) at the end.
    updateData(true);
    const std::optional<std::filesystem::path> chosen = COVTWINApp::instance().askWeatherFile();
    if (!chosen || chosen->empty()) return;
    const std::string path = chosen->string();
    if (QString::fromStdString(path).right(4).toUpper() != QStringLiteral(".WTH")) {
        shell::showCoreMessage(kNotWeatherFile);
        return;
    }
    // Tries the path on a throwaway field, so the house's own field stays untouched until OK.
    PathField probe{};
    if (!storePath(probe, *chosen)) return;
    fullPath_ = path;
    fileName_ = fileNameOf(path);
    updateData(false);
}

void CReconSetupDlg::onOK() {
    if (!updateData(true)) return;
    if (fullPath_.empty()) {
        shell::showCoreMessage(kNoWeatherFile);
        return;
    }
    // The path goes first: if it cannot be stored, the dialog stays open and the number of years
    // is left as it was.
    if (!storePath(MCP002.RECFIL(1), fullPath_)) return;
    RAWDAT.reconciliationYears() = int16_t(years_ + 1);
    endDialog(ui::kIdOk);
}

CUtilCmpDlg::CUtilCmpDlg() : Dialog(kUtilCmpTemplate, shell::dialogSlot("CUtilCmpDlg")) {
    for (const int button : kResultButtons) on(ui::ControlEvent::Click, button, [this, button] { endDialog(button); });
}

// Keeps the address and copies nothing, so the record must still exist when onInitDialog reads it.
bool CUtilCmpDlg::SetReconData(const ReconData* data) {
    data_ = data;
    return data != nullptr;
}

bool CUtilCmpDlg::onInitDialog() {
    // The two conditions are tested separately, so both messages can appear. Either one disables
    // the buttons, but the figures are still filled in if there is a record.
    const bool noData = DEVICE.NOHSE != 0, noName = DEVICE.HSEOPN == 0;
    if (noData) ui::showFrameworkMessage(QStringLiteral("NoData"), platform::kButtonsOk);
    if (noName) ui::showFrameworkMessage(QStringLiteral("NoName"), platform::kButtonsOk);
    if (noData || noName)
        for (const int button : kResultButtons) enableControl(button, false);
    if (data_ == nullptr) return true;
    const RecdatRecord& r = data_->record;
    setControlText(kFirstMonth, QString::fromStdString(fieldText(r.BEGMON.view())));
    setControlText(kFirstYear, QString::number(r.BEGYR.get()));
    setControlText(kLastMonth, QString::fromStdString(fieldText(r.ENDMON.view())));
    setControlText(kLastYear, QString::number(r.ENDYR.get()));
    setControlText(kMonths, QString::number(r.NMONTH.get()));
    setControlText(kMeteredRate, formatted(r.MTRRAT, kRateKind));
    setControlText(kCalculatedRate, formatted(r.CALRAT, kRateKind));
    // Nothing metered (a register that never moved) has no percentage: the
    // core's 0 would read as a perfect match.
    const bool metered = std::abs(r.MTRRAT.get()) > kLeastMeteredRate;
    setControlText(kAverageDifference, metered ? formatted(r.AVGPCT, kPercentKind) : QString());
    setControlText(kRmsDifference, formatted(r.RMSABS, kRateKind));
    setControlText(kRmsPercent, metered ? formatted(r.RMSPCT, kPercentKind) : QString());
    const QString units = QString::fromStdString(fieldText(r.RATLAB.view()));
    for (const int label : kUnitLabels) setControlText(label, units);
    return true;
}

}  // namespace ovt::lumiva

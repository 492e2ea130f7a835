/*
 * Two modal dialogs collect what the user types: one a new upgrade or recommendation row, the
 * other a text to search for. Each binds its controls to public members in doDataExchange. On OK,
 * updateData(true) brings the controls into those members; a failed exchange or an empty title or
 * search text leaves the dialog open, otherwise it ends with kIdOk. OnAdd and OnFind read the
 * members only after that result, so they can count on a non-empty title or search text.
 */
#include "reports/record_dialogs.h"

#include "platform/ui/data_exchange.h"
#include "reports/messages.h"

namespace ovt::tabulo {
namespace {

constexpr int kUpgradesTemplate = 132, kFindTemplate = 150;
constexpr int kTitle = 1008, kDescription = 1013, kEnergySavings = 1014, kCost = 1035;
constexpr int kUpgrade = 1052, kRecommendation = 1051, kCostLabel = 1012, kSavingsLabel = 1050;
constexpr int kSearch = 1040;
constexpr int kInvalidTitle = 129, kInvalidTitleCaption = 130, kInvalidSearch = 127, kInvalidSearchCaption = 128;

}  // namespace

void showCostSavings(ui::Dialog& dialog, const CostSavingsFields& fields, bool recommendation,
                     const std::string& reportType) {
    // The comparison is exact. "DP Upgrade" is the name reportKind gives for two files and family
    // 3; with "Upgrade" or "Verdamark Upgrade" an upgrade row shows its cost but no savings.
    const bool savings = !recommendation && reportType == "DP Upgrade";
    dialog.showControl(fields.cost, !recommendation);
    dialog.showControl(fields.costLabel, !recommendation);
    dialog.showControl(fields.savings, savings);
    dialog.showControl(fields.savingsLabel, savings);
}

CUpgrades::CUpgrades(std::string reportType, int language, QWidget* parent)
    : ui::Dialog(kUpgradesTemplate, ui::kNoLanguageSlot, parent), m_nLang(language),
      m_strReportType(std::move(reportType)) {
    on(ui::ControlEvent::Click, kUpgrade, [this] { ShowCostSavings(false); });
    on(ui::ControlEvent::Click, kRecommendation, [this] { ShowCostSavings(true); });
}

void CUpgrades::doDataExchange(ui::DataExchange& dx) {
    ui::exchangeText(dx, kCost, m_lCost);
    ui::exchangeText(dx, kDescription, m_strDescription);
    ui::exchangeText(dx, kTitle, m_strTitle);
    ui::exchangeText(dx, kEnergySavings, m_lEnergySavings);
    ui::exchangeRadio(dx, kUpgrade, m_nKind);
}

bool CUpgrades::onInitDialog() {
    // Starts with the upgrade layout to agree with m_nKind, which starts at 0.
    ShowCostSavings(false);
    return true;
}

void CUpgrades::ShowCostSavings(bool recommendation) {
    showCostSavings(*this, {kCost, kCostLabel, kEnergySavings, kSavingsLabel}, recommendation, m_strReportType);
}

void CUpgrades::onOK() {
    if (!updateData(true)) return;
    if (m_strTitle.empty()) {
        plainMessageBox(kInvalidTitle, kInvalidTitleCaption);
        return;
    }
    endDialog(ui::kIdOk);
}

CTabuloFind::CTabuloFind(int language, QWidget* parent)
    : ui::Dialog(kFindTemplate, ui::kNoLanguageSlot, parent), m_nLang(language) {}

void CTabuloFind::doDataExchange(ui::DataExchange& dx) { ui::exchangeText(dx, kSearch, m_strSearch); }

void CTabuloFind::onOK() {
    if (!updateData(true)) return;
    if (m_strSearch.empty()) {
        plainMessageBox(kInvalidSearch, kInvalidSearchCaption);
        return;
    }
    endDialog(ui::kIdOk);
}

}  // namespace ovt::tabulo

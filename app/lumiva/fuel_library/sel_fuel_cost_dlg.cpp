#include "app/lumiva/fuel_library/sel_fuel_cost_dlg.h"

#include <QComboBox>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/lumiva_app.h"
#include "app/shell/core_lists.h"
#include "app/shell/dialog_data.h"
#include "app/shell/language_switch.h"
#include "core/include/ovtcore.h"
#include "platform/cp1252.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kFirstRateList = 20;  // QEMFUN 20 + k: the list of fuel k's rates
constexpr int32_t kDropRateLists = 25;
constexpr std::size_t kFirstPick = 103;  // QemOpt(103 + k): the house's rate of fuel k

I4& pickOf(int k) { return QEM001.QemOpt(kFirstPick + std::size_t(k)); }

}  // namespace

CSelFuelCostDlg::CSelFuelCostDlg(QWidget* parent)
    : Dialog(kSelectFuelCostRateDialog, shell::dialogSlot("CSelFuelCostDlg"), parent) {}

bool CSelFuelCostDlg::onInitDialog() {
    if (DEVICE.IODFLT(16) <= 0) {
        std::string text;
        shell::LoadCoreMessage(kNoFuelCostData, text);
        ui::showFrameworkMessage(QString::fromStdString(text), platform::kButtonsOk | ui::kIconExclamation);
        m_nRate.fill(-1);
        return false;
    }
    m_strLibrary = spelledPath(FILNAM.FCPTH.view());
    for (int k = 0; k < fuelcost::kFuels; ++k) {
        int32_t list = 0;
        coreSeam().quickEntry(kFirstRateList + k, list);
        if (list > 0) shell::FillComboFromCoreList(list, controlAs<QComboBox>(kRateListControl + k));
    }
    // Each list shows the rate the house holds, so that OK without a change
    // keeps the house's pricing. A fuel without a pick shows the library's
    // default rate when it has one, else no rate.
    const std::vector<std::string>& defaults = COVTWINApp::instance().values().FuelRateNames;
    for (int k = 0; k < fuelcost::kFuels; ++k) {
        m_nRate[std::size_t(k)] = pickOf(k) > 0 ? pickOf(k) - 1 : -1;
        const std::string id = std::size_t(k) < defaults.size() ? platform::cp1252ToUtf8(defaults[std::size_t(k)]) : "";
        if (pickOf(k) > 0 || id.empty()) continue;
        if (const auto* list = controlAs<QComboBox>(kRateListControl + k))
            m_nRate[std::size_t(k)] = list->findText(QString::fromStdString(id), Qt::MatchStartsWith);
    }
    updateData(false);
    return true;
}

void CSelFuelCostDlg::doDataExchange(ui::DataExchange& dx) {
    ui::exchangeText(dx, kLibraryNameControl, m_strLibrary);
    for (int k = 0; k < fuelcost::kFuels; ++k) ui::exchangeComboIndex(dx, kRateListControl + k, m_nRate[std::size_t(k)]);
}

void CSelFuelCostDlg::onOK() {
    int32_t status = 0;
    coreSeam().quickEntry(kDropRateLists, status);
    if (!updateData(true)) return;
    for (int k = 0; k < fuelcost::kFuels; ++k) pickOf(k) = m_nRate[std::size_t(k)] + 1;
    endDialog(ui::kIdOk);
}

void CSelFuelCostDlg::onCancel() {
    int32_t status = 0;
    coreSeam().quickEntry(kDropRateLists, status);
    endDialog(ui::kIdCancel);
}

}  // namespace ovt::lumiva

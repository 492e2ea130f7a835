/*
 * Lets the user choose one rate block per fuel from the loaded fuel-cost library. Opening the
 * dialog fills a combo box per fuel from core lists and selects either the house's picks in use or
 * its region's rates. The choices stay in m_nRate until OK writes them to the core's options.
 * Picks count from 1 with 0 for none, while combo indexes count from 0 with -1 for none.
 */
#include "app/lumiva/fuel_library/sel_fuel_cost_dlg.h"

#include <QComboBox>

#include <algorithm>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/fuel_library/new_house_rates.h"
#include "app/lumiva/lumiva_app.h"
#include "app/shell/core_lists.h"
#include "app/shell/core_message_box.h"
#include "app/shell/dialog_data.h"
#include "app/shell/language_switch.h"
#include "core/include/ovtcore.h"
#include "core/include/rate_picks_in_use.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kFirstRateList = 20;  // QEMFUN 20 + k: the list of fuel k's rates
constexpr int32_t kDropRateLists = 25;

// Returns a reference, so assigning to the result changes the core's option itself.
I4& pickOf(int k) { return QEM001.QemOpt(kFirstRatePick + std::size_t(k)); }

// The region's blocks of the loaded library, and the library's default
// rate of each fuel the region has none of.
fuelcost::RatePicks regionStart() {
    fuelcost::RatePicks start = RegionRatePicksOfHouse();
    const std::vector<std::string>& names = COVTWINApp::instance().values().FuelRateNames;
    std::array<std::string, fuelcost::kFuels> defaults;
    // The smaller size bounds the copy, so a names list shorter or longer than the number of fuels
    // overruns neither side.
    std::copy_n(names.begin(), std::min(names.size(), defaults.size()), defaults.begin());
    const fuelcost::RatePicks defaultPicks = fuelcost::picksOfIds(defaults);
    // Only zeros are filled: region picks 3, 0 with defaults 1, 2 give 3, 2.
    for (std::size_t k = 0; k < start.size(); ++k)
        if (start[k] == 0) start[k] = defaultPicks[k];
    return start;
}

}  // namespace

CSelFuelCostDlg::CSelFuelCostDlg(QWidget* parent, RateStart start)
    : Dialog(kSelectFuelCostRateDialog, shell::dialogSlot("CSelFuelCostDlg"), parent), start_(start) {}

bool CSelFuelCostDlg::onInitDialog() {
    if (DEVICE.IODFLT(16) <= 0) {
        shell::showCoreMessage(kNoFuelCostData, {}, platform::kButtonsOk | ui::kIconExclamation);
        m_nRate.fill(-1);
        return false;
    }
    m_strLibrary = spelledPath(FILNAM.FCPTH.view());
    for (int k = 0; k < fuelcost::kFuels; ++k) {
        int32_t list = 0;
        // A list number still 0 after the call leaves that fuel's combo box unfilled.
        coreSeam().quickEntry(kFirstRateList + k, list);
        if (list > 0) shell::FillComboFromCoreList(list, controlAs<QComboBox>(kRateListControl + k));
    }
    // A fuel without a pick shows the block the calculation prices it at:
    // its first block once another fuel has a pick, else none.
    const fuelcost::RatePicks shown =
        ratePicksInUse(start_ == RateStart::RegionRates ? regionStart() : houseRatePicks());
    // Pick 3 selects index 2; pick 0 becomes -1, no selection.
    for (std::size_t k = 0; k < shown.size(); ++k) m_nRate[k] = shown[k] - 1;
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
    // A failed transfer keeps the dialog open and the core's picks unchanged.
    if (!updateData(true)) return;
    for (int k = 0; k < fuelcost::kFuels; ++k) pickOf(k) = m_nRate[std::size_t(k)] + 1;
    endDialog(ui::kIdOk);
}

// No pick is written here, so the house keeps those it had.
void CSelFuelCostDlg::onCancel() {
    int32_t status = 0;
    coreSeam().quickEntry(kDropRateLists, status);
    endDialog(ui::kIdCancel);
}

}  // namespace ovt::lumiva

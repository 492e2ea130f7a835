// CSelFuelCostDlg: the house's rate per fuel from the library in use
// (QemOpt(103) electricity to QemOpt(107) wood: the position of the rate
// among the fuel's rates, from 1, 0 for none). The lists are the core's,
// made for the dialog and dropped again on OK and on Cancel. Each list shows
// the block that prices the fuel (ratePicksInUse), so that OK stores what
// the calculation would price with.
#pragma once

#include <array>
#include <string>

#include "app/fuel_cost_library/fuel_cost_data.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kSelectFuelCostRateDialog = 320;
inline constexpr int32_t kNoFuelCostData = 10197;
inline constexpr int kRateListControl = 1556;  // fuel k's list at 1556 + k
inline constexpr int kLibraryNameControl = 1669;

// Where the lists start: on the blocks that price the house now, so that OK
// without a change moves no figure; or, just after the house's library
// changed (its picks cleared), on the blocks of its region the new library
// holds, as a new house gets them, else on the library's default rate, so
// that OK prices the house.
enum class RateStart { InUse, RegionRates };

class CSelFuelCostDlg : public ui::Dialog {
public:
    explicit CSelFuelCostDlg(QWidget* parent = nullptr, RateStart start = RateStart::InUse);

    std::array<int, fuelcost::kFuels> m_nRate{};  // list index per fuel
    std::string m_strLibrary;                     // UTF-8

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;
    void onCancel() override;

private:
    RateStart start_;
};

}  // namespace ovt::lumiva

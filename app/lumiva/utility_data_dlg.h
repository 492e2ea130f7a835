// "House Utility Data": the fuel, name, units and type of the house's five
// meters (METER01, METER02), each with its Edit... button that stores the
// dialog's values and opens the meter's readings.
#pragma once

#include <array>
#include <string>

#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kUtilityDataTemplate = 323;
inline constexpr int kMeters = 5;

// The controls of one meter's line.
struct MeterLineControls {
    int fuel, name, units, type, edit;
};
extern const std::array<MeterLineControls, kMeters> kMeterLines;

class CUtilDataDlg : public ui::Dialog {
public:
    CUtilDataDlg();

    // Edit... of meter m (0..4): the values stored, the meter's readings shown.
    void editMeter(int meter);

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;

private:
    // The dialog's values into METER01 and METER02.
    void store();

    std::array<int, kMeters> fuel_{}, units_{}, type_{};  // selection indexes, -1 none
    std::array<std::string, kMeters> names_;
};

}  // namespace ovt::lumiva

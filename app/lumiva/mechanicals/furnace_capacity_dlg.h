// "Furnace Capacity": the Mechanicals page's capacity group as a dialog of
// its own (how the capacity is defined, the value and its unit), with the
// page's rules. OK writes QemOpt(49) and the pair QemRel(69), QemRel(70).
#pragma once

#include "app/lumiva/mechanicals/heating_capacity.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kFurnaceCapacityTemplate = 402;

class CFurnaceCapacityDlg : public ui::Dialog {
public:
    explicit CFurnaceCapacityDlg(QWidget* parent = nullptr);

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;

private:
    void onDefinedBy();
    void onUnit();
    void onCapacityLeft();

    float capacity_ = 0;
    int definedBy_ = -1, unit_ = -1;
    CapacityPair pair_;
    bool quiet_ = false;
};

}  // namespace ovt::lumiva

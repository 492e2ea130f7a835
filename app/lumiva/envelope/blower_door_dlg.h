// The blower door dialog: the house's air-tightness test (or its estimate),
// the flue of a fireplace or wood stove, and the exhaust devices
// depressurization test, in the quick-entry model. In the upgrade of a
// tested house the leakage area follows from the air change rate. OK
// writes the model; Cancel writes nothing.
#pragma once

#include <string>

#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kBlowerDoorTemplate = 207;

class CBlowerDoorDlg : public ui::Dialog {
public:
    explicit CBlowerDoorDlg(QWidget* parent = nullptr)
        : Dialog(kBlowerDoorTemplate, shell::dialogSlot("CBlowerDoorDlg"), parent) {}

    int testKind = -1;     // list 1047; QemOpt(65) - 1
    float volume = 0;      // QemRel(4)
    float airChanges = 0;  // QemRel(5), at 50 Pa
    int pressure = -1;     // 0 at 10 Pa, 1 at 4 Pa; QemOpt(28) - 1
    float leakageArea = 0; // QemRel(6)
    int fireplace = 0;     // QemOpt(56) 1
    float flueDiameter = 0;  // QemRel(80)
    std::string flueUnit;
    int damperClosed = 0;  // QemOpt(138) 1
    int testStatus = -1;   // list 47; QemOpt(154) - 1
    float depressurization = 0;  // QemRel(244), Pa

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;

private:
    void onStatusChange();
    void followAirChangeRate();
    void onLeakageEntry();
    void loadFromModel();
    void storeToModel() const;

    bool initialised_ = false;
    bool areaFollowsRate_ = false;  // the area is the one the air change rate gives
};

}  // namespace ovt::lumiva

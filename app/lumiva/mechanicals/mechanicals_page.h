// "Mechanicals": the house builder's page of the quick-entry model's
// mechanical systems: the base load, the set points, space heating with its
// capacity, ventilation (with the Targets and Details dialogs), hot water and
// cooling. It reads QEM001 whenever it becomes active, writes the base load
// straight into the model as it changes, and writes everything back when it
// is left. In the energy upgrade sheet the base load is the base case's,
// shown and not edited.
#pragma once

#include <array>
#include <string>

#include "app/lumiva/mechanicals/heating_capacity.h"
#include "app/lumiva/model_page.h"
#include "platform/ui/property_sheet.h"

namespace ovt::lumiva {

inline constexpr int32_t kMechanicalsTemplate = 205;

// Controls of the page (the capacity group's are shared with the Furnace
// Capacity dialog).
namespace mech {
inline constexpr int kBaseLoadMode = 1060, kBaseLoad = 1006, kBaseLoadUnit = 1061, kOccupants = 1270,
                     kApplianceFuel = 1777, kGasStove = 1714, kGasDryer = 1715, kBaseLoadsNote = 1895;
inline constexpr int kMainHeating = 1264, kMainCooling = 1265, kBasementHeating = 1246, kBasementHeatingLabel = 1277,
                     kMainHeatingUnit = 1488, kMainCoolingUnit = 1489, kBasementUnit = 1278, kBasementCooled = 1272,
                     kBasementHeated = 1271, kSeparateThermostat = 1273, kThermostatLabel = 1542;
inline constexpr int kHeatingFuel = 1045, kEfficiencyKind = 1721, kEfficiency = 1274, kHeatingType = 1046,
                     kBrandModel = 1893, kEnergyStar = 1894, kCapacityDefinedBy = 1742, kCapacity = 1740,
                     kCapacityUnit = 1743, kCoVented = 1868;
inline constexpr int kTargetButton = 1113, kTargetValue = 1528, kTargetUnit = 1529, kTargetKind = 1530,
                     kVentilationType = 1049, kRecoveryEfficiency = 1281, kDetailsButton = 1114, kSupply = 1279,
                     kExhaust = 1280, kFlowUnit = 1473;
inline constexpr int kHotWaterFuel = 1047, kEnergyFactor = 1275, kHotWaterType = 1048;
inline constexpr int kCoolingType = 1276, kCoolingKind = 1722, kCoolingEfficiency = 1531;
}  // namespace mech

// The type list and default type index of a shown heating fuel (list 51
// index) and of a shown hot-water fuel (list 578 index).
struct TypeList {
    int list;
    int defaultIndex;
};
TypeList heatingTypeList(int fuel);
TypeList hotWaterTypeList(int fuel);

class CQEMPG4 : public ui::PropertyPage, public ModelPage {
public:
    CQEMPG4();

    bool onSetActive() override;
    bool onKillActive() override;

    void LoadFromModel();
    void StoreToModel() override;
    // The controls checked and read; false (the message shown) when a value fails.
    bool CommitPage();

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;

private:
    void show();  // members into the controls, without firing the reactions
    void fill(int id, int list);
    void fillHeatingTypes(int fuel);
    void fillHotWaterTypes(int fuel);
    void onHeatingFuel();
    void onHeatingType();
    void onHotWaterFuel();
    void onHotWaterType();
    void showCombinationCoil();
    void onVentilationType();
    void onCoolingType();
    void onApplianceChange();
    void onBaseLoadMode();
    void onBaseLoadTyped();
    void onBasementHeated();
    void onCapacityDefinedBy();
    void onCapacityUnit();
    void onCapacityLeft();
    void onTarget();
    void onDetails();
    void enableVentilation(int type);
    float defaultBaseLoad() const;
    void showTarget();

    bool quiet_ = false;
    int applianceFuel_ = 0;
    int heatingFuelCode_ = -1, hotWaterFuelCode_ = -1;
    int heatingType_ = -1, hotWaterType_ = -1, ventilationType_ = -1, efficiencyKind_ = -1, coolingKind_ = -1;
    std::string baseLoadUnit_;
    float baseLoad_ = 0;
    int baseLoadMode_ = -1;
    float mainHeating_ = 0, basementHeating_ = 0, mainCooling_ = 25.0f;
    int occupants_ = -1;
    int basementCooled_ = 0, basementHeated_ = 0, separateThermostat_ = 0, gasStove_ = 0, gasDryer_ = 0;
    float energyFactor_ = 0, efficiency_ = 0;
    int coolingType_ = -1;
    std::string flowUnit_;
    float supply_ = 0, exhaust_ = 0;
    std::string mainHeatingUnit_ = " °C", mainCoolingUnit_ = " °C", basementUnit_ = " °C";
    float coolingEfficiency_ = 0, recoveryEfficiency_ = 0;
    std::string targetKind_, targetUnit_, targetValue_;
    float capacity_ = 0;
    int capacityDefinedBy_ = -1, capacityUnit_ = -1;
    int hotWaterFuel_ = -1, heatingFuel_ = -1;
    int coVented_ = 0;
    std::string brandModel_ = " ";
    int energyStar_ = 0;
    CapacityPair pair_;
    int lastHeatingFuel_ = -1, lastHotWaterFuel_ = -1, lastHeatingType_ = -1, lastVentilationType_ = -1,
        lastCoolingType_ = -1;
};

}  // namespace ovt::lumiva

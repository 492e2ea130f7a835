// Space heating over the month's outdoor-temperature bins: the fit of the
// month's heating requirement to the bins (SpaceHT) and the equipment models
// that serve the bins — a furnace alone, a heat pump with no, electric or
// fuel-fired backup, a gas-assisted outdoor unit, or the bi-energy element
// with a fuel-fired furnace below its switch-over temperature. Loads W,
// temperatures °C, energies kWh (W x hours x 0.001).
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt {

inline constexpr float kHeatPumpDegradation = 0.17f;

// What a heating-equipment model fixes in month 1 and keeps for months
// 2..12 of a run.
struct HeatingEquipmentConstants {
    float FCAP = 0.0f;      // furnace output, W
    float FIN = 0.0f;       // furnace input, W (a gas-assisted unit: its electric share)
    float FANE = 0.0f;      // fan power counted as energy, W
    float FANH = 0.0f;      // fan power counted as heat, W
    float A1 = 1.0f;        // part-load coefficients of the furnace
    float A2 = 0.0f;
    float standby = 0.0f;   // heat-pump standby power, W
    int kind = 1;           // heat-pump kind
    float Cd = kHeatPumpDegradation;
};

// One run of the heating equipment: the constants of each model.
struct HeatingEquipmentRun {
    HeatingEquipmentConstants heatPump;
    HeatingEquipmentConstants biEnergy;
};

// HTEQUIP, HPBINS and BIENRG on the caller's run.
void heatingEquipmentMonth(HeatingEquipmentRun& run, int32_t m, int32_t hpflag, float hours, float ua);
void heatPumpMonth(HeatingEquipmentRun& run, int32_t m, int32_t hpflag, float hours, float ua);
void biEnergyMonth(HeatingEquipmentRun& run, int32_t m, float hours, float ua);

}  // namespace ovt

// SpaceHT: fits the bins' loads QHBIN of month m to AUXHT(m), given the loss
// ua per degree outdoors; nbins is the last bin that still carries hours and
// qsum the fitted load weighted by the bins' hour fractions.
OVT_API void SpaceHT(const int32_t& m, const float& ua, int32_t& nbins, float& qsum);
// HTEQUIP: the month's heating equipment: the bi-energy model when
// GenDes(163) >= 1, else the furnace and heat-pump model. Every run starts
// with month 1, which sets the model's run constants; the three entries
// share one run between a host's calls.
OVT_API void HTEQUIP(int32_t& m, int32_t& hpflag, float& hours, float& ua);
OVT_API void HPBINS(int32_t& m, int32_t& hpflag, float& hours, float& ua);
OVT_API void BIENRG(int32_t& m, int32_t& hpflag, float& hours, float& ua);

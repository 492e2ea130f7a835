// Space heating over the month's outdoor-temperature bins: the fit of the
// month's heating requirement to the bins (SpaceHT) and the equipment models
// that serve the bins — a furnace alone, a heat pump with no, electric or
// fuel-fired backup, a gas-assisted outdoor unit, or the bi-energy element
// with a fuel-fired furnace below its switch-over temperature. Loads W,
// temperatures °C, energies kWh (W x hours x 0.001).
#pragma once

#include <cstdint>

#include "core/export.h"

// SpaceHT: fits the bins' loads QHBIN of month m to AUXHT(m), given the loss
// ua per degree outdoors; nbins is the last bin that still carries hours and
// qsum the fitted load weighted by the bins' hour fractions.
OVT_API void SpaceHT(const int32_t& m, const float& ua, int32_t& nbins, float& qsum);
// HTEQUIP: the month's heating equipment: the bi-energy model when
// GenDes(163) >= 1, else the furnace and heat-pump model. Every run starts
// with month 1, which sets the model's run constants.
OVT_API void HTEQUIP(int32_t& m, int32_t& hpflag, float& hours, float& ua);
OVT_API void HPBINS(int32_t& m, int32_t& hpflag, float& hours, float& ua);
OVT_API void BIENRG(int32_t& m, int32_t& hpflag, float& hours, float& ua);

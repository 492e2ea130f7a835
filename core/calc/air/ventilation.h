// The central ventilation's heat load and electricity by temperature bin of
// a month: HRVMOD for a heat-recovery ventilator with its pre-heater, fans
// and ducts through unheated space (DUCTHG), VNTBIN for ventilation without
// recovery. Both read the month's bins and indoor temperatures and write the
// bin loads, efficiencies and fan factors of ROOMDAT.
#pragma once

#include <cstdint>

namespace ovt {

// Month m and the month's spread s (SIGMON(m)); m negative or 1 first sets
// up the model (then m is taken positive). fanHeat: the fan heat of the
// heating bins.
void HRVMOD(int32_t m, float s, float& fanHeat);
void VNTBIN(int32_t m, float s, float& fanHeat);

// DUCTHG: mode 1 (supply) or 2 (exhaust) gives the duct's heat gain in month
// m, W, and the air temperature leaving it; any other mode sets up both ducts.
float DUCTHG(int32_t mode, int32_t m, float inlet, float& outlet, bool traceOn);

}  // namespace ovt

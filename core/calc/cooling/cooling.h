// The cooling model: moist-air helpers, the air-conditioner performance
// models (the iterative bypass-factor model ACPERF and the earlier closed
// form ACPOLD), the coil rating COILRT and the monthly cooling loads
// (COOLSET, COOLMON). SI units: temperatures °C, humidity ratios kg/kg of dry
// air, enthalpies J/kg of dry air, air flows L/s (m3/s where said), powers W,
// pressures Pa, monthly energies kWh. Arguments come by reference, as every
// routine of the core takes them.
#pragma once

#include <cstdint>

#include "core/export.h"

// Moist air.
// Enthalpy of water vapour at T, kJ/kg.
OVT_API float HGVAP(const float& T);
// Enthalpy of moist air at T and humidity ratio W, J/kg of dry air.
OVT_API float HAIR(const float& T, const float& W);
// Humid specific heat at humidity ratio W, J/(kg K).
OVT_API float CPAIR(const float& W);
// Standard pressure at altitude z m, Pa.
OVT_API float PATM(const float& z);
// Partial pressure of the dry air in moist air of ratio W at pressure P, Pa.
OVT_API float PDRY(const float& W, const float& P);
// Density of the dry air at T, W and altitude z, kg/m3.
OVT_API float RHOAIR(const float& T, const float& W, const float& z);
// Humidity ratio of air at dry bulb tdb and wet bulb twb.
OVT_API float WFRWB(const float& twb, const float& tdb);

// Air-conditioner performance.
// The rated coil bypass factor bf from the rated flow vr (m3/s), total
// capacity capr and sensible heat ratio shrr; ierr 214 when the rating point
// has no apparatus dew point or gives a negative bypass factor, else 0.
OVT_API void BYPASS_FACTOR_R(const float& vr, const float& capr, const float& shrr, float& bf,
                             int32_t& ierr);
// Sensible heat ratio of a coil of capacity cap, flow v (m3/s) and bypass
// factor bf at the entering state (te, we) of density rho; wl the leaving
// humidity ratio.
OVT_API float SENS_HEAT_RATIO(const float& cap, const float& v, const float& te, const float& we,
                              const float& rho, const float& bf, float& wl);
// Part-load ratio of the load q on capacity cap: with mode 1 the fan term
// fanq is added to the capacity.
OVT_API float PART_LOAD_RATIO(const float& q, const float& cap, const float& fanq, const int32_t& mode);
// Part-load factor p / RTF_k(p) of run-time-fraction curve set k (1..3).
OVT_API float Plf_Heat_Pump(const int32_t& k, const float& p);
// The unit in one bin: the indoor humidity ratio win found by a moisture
// balance, the latent load qlat, capacity cap, run-time fraction rtf (-234
// when the rating point cannot be worked out) and COP copx. wunused is set 0.
OVT_API void ACPERF(const int32_t& ibin, const int32_t& dbg, const float& tin, float& wunused,
                    const float& tout, float& win, const float& qsens, const float& qlatg,
                    const float& qfan, const int32_t& src, const float& wout, const float& hfg,
                    const float& minf, float& qlat, float& cap, float& rtf, float& copx,
                    const float& ewt);
// The earlier closed-form model; also gives the dry-coil limit wdry and the
// sensible heat ratio shr (shr2 a copy), from the house's undehumidified
// humidity ratio wfree.
OVT_API void ACPOLD(const int32_t& ibin, const int32_t& dbg, const float& tin, float& wunused,
                    const float& tout, float& wdry, float& win, float& shr, float& shr2,
                    const float& qsens, const float& qlatg, const float& qfan, const int32_t& src,
                    const float& wout, const float& hfg, const float& minf, const float& wfree,
                    float& qlat, float& cap, float& rtf, float& copx, const float& ewt);

// Cooling season and loads.
// The coil rating at flow ratio `ratio` of the rated flow flowr, capacity
// capr and sensible heat ratio shrr, with fan power fan counted as coil heat
// when fanmode is 1. status 10520 when the sensible heat ratio at the flow
// falls below 0.4, else 0.
OVT_API void COILRT(const float& ratio, const float& flowr, const float& capr, const float& shrr,
                    float& flow, const float& fan, float& cap, float& shr, float& bf, float& fanh,
                    float& dhad, float& mflow, const int32_t& fanmode, int32_t& status);
// The cooling of month m (months 1..12 in order; month 1 settles the season,
// the coil rating and the run constants). status 0 when all went well. The
// two entries share one run between a host's calls.
OVT_API void COOLSET(int32_t& flag0, int32_t& m, int32_t& status);
// The month's loads, air-conditioner energy and indoor humidity; status 234
// when the air-conditioner model cannot rate the coil.
OVT_API void COOLMON(int32_t& flag0, int32_t& m, int32_t& status);

namespace ovt {

// Saturation humidity ratio at T, the quadratic fit of the coil models.
float saturationRatioFit(float T);

}  // namespace ovt

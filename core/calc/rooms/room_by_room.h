// Room_By_Room: the design heat loss and gain of every room of the house, the
// whole house's air-change loss and gain at design conditions, the latent
// gains and the room summary with each room's heating and cooling air flow.
// A house without rooms is carried by one temporary room for the call.
//
// Results are left in ROOMDAT (ROOMHL, ROOMHG, ROOMTL, ROOMTG, ROOMHF,
// ROOMCF, TOTHL, TOTHG, TOTHAF, TOTCAF, TOTCLD, TOTCF2, VENTHL, VENTHG,
// FNDHL, FNDHG, ...) and in the house record: GenDat(121) the design air
// change (ACH), GenDat(114) the sensible air-change gain and GenDat(115) the
// latent gain (W); GenDat(106..108) and GenDat(110..112) the foundation
// design losses and gains by class.
#pragma once

#include <cstdint>

#include "core/calc/air/aim2.h"
#include "core/calc/foundation/basement_balance.h"

namespace ovt {

// aim: the caller's AIM-2 work record; it leaves holding the design-day
// condition and flows. basement: the caller's basement-zone record; its
// QHOUSE word receives the sum of the room losses in kW. status (out): 0; the
// AIM-2 set-up status (the design step could not run); or the number of
// foundations that no room stands on (the summary is still made).
void Room_By_Room(Aim2Record& aim, BsmBalRecord& basement, int32_t& status);

}  // namespace ovt

// ROOMSUM: the room summary of the design loads. Each room's share of the
// air-change loss and gain (by its share of the room losses and gains, the
// below-grade volume left out), its total loss and gain, and the heating
// and cooling air flows of the rooms, the basements and the house: 0.0253
// L/s per W for heating; for cooling 1 / (1.2 D) with the supply
// temperature difference D of 11.5, 10.5 or 9.5 K by the sensible share.
#pragma once

namespace ovt {

void ROOMSUM();

}  // namespace ovt

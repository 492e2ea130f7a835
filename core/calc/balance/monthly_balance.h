// MONBAL: one year of the house, month by month. It sets the calculation up,
// derives the house-wide coefficients (envelope losses by component, attic,
// windows with their night covers, radiant panels, internal gains, effective
// mass), sizes the heating from the room-by-room design loss, iterates each
// month's balance over the hot-water, ventilation, infiltration, foundation
// and heating models until the month's heating load settles, accounts for
// the cooling, fan and crankcase energies, and closes the year with the
// annual summary. The results flag = 1 after a complete year, else 0.
#pragma once

namespace ovt {

void MONBAL();

}  // namespace ovt

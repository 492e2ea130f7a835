// Monthly means of the periodic part of each foundation's heat loss: the
// ground temperature wave of the calculation set-up (amplitude GenDat(16),
// phase GenDat(65)) through each foundation's periodic coefficient and
// phase from the foundation correlation (rFndatn 12, 13; 22, 23 for the slab
// part of a walkout), integrated over each month into FHLmon of ROOMDAT.
#pragma once

namespace ovt {

// FNDMON: FHLmon(1, i, m) of every basement, slab or crawl space i (types
// 2..7), and FHLmon(2, i, m) of walkouts of sub-code 2 or 4; other
// foundations keep their values.
void FNDMON();

}  // namespace ovt

// Monthly solar gains through the windows of the eight orientations, summed
// by gain group (1 above grade, 2 in a foundation or pony wall, 3 in a
// crawl-space wall) from each window's effective aperture.
#pragma once

namespace ovt {

// Sets QSUN1 (MJ a day), QSUN2, QSUN3 (W), WAPER(k, m) and SVERT, TSOLAR of
// month m from SOLV, the window table, ARENT, WSHADE and WGROUP.
void windowGains(int m);

}  // namespace ovt

// Temperature bins: each month's hours split into NBIN equal-width bins of
// the daily mean outdoor temperature around the monthly mean, warmest first,
// after a logistic approximation of the normal distribution (factor 3.396).
// The template (CBINT, FBINT in CONDAT) holds the untruncated shares; the
// month's tables (CBIN, FBIN, ZBIN in PAGBRK; BINWID, TBIN in ROOMDAT) are
// cut at the station's heating design temperature.
#pragma once

#include <cstdint>

namespace ovt {

// What the template's build keeps for the months of a run: the number of
// bins left below the first bin colder than the design temperature.
struct BinTemplate {
    int32_t coldMargin = 1;
};

// BINSET: m below 1 builds the template (the monthly balance passes -1; -m
// is kept in `bins` as the margin of bins cut below the design temperature);
// m = 1..12 builds month m's bins for the month's temperature spread
// (SIGMON(m)).
void BINSET(BinTemplate& bins, int32_t m, float spread);

// FRACBL: the interpolated cumulative share CBIN at the normalised point
// (t1 - t2) k, limited to 0..1. With t1 = TMON(m), t2 = T and k = 3.396 /
// SIGMON(m) it is the share of the month's hours colder than T.
float FRACBL(float t1, float k, float t2);

}  // namespace ovt

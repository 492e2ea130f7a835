// CRAWLHL: the crawl spaces of the house as one zone between the main floors
// and the ground. month -1 or 0 runs the set-up alone (the house check), 1
// the set-up and January, 2..12 the month on the set-up kept from the last
// one. Qtank: losses of hot-water tanks in the crawl space, W.
//
// Set-up: wall, ground, air-leakage and window conductances of the closed
// and vented crawl spaces, exposed shares rFndatn(i, 24), (i, 25), the
// resistance of the floors above the foundations (RSIEFF(7)). Month: the
// crawl-space temperature per bin (held at TCRAWL when heated), the loss
// through the floors above QCOMPM(m, 7), TCRAWLM(m), the window loss
// CRAWLQM(m) and the mean heat flow to the main floors. An open crawl space
// is no zone: its floors lose straight to the outdoor air.
#pragma once

#include <cstdint>

#include "core/export.h"

OVT_API void CRAWLHL(const int32_t& month, const float& Qtank);

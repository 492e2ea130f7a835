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

namespace ovt {

// The crawl-space zone a set-up works out, kept for the months after it.
struct CrawlSpaceZone {
    float UAcs = 0;   // crawl space to outdoors, W/K
    float SbgC = 0;   // crawl space to ground, W/K
    float UAfl = 0;   // floors above the crawl spaces, W/K
    bool radiant = false;
    float radiantShare = 0, radiantPanel = 0;
    bool heated = false, open = false;
};

// CRAWLHL on the caller's zone.
void crawlSpaceMonth(CrawlSpaceZone& zone, int32_t month, float Qtank);

}  // namespace ovt

// A host's calls share one zone.
OVT_API void CRAWLHL(const int32_t& month, const float& Qtank);

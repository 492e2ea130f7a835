// What a reference house takes of its own once it has set its envelope:
// the floor headers at the reference's wall RSI; the foundations worked out
// again, since the below-grade heat loss comes from the correlation the
// foundation resistances run, which the house check ran on the design's
// foundations before the reference set its own; and components without the
// design's codes, from which the design heat loss that sizes the heating
// would take the design's RSI again.
#include <cstddef>
#include <cstdint>

#include "core/codes/assembly_entry_points.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/component_types.h"
#include "core/records/foundation_kinds.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/runs/energy_code/rating_reference_house.h"
#include "core/runs/foundation/foundation_check.h"

namespace ovt::energy_code {

namespace {

constexpr int32_t kReferenceTypes = 4;  // ceilings, main walls, doors, exposed floors
constexpr int32_t kCrawlSpaceFloorsAbove = 7;
constexpr int32_t kFloorHeaders = 14;
constexpr int32_t kFoundationResistances = 2;  // operation of the foundation check
constexpr int32_t kMetricUnits = 1;

// A crawl space's wall and floor-above codes, as the foundation check
// carries them into the crawl space's entries.
void carryCrawlSpaceCodes(std::size_t f) {
    const int32_t e = BSMT96.iFndatn(f, 10);
    if (e < 1 || e > int32_t(maxEntries)) return;
    RAWCHR.CmpCod(kCrawlSpaceWalls, e) = BSMT96C.FndCrwCode(f);
    RAWCHR.CmpCod(kCrawlSpaceFloorsAbove, e) = BSMT96C.FndFlrCode(f);
}

}  // namespace

void setReferenceHeaders(float rsi) {
    for (int32_t j = 1; j <= entryCount(kFloorHeaders); ++j) {
        RAWCHR.CmpCod(kFloorHeaders, j).assign("0000000000");
        CALDAT.ELANET(kFloorHeaders, j) = rsi;
    }
}

void resistReferenceFoundations() {
    for (std::size_t f = 1; f <= maxFoundations; ++f) {
        const int32_t kind = BSMT96.iFndatn(f, 1);
        if (kind == kBasement) {
            // The reference wall's RSI is its whole insulation: no exterior
            // insulation of the design is added to it.
            BSMT96.addedWallRsi(f) = 0.0f;
            BSMT96C.FndOptCh(f).assign("00");
        } else if (kind >= kClosedCrawlSpace && kind <= kOpenCrawlSpace) {
            carryCrawlSpaceCodes(f);
        }
    }
    // A status of 2 (a foundation type without net area) is the design's
    // too: the check showed it and went on, as here.
    int32_t op = kFoundationResistances, units = kMetricUnits, status = 0;
    AssemblyArguments arguments;
    BsmChk(op, units, status, arguments);
}

void dropDesignCodes() {
    for (int32_t t = 1; t <= kReferenceTypes; ++t) {
        for (int32_t j = 1; j <= entryCount(t); ++j) RAWCHR.CmpCod(t, j).assign("0000000000");
    }
    // The rooms' entries are the design's, with its codes: the reference is
    // one room of its own components.
    ROOMDAT.NROOM = 0;
}

}  // namespace ovt::energy_code

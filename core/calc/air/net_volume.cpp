// The house's net volume: the entered volume less a heated, closed crawl
// space's, never below 10 m3.
#include <algorithm>

#include "core/calc/air/air_common.h"
#include "core/calc/air/calchk_steps.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"

namespace ovt::air {

namespace {

constexpr float kLeastVolume = 10.0f;  // m3
constexpr int32_t kFloorAreaEntered = 2;

bool crawlSpaceInVolume() {
    RawchrRecord& c = RAWCHR;
    // GenDes(127) of 1 decides alone; otherwise all three letters must hold.
    return RAWDAT.GenDes(127) == 1 || (c.CRWLTR() != ' ' && c.CSHEAT() == 'H' && c.CRWLET() != 'O');
}

float firstCrawlSpaceVolume() {
    const Bsmt96Record& b = BSMT96;
    // The first foundation of type 4 or 5 ends the search, so a second crawl space is not
    // subtracted.
    for (std::size_t f = 1; f <= maxFoundations; ++f) {
        const int32_t type = b.iFndatn(f, 1);
        if (type != 4 && type != 5) continue;
        const float area = b.iFndatn(f, 12) == kFloorAreaEntered ? float(b.rFndatn(f, 5))
                                                                  : b.rFndatn(f, 18) * b.rFndatn(f, 4);
        return b.rFndatn(f, 1) * area;
    }
    return 0.0f;
}

}  // namespace

void setNetVolume() {
    RawdatRecord& r = RAWDAT;
    // HSEVOL and VolHse are in the entered units, so the 10 m3 limit is scaled to them.
    const float least = kLeastVolume * unitConstants().VCON;
    // The raised volume goes back into the record, so later steps that read HSEVOL see it too.
    if (r.HSEVOL <= least) r.HSEVOL = least;
    float volume = r.HSEVOL;
    if (crawlSpaceInVolume()) volume -= firstCrawlSpaceVolume();
    // The subtraction can undercut the limit again: with VCON 1, 60 less 55 leaves 5, which is
    // held at 10.
    CALDAT.VolHse = std::max(volume, least);
}

}  // namespace ovt::air

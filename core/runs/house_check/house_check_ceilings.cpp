// The ceilings' share of the house check: the attic's area and RSI with the
// resistances of its gable ends and roof, and the flat and cathedral
// ceilings' conductance through their roof layers.
#include <algorithm>

#include "core/records/caldat.h"
#include "core/records/rawdat.h"
#include "core/runs/house_check/house_check_steps.h"

namespace ovt::house_check {
namespace {

constexpr int32_t kCeilings = 1;
constexpr int32_t kEntries = 64;
// Surface resistances added to the ceiling layers: the flat or cathedral
// ceilings' outside and the attic's gable ends, m2K/W.
constexpr float kFlatCeilingSurfaces = 0.147f;
constexpr float kGableSurfaces = 0.157f;
constexpr float kLeastAtticConductance = 1e-10f;

}  // namespace

// Attic ceilings (shapes 2, 3 and 6) give the attic's area and RSI and the
// resistances of its gable ends and roof; flat and cathedral ceilings
// (shapes above 3) their own conductance with the roof layers. True when
// the house has an attic.
bool sumCeilings() {
    RawdatRecord& r = RAWDAT;
    float atticArea = 0.0f;
    float atticConductance = kLeastAtticConductance;
    float flatArea = 0.0f;
    const float roofLayers = r.RSCLG(3) + r.RSCLG(4) + kFlatCeilingSurfaces;
    r.CATUA() = 0.0f;
    bool attic = false;
    for (int32_t j = 1; j <= std::min<int32_t>(r.NTRIES()(kCeilings), kEntries); ++j) {
        const int32_t shape = r.WCFint()(1, 1, j);
        const float area = CALDAT.ARNETH(kCeilings, j);
        const float rsi = std::max(CALDAT.ELANET(kCeilings, j).get(), rsiFloor());
        if (shape == 2 || shape == 3 || shape == 6) {
            atticArea += area;
            atticConductance += area / rsi;
            attic = true;
        } else if (shape > 3) {
            flatArea += area;
            r.CATUA() += area / (rsi + roofLayers);
        }
    }
    if (flatArea <= 0.01f) {
        r.CATUA() = 0.0f;
        r.CATRSI() = 0.0f;
    } else {
        r.CATRSI() = flatArea / r.CATUA();
    }
    r.GenDat(4) = atticArea;
    if (atticArea > 0.01f) {
        r.GenDat(5) = atticArea / atticConductance;
        r.GenDat(6) = r.RSCLG(1) + r.RSCLG(2) + kGableSurfaces;
        r.GenDat(7) = roofLayers;
    }
    return attic;
}

}  // namespace ovt::house_check

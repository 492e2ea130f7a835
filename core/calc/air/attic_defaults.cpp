// Attic geometry and roof defaults from the ceiling entries: gable-end and
// roof areas and the attic volume of the attic ceilings, the layer
// resistances of gable ends and roof, the attic's air changes and the roof
// absorptance.
#include <cmath>

#include "core/calc/air/air_common.h"
#include "core/calc/air/calchk_steps.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/rawdat.h"

namespace ovt::air {

namespace {

constexpr int32_t kEnteredByUser = 2;
constexpr int32_t kCodeEntered = 1;

struct AtticSums {
    float gable = 0.0f;
    float roof = 0.0f;
    float volume = 0.0f;
    int16_t attics = 0;
    int16_t flats = 0;
};

// A layer's table (its first entry in the list of 25, its rows) and default row.
struct LayerTable {
    int32_t first;
    int32_t rows;
    int32_t defaultRow;
};

// Gable ends: A row 4, B row 2; roof: A row 5, C row 1.
constexpr LayerTable kLayerTables[4] = {{0, 11, 4}, {11, 6, 2}, {0, 11, 5}, {17, 8, 1}};

void clearAtticInputs() {
    RawdatRecord& r = RAWDAT;
    for (std::size_t k = 1; k <= 9; ++k) r.ceilingBlockC(k) = 0.0f;
    for (std::size_t k = 1; k <= 4; ++k) r.ATCCOD(k) = 0;
    r.ABSOP2() = 0;
    r.ATCSW() = 1;
}

// Attic ceilings of shapes 2 and 3 are gabled (2 with gable ends of their
// own), shape 6 hipped over a plan 1.5 times as long as wide; shapes above 3
// other than 6 are flat.
AtticSums ceilingSums() {
    RawdatRecord& r = RAWDAT;
    AtticSums sums;
    for (int j = 1; j <= r.NTRIES()(1); ++j) {
        const int32_t shape = r.WCFint()(1, 1, j);
        const float a = CALDAT.ARENT(1, j);
        const float s = r.RoofSlp(j);
        if (shape == 2 || shape == 3) {
            ++sums.attics;
            sums.roof += a * std::sqrt(1.0f + s * s);
            sums.volume += a * s * std::sqrt(a / 24.0f);
            if (shape == 2) sums.gable += a * s / 3.0f;
        } else if (shape == 6) {
            ++sums.attics;
            const float t = std::sqrt(1.0f + (s / 2.0f) * (s / 2.0f));
            const float w = std::sqrt(a / (1.5f * t));
            sums.roof += a * std::sqrt(1.0f + s * s) / t;
            sums.volume += 0.1875f * s * w * w * w;
        } else if (shape > 3) {
            ++sums.flats;
        }
    }
    return sums;
}

// Layer resistance k takes its table row by its code; a code of 1 keeps an
// entered value. A code past the table counts as none.
void defaultLayer(std::size_t k) {
    RawdatRecord& r = RAWDAT;
    const LayerTable& table = kLayerTables[k - 1];
    I2& code = r.ATCCOD(k);
    int32_t row = code - 1;
    if (code == kCodeEntered) {
        if (r.RSCLG(k) >= 0.01f) return;
        row = 0;
    }
    if (row < 1 || row > table.rows) {
        row = table.defaultRow;
        code = static_cast<int16_t>(row + 1);
    }
    float value = CONDAT.atticLayerResistances(table.first + row);
    if (!unitConstants().metric) value *= CONDAT.CNVFAC(kRsiToR);
    r.RSCLG(k) = value;
}

void settleRoofAbsorptance() {
    RawdatRecord& r = RAWDAT;
    if (DEVICE.IODFLT(23) == kEnergyCodeApplication) {
        r.ABSOP2() = 1;
        r.ABSVL2() = 0.00002f;
        return;
    }
    if (r.ABSVL2() >= 0.00001f && r.ABSOP2() >= 1) return;
    if (r.ABSOP2() < 1) r.ABSOP2() = 4;
    r.ABSVL2() = 0.84f;
}

}  // namespace

void atticDefaults() {
    RawdatRecord& r = RAWDAT;
    if (r.ATCSW() != kEnteredByUser) clearAtticInputs();
    const AtticSums sums = ceilingSums();
    r.NATCLG() = sums.attics;
    r.NFLCLG() = sums.flats;
    if (sums.attics > 0) {
        if (r.ATCGBL() < 0.1f) r.ATCGBL() = sums.gable;
        if (r.ATCROF() < 0.1f) r.ATCROF() = sums.roof;
        if (r.ATCVOL() < 0.1f) r.ATCVOL() = sums.volume;
        for (std::size_t k = 1; k <= 4; ++k) defaultLayer(k);
    } else if (sums.flats > 0) {
        r.ATCGBL() = 0.0f;
        r.RSCLG(1) = 0.0f;
        r.RSCLG(2) = 0.0f;
        r.ATCCOD(1) = kCodeEntered;
        r.ATCCOD(2) = kCodeEntered;
        defaultLayer(3);
        defaultLayer(4);
    }
    if (r.ATCACH() < 0.1f) r.ATCACH() = 0.5f;
    settleRoofAbsorptance();
}

}  // namespace ovt::air

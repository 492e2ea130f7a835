#include "core/calc/temperature_bins.h"

#include <algorithm>
#include <cmath>

#include "core/records/condat.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/roomdat.h"

namespace ovt {

namespace {

constexpr int32_t kBins = 31;
constexpr float kBinWidthPerSpread = 0.1f;  // BINSTD
constexpr float kBinWidthNormalised = 0.3396f;  // BINSTD x 3.396
constexpr float kColdestEdge = -5.2638f;        // -15.5 bin widths

float logistic(float z) { return 1.0f / (1.0f + std::exp(z)); }

void buildTemplate(BinTemplate& bins, int32_t margin) {
    PAGBRK.NBIN = kBins;
    PAGBRK.BINSTD = kBinWidthPerSpread;
    PAGBRK.ZBWID = kBinWidthNormalised;
    const float z0 = kColdestEdge;
    const float d = logistic(z0) - logistic(-z0);
    float sum = 0.0f;
    for (int32_t i = 1; i <= kBins; ++i) {
        const float z = z0 + float(i) * kBinWidthNormalised;
        PAGBRK.ZBIN(i) = z;
        CONDAT.FBINT(i) = (logistic(z - kBinWidthNormalised) - logistic(z)) / d;
        sum += CONDAT.FBINT(i);
        CONDAT.CBINT(i) = 1.0f - sum;
    }
    bins.coldMargin = margin;
}

void setBinTemperatures(int32_t m, float spread) {
    ROOMDAT.BINWID = PAGBRK.BINSTD * spread;
    ROOMDAT.BINHLF = ROOMDAT.BINWID / 2.0f;
    ROOMDAT.BINTOP = PARM.TMON(m) + float(PAGBRK.NBIN) * ROOMDAT.BINHLF;
    ROOMDAT.TBINW = ROOMDAT.BINTOP - ROOMDAT.BINHLF;
    for (int32_t i = 1; i <= kBins; ++i) {
        ROOMDAT.TBIN(i) = ROOMDAT.TBINW - float(i - 1) * ROOMDAT.BINWID;
    }
}

// The first bin c whose middle lies below the design temperature, moved
// down by the margin, when the same number of bins is to be cut at the warm
// end (bins 1..w) and the cold end (c..NBIN); 0 when the month keeps the
// template.
int32_t coldCut(int32_t coldMargin) {
    const float limit = PARM.TDSGNH() - ROOMDAT.BINHLF;
    for (int32_t c = 1; c <= kBins; ++c) {
        if (ROOMDAT.TBIN(c) >= limit) continue;
        if (c >= kBins) return 0;
        const int32_t cut = c + coldMargin + 1;
        if (cut > kBins) return 0;
        return cut > kBins - cut + 1 ? cut : 0;
    }
    return 0;
}

void keepTemplate() {
    for (int32_t i = 1; i <= kBins; ++i) {
        PAGBRK.FBIN(i) = CONDAT.FBINT(i);
        PAGBRK.CBIN(i) = CONDAT.CBINT(i);
    }
}

void truncate(int32_t c) {
    const int32_t w = kBins - c + 1;
    const float scale = 1.0f / (CONDAT.CBINT(w) - CONDAT.CBINT(c - 1));
    float sum = 0.0f;
    for (int32_t i = 1; i <= kBins; ++i) {
        if (i <= w) {
            PAGBRK.CBIN(i) = 1.0f;
            PAGBRK.FBIN(i) = 0.0f;
        } else if (i >= c) {
            PAGBRK.CBIN(i) = 0.0f;
            PAGBRK.FBIN(i) = 0.0f;
        } else {
            PAGBRK.FBIN(i) = CONDAT.FBINT(i) * scale;
            sum += PAGBRK.FBIN(i);
            PAGBRK.CBIN(i) = 1.0f - sum;
        }
    }
}

}  // namespace

void BINSET(BinTemplate& bins, int32_t m, float spread) {
    if (m < 1) {
        buildTemplate(bins, -m);
        return;
    }
    // A month asked for before any template (a caller that skipped the
    // set-up call) gets the template of the monthly balance.
    if (CONDAT.FBINT(16) <= 0.0f) buildTemplate(bins, 1);
    setBinTemperatures(m, spread);
    const int32_t c = coldCut(bins.coldMargin);
    if (c == 0) {
        keepTemplate();
    } else {
        truncate(c);
    }
}

float FRACBL(float t1, float k, float t2) {
    const float x = (t1 - t2) * k;
    int32_t j = kBins;
    for (int32_t i = 1; i <= kBins; ++i) {
        if (PAGBRK.ZBIN(i) >= x) {
            j = std::max(i, 2);
            break;
        }
    }
    const float low = PAGBRK.CBIN(j - 1);
    const float share =
        low + (PAGBRK.CBIN(j) - low) * (x - PAGBRK.ZBIN(j - 1)) / kBinWidthNormalised;
    return std::clamp(share, 0.0f, 1.0f);
}

}  // namespace ovt

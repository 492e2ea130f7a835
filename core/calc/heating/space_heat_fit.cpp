/*
 * Fits a month's heating loads per temperature bin to the requirement AUXHT. SpaceHT builds a load
 * line from the bin loads, the gains and ua, then either scales it or shifts its balance point,
 * adds the extra loads of QXBIN and stores the month's balance temperature. Bins run from warm to
 * cold, so the load normally grows with the index. QHBIN is shared state that the helpers rewrite
 * in place, and FBIN weights the totals.
 */
#include <algorithm>
#include <array>
#include <string>

#include "core/calc/heating/heating_bins.h"
#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/pagbrk.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt {

namespace {

constexpr int kBins = 31;
constexpr float kEmptyBin = 0.0001f;     // hour fraction of a bin that carries no load
constexpr float kCountedBin = 0.0013f;   // hour fraction of the last bin the models count

using Loads = std::array<float, kBins + 2>;

// An empty range gives 0, which the search relies on when it starts beyond nbins.
float weightedSum(int from, int to) {
    float sum = 0.0f;
    for (int i = from; i <= to; ++i) sum += PAGBRK.FBIN(i) * ROOMDAT.QHBIN(i);
    return sum;
}

void shiftBins(const Loads& raw, int from, int to, float shift) {
    for (int i = from; i <= to; ++i) ROOMDAT.QHBIN(i) = raw[i] + shift;
}

// Moves the balance point to warmer bins until the shifted load line carries
// the month's requirement; answers false when it runs out of bins.
bool searchBalancePoint(int m, const Loads& raw, int jBP, int nbins, float ratio) {
    const float need = CALDAT.AUXHT(m);
    for (;;) {
        shiftBins(raw, jBP, nbins, -raw[jBP]);
        if (weightedSum(jBP, nbins) >= need) break;
        if (--jBP < 1) {
            if (diagnosticsOn()) {
                const std::string line =
                    composeLine("(A,I3,F10.3)", {"Ran out of jBP in month j = ", int32_t(m), ratio});
                ROUTSTR(line);
                COREMB(line);
            }
            return false;
        }
    }
    // Go back one bin, where the line carries less, and make up the difference with an equal lift.
    // A need of 50, a sum of 44 and a CBIN of 0.6 raise each bin by 10. Bin jBP - 1 keeps the 0
    // from the loop's last pass.
    ++jBP;
    shiftBins(raw, jBP, nbins, -raw[jBP]);
    const float sum = weightedSum(jBP, nbins);
    shiftBins(raw, jBP, nbins, -(sum - need) / PAGBRK.CBIN(jBP - 1) - raw[jBP]);
    return true;
}

}  // namespace

}  // namespace ovt

using namespace ovt;

void SpaceHT(const int32_t& m, const float& ua, int32_t& nbins, float& qsum) {
    const int count = std::min<int>(PAGBRK.NBIN, kBins);
    const float base = CALDAT.F2WG(m) - (CALDAT.INTGN(m) + CALDAT.SOLGN(m));
    Loads raw{};
    qsum = 0.0f;
    float extraSum = 0.0f;
    int jBP = 0;
    for (int i = 1; i <= count; ++i) {
        float extra = 0.0f;
        if (PAGBRK.FBIN(i) > kEmptyBin) {
            raw[i] = ROOMDAT.QLBIN1(i) + ROOMDAT.QLBIN2(i) + ROOMDAT.QLBIN3(i) + base - ua * ROOMDAT.TBIN(i);
            extra = ROOMDAT.QXBIN(i);
        }
        if (raw[i] <= 0.1f) {
            ROOMDAT.QHBIN(i) = 0.0f;
            // Ends as the last bin without load, which may be one without hours at the cold end;
            // the search then walks back from there.
            jBP = i;
        } else {
            ROOMDAT.QHBIN(i) = raw[i];
            qsum += raw[i] * PAGBRK.FBIN(i);
        }
        if (extra <= 0.1f) ROOMDAT.QXBIN(i) = 0.0f;
        else extraSum += PAGBRK.FBIN(i) * extra;
        ROOMDAT.QYBIN(i) = 0.0f;
    }
    // Trailing bins with hardly any hours are dropped. If no bin passes the limit, the next test
    // restores the full count.
    nbins = count;
    while (nbins > 1 && PAGBRK.FBIN(nbins) <= kCountedBin) --nbins;
    if (PAGBRK.FBIN(nbins) <= kCountedBin) nbins = count;

    if (qsum <= 0.1f) {
        qsum = 0.0f;
    } else {
        const float ratio = CALDAT.AUXHT(m) / qsum;
        // A requirement of 120 against a sum of 100 multiplies the bins by 1.2. Above 1.5 the
        // search lets heating start at a warmer bin instead.
        const bool fitted = ratio > 1.5f && jBP > 0 && searchBalancePoint(m, raw, jBP, nbins, ratio);
        if (!fitted) {
            for (int i = 1; i <= nbins; ++i) ROOMDAT.QHBIN(i) = ROOMDAT.QHBIN(i) * ratio;
        }
    }

    if (extraSum > 0.1f) {
        qsum = 0.0f;
        const bool everyBin = RAWDAT.GenDes(22) == 1;
        for (int i = 1; i <= nbins; ++i) {
            // Extra load goes only to bins that already need heat, unless GenDes(22) is 1. QYBIN
            // records what was added.
            if (!everyBin && ROOMDAT.QHBIN(i) <= 0.1f) continue;
            ROOMDAT.QHBIN(i) += ROOMDAT.QXBIN(i);
            ROOMDAT.QYBIN(i) = ROOMDAT.QXBIN(i);
            qsum += PAGBRK.FBIN(i) * ROOMDAT.QHBIN(i);
        }
    }

    if (qsum > 0.1f) {
        for (int i = 1; i <= nbins; ++i) {
            if (ROOMDAT.QHBIN(i) <= 0.1f) continue;
            // The line through the first loaded bin and the last counted one is extended to zero
            // load. Loads of 5 at 10° and 65 at -20° give 10 + 30 x 5 / 60 = 12.5°. A nearly flat
            // line leaves TBALM unchanged.
            const float d = ROOMDAT.QHBIN(nbins) - ROOMDAT.QHBIN(i);
            if (d > 0.1f) {
                SUMMR1.TBALM(m) = ROOMDAT.TBIN(i) -
                                  (ROOMDAT.TBIN(nbins) - ROOMDAT.TBIN(i)) * ROOMDAT.QHBIN(i) / d;
            }
            break;
        }
    }
}

/*
 * Works out which parts of a basement's walls are attached to something else and takes them off
 * the gross areas, leaving the exposed parts. BASEMENT_AREAS picks enteredExposure or
 * listedAttachments by iSpecExposed; either one fills an Attached, and with neither setting
 * nothing counts as attached. The remaining areas go to rFndatn 54 to 56 unclipped, the shares to
 * 24, 25 and 31 held within 0 to 1. The gross areas in rFndatn 33 to 35 must be in place before
 * the call, and the call must come before basementEnvelope, which reads the results.
 */
#include "core/calc/foundation/basement_areas.h"

#include <algorithm>

#include "core/records/foundation_kinds.h"
#include "core/calc/foundation/foundation_lines.h"
#include "core/records/bsmt96.h"
#include "core/records/rawdat.h"

namespace {

using namespace ovt;
using foundation::trace;

// The attached parts found so far.
struct Attached {
    float above = 0.0f;    // Aa, above-grade wall area
    float below = 0.0f;    // Ab, below-grade wall area
    float pony = 0.0f;     // Ap, pony wall area
    float walkout = 0.0f;  // La, walkout perimeter length
    int count = 0;
};

// Σ of the heights of the pony walls standing on foundation i.
float ponyHeights(int i) {
    float sum = 0.0f;
    for (int p = 1; p <= std::clamp<int>(RAWDAT.NCOMP(15), 0, maxEntries); ++p) {
        if (RAWDAT.LinRef(p) == i) sum += RAWDAT.SectDim()(15, 1, p);
    }
    return sum;
}

// Two sides of entry 30 and one front of entry 28: 5 and 8 give 2 x 5 + 8 = 18.
float walkoutPerimeter(int i) { return 2.0f * BSMT96.rFndatn(i, 30) + BSMT96.rFndatn(i, 28); }

// Exposure entered as an exposed perimeter Pe.
Attached enteredExposure(int i, bool on) {
    auto r = [i](int k) { return BSMT96.rFndatn(i, k).get(); };
    const float H = r(1), D = r(2), AG = r(33), BG = r(34), AP = r(35);
    const float Pe = std::max(0.1f, BSMT96.rSpecExposed(i, 1).get());
    const float Ep = ponyHeights(i) * Pe;
    Attached a;
    if (BSMT96.iFndatn(i, 4) < 1) {
        // Attached is gross less exposed: with H 2.4, D 1.8, AG 24 and Pe 30 the exposed strip is
        // 0.6 x 30 = 18, so 6 is attached. A perimeter too long for AG gives a negative value, and
        // share() then limits the result to full exposure.
        a.above = AG - (H - D) * Pe;
        a.below = BG - D * Pe;
        a.walkout = r(3) - Pe;
        a.pony = AP - Ep;
    } else {
        trace(on, "(i3,2(a,4f10.3))",
              {i, " BsmHLF rSpecExposed", BSMT96.rSpecExposed(i, 1), BSMT96.rSpecExposed(i, 2),
               BSMT96.rSpecExposed(i, 3), BSMT96.rSpecExposed(i, 4), "  Area A/G, B/G, Pony", AG, BG, AP});
        a.above = AG - BSMT96.rSpecExposed(i, 2);
        a.below = BG - BSMT96.rSpecExposed(i, 3);
        a.pony = AP - BSMT96.rSpecExposed(i, 4);
        float Pw = 0.0f;
        switch (RAWDAT.GenDes(1)) {
            case 6: Pw = r(28) + r(30); break;
            case 8: Pw = r(28); break;
            default: Pw = walkoutPerimeter(i); break;
        }
        a.walkout = Pw - Pe;
        // The wall along the exposed walkout perimeter is exposed over its full height H, so it
        // comes off the attached part: off the above-grade wall for type 2, off the pony wall for
        // type 4.
        const float Aw = H * BSMT96.rSpecExposed(i, 1);
        if (BSMT96.iFndatn(i, 4) == 2) a.above -= Aw;
        if (BSMT96.iFndatn(i, 4) == 4) a.pony -= Aw;
    }
    if (on) foundation::routeAndShow("(a,i3,6f10.3)", {" BsmHLF Att", i, a.above, a.below, a.walkout, AP, Ep, a.pony});
    return a;
}

// Exposure given as the list of attachments to the other foundations.
Attached listedAttachments(int i, bool on) {
    auto r = [i](int k) { return BSMT96.rFndatn(i, k).get(); };
    const float H = r(1), D = r(2), AG = r(33), AP = r(35);
    // Splits a listed above-grade area between the above-grade wall and the pony walls. AG 30 and
    // AP 10 give 0.75, so 8 attached becomes 6 and 2. The minimum of 0.1 avoids a division by zero
    // when both are 0.
    const float F = AG / std::max(0.1f, AP + AG);
    trace(on, "(a,i3,3f9.3,f9.4)", {" Bsm Aag", i, AG, AP, AP + AG, F});
    const int k = BSMT96.iFndatn(i, 1);
    Attached a;
    for (int j = 1; j <= static_cast<int>(maxFoundations); ++j) {
        if (BSMT96.iAttach(i, j) < 1) continue;
        const int kj = BSMT96.iFndatn(j, 1);
        const float length = BSMT96.rAttachLen(i, j), AGj = BSMT96.rAttachAG(i, j), BGj = BSMT96.rAttachBG(i, j);
        trace(on, "(a,5i3)", {" Bsm AttaType", i, j, k, kj, BSMT96.iAttach(i, j)});
        const bool basement = k == kBasement;
        if (basement && (kj == kSlabOnGrade || kj == kClosedCrawlSpace || kj == kVentedCrawlSpace)) {
            // These neighbours cover wall above grade only: nothing is added to below, so the
            // below-grade wall stays exposed.
            a.above += (H - D) * length;
            a.pony += ponyHeights(i) * length;
            trace(on, "(a,4i3,7f10.1)", {" SlabCV-C/S", i, j, k, kj, a.above, a.pony, a.below, a.walkout, H, D, length});
        } else if (basement && kj == kOpenCrawlSpace) {
            // Open to the outdoors: the wall it touches stays exposed.
        } else {
            a.above += AGj * F;
            a.pony += (1.0f - F) * AGj;
            a.below += BGj;
            if (k == kWalkoutBasement) a.walkout += length;
        }
        ++a.count;
        trace(on, "(a,4i3,6f10.1)", {" Bsm Attach", i, j, kj, a.count, a.above, a.below, a.pony, a.walkout, AGj, BGj});
    }
    return a;
}

float share(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void BASEMENT_AREAS(const int32_t& i, const int32_t& traceFlag) {
    if (i < 1 || i > static_cast<int32_t>(maxFoundations)) {
        foundation::route("(a,i10)", {" BASEMENT_AREAS foundation out of range:", i});
        return;
    }
    const bool on = traceFlag != 0;
    auto r = [i](int k) -> R4& { return BSMT96.rFndatn(i, k); };
    const float H = r(1), AG = r(33), BG = r(34), AP = r(35);

    Attached a;
    if (BSMT96.iSpecExposed(i) == 1) a = enteredExposure(i, on);
    if (BSMT96.iSpecExposed(i) == 2) a = listedAttachments(i, on);

    r(56) = AP - a.pony;
    float Ea = AG - a.above;
    // Stored before clipping, because addWall in basement_envelope.cpp gets the attached area back
    // as AG - rFndatn(i, 54); a clipped value would hide the excess.
    r(54) = Ea;
    if (Ea < 0.0f) {
        foundation::reportMessage(1548, {i, a.above, AG});
        Ea = 0.0f;
    }
    trace(on, "(a,2i3,7f10.2)", {" Basement Attachments", i, a.count, AG, a.above, Ea, BG, a.below, AP, a.pony});
    const float FAG = Ea / std::max(1.0f, AG);

    float Eb = BG - a.below;
    r(55) = Eb;
    if (Eb < 0.0f) {
        foundation::reportMessage(1549, {i, a.below, BG});
        Eb = 0.0f;
    }
    const float FBG = Eb / std::max(1.0f, BG);

    float FWO = 0.0f;
    const int walkoutType = BSMT96.iFndatn(i, 4);
    if (walkoutType == 2 || walkoutType == 4) {
        const float Pw = walkoutPerimeter(i);
        // More attached length than perimeter would make FWO negative. With Pw 18 and 6 attached,
        // FWO is 12 / 18 = 0.667; types other than 2 and 4 keep 0.
        if (a.walkout > Pw) {
            foundation::reportMessage(1550, {i, a.walkout, Pw});
            a.walkout = Pw;
        }
        if (walkoutType == 2) {
            trace(on, "(2a,i3,3f10.1)", {" Walkout with Slab", " Attachments", i, Pw, a.walkout, H * Pw});
        } else {
            trace(on, "(2a,i3,3f10.1)", {" Walkout with Slab", " Attachments", i, Pw, a.walkout});
        }
        FWO = (Pw - a.walkout) / std::max(1.0f, Pw);
    }
    trace(on, "(2a,i3,3f10.4)", {" Basement Attachment factors", "1", i, FAG, FBG, FWO});
    trace(on, "(a,i3,6f10.3)", {" BASEMENT_AREAS (exposed)", i, r(54), r(55), r(56)});

    r(24) = share(FAG);
    r(25) = share(FWO);
    r(31) = share(FBG);
}

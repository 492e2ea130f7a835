/*
 * Turns the separate loads of each room into totals and air flows. ROOMSUM spreads the house's
 * air-change loss and gain over the rooms, adds up room and basement totals, picks the cooling
 * supply temperature difference from the house totals, and then derives the flows. The flows need
 * a second pass over the rooms, because that difference is known only once every gain has been
 * summed. It reads the gains set by ROOMGAIN and the ROOMHL and ROOMHG that FNDROOM adds to, so
 * both must have run before it.
 */
#include "core/calc/rooms/room_summary.h"

#include <algorithm>

#include "core/calc/foundation/foundation_lines.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/foundation_kinds.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/diagnostics.h"

namespace ovt {
namespace {

using foundation::trace;

constexpr int kRooms = 32;
constexpr int kFoundations = 24;
constexpr float kHeatingFlowPerWatt = 0.0253f;  // L/s per W
constexpr float kAirDensity = 1.2f;             // kg/m3 with cp 1 kJ/(kg K): L/s per W and K
constexpr float kLeastAboveGradeShare = 0.01f;
constexpr float kLeastShareBase = 0.1f;  // W

// Supply temperature difference of the cooling air by the sensible share.
float coolingSupplyDifference(float sensibleShare) {
    // The limits are exclusive: a share of exactly 0.8 falls in the 10.5 K step.
    if (sensibleShare < 0.8f) return 11.5f;
    if (sensibleShare < 0.85f) return 10.5f;
    return 9.5f;
}

float aboveGradeShare() {
    const float volume = CALDAT.VolHse;
    if (volume <= 0.0f) return kLeastAboveGradeShare;
    // With a volume of 500 and GenDat(2) of 125 the share is 0.75. The lower bound keeps it
    // positive even if GenDat(2) reaches or exceeds the volume.
    return std::max((volume - RAWDAT.GenDat(2)) / volume, kLeastAboveGradeShare);
}

float foundationSum(int word) {
    float s = 0.0f;
    for (int k = 1; k <= kFoundations; ++k) s += BSMT96.rFndatn(k, word);
    return s;
}

}  // namespace

void ROOMSUM() {
    const bool on = diagnosticsOn();
    auto& R = ROOMDAT;
    const int rooms = std::clamp<int>(R.NROOM, 0, kRooms);
    R.FNDTHL = foundationSum(39);
    R.FNDTHG = foundationSum(40);
    float floorArea = RAWDAT.GenDat(120);
    for (int r = 1; r <= rooms; ++r) floorArea += R.ROOMFA(r);
    R.TOTFLA = floorArea;

    const float f = aboveGradeShare();
    float Sl = 0.0f;
    float Sg = 0.0f;
    for (int r = 1; r <= rooms; ++r) {
        // Negative loads are left out of the sums, as they also get no air-change share below;
        // otherwise the shares of the remaining rooms would add up to more than the part being
        // spread.
        Sl += std::max(R.ROOMHL(r).get(), 0.0f);
        Sg += std::max(R.ROOMHG(r).get(), 0.0f);
    }
    // For VENTHL 2000 W, f 0.75 and Sl 10000 W, kL is 0.15, so a room losing 1200 W takes another
    // 180 W and totals 1380 W. With next to no load to share by, the factor is 0 instead of a
    // division by almost nothing.
    const float kL = Sl >= kLeastShareBase ? R.VENTHL * f / Sl : 0.0f;
    const float kG = Sg >= kLeastShareBase ? R.VENTHG * f / Sg : 0.0f;
    float totalLoss = 0.0f;
    float totalGain = 0.0f;
    for (int r = 1; r <= rooms; ++r) {
        R.ROOMVL(r) = std::max(R.ROOMHL(r) * kL, 0.0f);
        R.ROOMTL(r) = std::max(R.ROOMHL(r) + R.ROOMVL(r), 0.0f);
        R.ROOMVG(r) = std::max(R.ROOMHG(r) * kG, 0.0f);
        R.ROOMTG(r) = std::max(R.ROOMPG(r) + R.ROOMAG(r) + R.ROOMVG(r) + R.ROOMHG(r), 0.0f);
        totalLoss += R.ROOMTL(r);
        totalGain += R.ROOMTG(r);
        trace(on, "(a,i3,3f10.1)", {" Heat Inf/Vent", r, R.ROOMHL(r).get(), R.ROOMVL(r).get(), R.ROOMTL(r).get()});
        trace(on, "(a,i3,3f10.1)", {" Cool Inf/Vent", r, R.ROOMHG(r).get(), R.ROOMVG(r).get(), R.ROOMTG(r).get()});
    }

    // Words 52 and 53 must already hold the basements' loads; they join the house totals here but
    // no room's total.
    R.BSMHL = foundationSum(52);
    R.BSMHG = foundationSum(53);
    R.TOTHL = totalLoss + R.BSMHL;
    R.TOTHG = totalGain + R.BSMHG;

    const float latent = RAWDAT.GenDat(115);
    const float load = R.TOTHG + latent;
    // Without any load the air is all sensible.
    const float sensibleShare = load != 0.0f ? R.TOTHG / load : 1.0f;
    const float D = coolingSupplyDifference(sensibleShare);
    const float coolingFlowPerWatt = 1.0f / (kAirDensity * D);
    for (int r = 1; r <= rooms; ++r) {
        R.ROOMHF(r) = R.ROOMTL(r) * kHeatingFlowPerWatt;
        R.ROOMCF(r) = R.ROOMTG(r) * coolingFlowPerWatt;
    }
    for (int k = 1; k <= kFoundations; ++k) {
        if (!isBasement(BSMT96.iFndatn(k, 1))) continue;
        BSMT96.rFndatn(k, 41) = std::max(BSMT96.rFndatn(k, 52) * kHeatingFlowPerWatt, 0.0f);
        BSMT96.rFndatn(k, 42) = std::max(BSMT96.rFndatn(k, 53) * coolingFlowPerWatt, 0.0f);
    }
    R.TOTHAF = R.TOTHL * kHeatingFlowPerWatt;
    R.TOTCAF = R.TOTHG * coolingFlowPerWatt;
    // The latent load enters only this house total and the sensible share; the cooling flows are
    // based on TOTHG alone.
    R.TOTCLD = latent + R.TOTHG;
    R.TOTCF2 = R.TOTCAF;
    R.BSMHL2 = R.BSMHL;
    R.BSMHG2 = R.BSMHG;
    trace(on, "(a,2f10.1)", {" FoundationHL", R.FNDTHL.get(), R.BSMHL.get()});
    trace(on, "(a,2f10.1)", {" FoundationCL", R.FNDTHG.get(), R.BSMHG.get()});
    trace(on, "(a,2f10.1)", {" ROOMSUM Bare load", totalLoss, totalGain});
    trace(on, "(a,8f10.1)", {" RoomTotals(8)", R.TOTFLA.get(), R.TOTHL.get(), R.TOTHG.get(), R.TOTHAF.get(),
                             R.TOTCAF.get(), R.TOTCLD.get(), sensibleShare, D});
    for (int r = 1; r <= rooms; ++r) {
        trace(on, "(a,i3,2f10.2)", {" RoomSummary(i,5", r, R.ROOMHF(r).get(), R.ROOMCF(r).get()});
    }
}

}  // namespace ovt

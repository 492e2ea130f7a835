/*
 * Carries a house's water heating through a year on one HotWaterRun: set-up picks the arrangement,
 * each month turns the load left after solar heat into energy and losses, and the wrap-up derives
 * totals and efficiencies. Results travel through the shared records, chiefly columns 3 and 4 of
 * DEVMON, which the months fill and the wrap-up sums and rearranges. Month 1 has to be computed
 * before the other months, because it fixes the loss coefficients they use. Callers pass their own
 * run, except through the exported entries, which work on a static one.
 */
#include "core/calc/heating/hot_water.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/fuelc.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {

namespace {

constexpr int32_t kLowFactorMessage = 1085;
constexpr int32_t kLowFactorMessageSystem1 = 1594;
constexpr int32_t kLowFactorMessageSystem2 = 1595;
constexpr float kLowFactorReplacement = 0.3f;
constexpr float kLargestFactor = 0.9999f;
constexpr float kPilotLossShare = 0.161823f;   // of the pilot in the loss coefficient
constexpr float kStandbyConductance = 15.2543f;
constexpr float kRatedTankTemperatureShare = 0.93f;
constexpr float kMJPerWattDay = 0.0864f;

using Arrangement = HotWaterRun::Arrangement;
using SystemConstants = HotWaterRun::SystemConstants;

// Solar share of a rated solar hot-water system for the station's solar
// value and the year's hot-water energy; 0 without draw or solar value.
float solarShare() {
    const float annual = RAWDAT.DHWANN;
    const float station = PARM.WTHCSA();
    // Both values end up as divisors, station through x in the last step, so a zero in either
    // would leave no finite share.
    if (annual <= 0.0f || station <= 0.0f) return 0.0f;
    const float x = station / annual;
    const float y = (16622.1f - (117281000.0f - 330858987520.0f * x) * x) * x;
    const float share = RAWDAT.CSIARA() * station * y / (x * 12439.2f);
    trace("(A,4E13.5)", {" CSIA.. x, y, CSIA, share", x, y, RAWDAT.CSIARA().get(), share});
    return share;
}

// The loss fraction of equipment type q burning fuel f (3 oil reads the
// entries after the gas ones); an equipment type outside the table has none.
float lossFraction(int f, int q) {
    // With f 2, type 4 reads entry 3; with f 3, type 2 reads entry 11. The table index starts at
    // 1, so type 1 with f 2 gives k = 0 and a fraction of 0.
    const int k = f == 3 ? q + 9 : q - 1;
    if (k < 1 || k > 12) return 0.0f;
    return CONDAT.DHWLFT(k);
}

// The energy factor used for system s, reported and replaced when below the
// smallest accepted value.
float usableFactor(int s, float smallest, int32_t message) {
    // The cap comes first, so an entered 2.5 is judged and returned as 0.9999. Zero or a negative
    // value becomes 0.3, which keeps the later divisions by the factor finite. The message shows
    // the rejected value.
    const float factor = countedEnergyFactor(RAWDAT.DHWEF(s));
    if (factor >= smallest) return factor;
    COREMB(composeLine(messageText(message), {factor}));
    return kLowFactorReplacement;
}

SystemConstants systemConstants(int s, float factor, bool tank, float height) {
    SystemConstants k;
    k.factor = factor;
    const int f = RAWDAT.DHWFUL(s);
    const int q = RAWDAT.DHWEQP(s);
    const float E = factor;
    if (f == 1) {
        k.b = 1.0f - E;
    } else if (f == 5) {
        k.a = 0.22f / E;
        k.b = 1.0f - E;
    } else {
        // u is the input left after the useful share and, with a pilot above 0.1, the pilot's
        // share. c splits it into flue loss and standby loss. With E = 0.55, u is 0.45 without a
        // pilot and about 0.361 with one.
        const float c = lossFraction(f, q);
        const float r = RAWDAT.DHWPIL(s) > 0.1f ? kPilotLossShare : 0.0f;
        const float u = 1.0f - (r + 1.0f) * E;
        k.a = u * c / E;
        k.b = (1.0f - c) * u;
    }
    if (tank) {
        // For fuel 1 at E = 0.9, b is 0.1 and UA is 0.1 x 15.2543 / 0.9, about 1.69 W/K.
        k.UA = k.b * kStandbyConductance / E;
        const float wrap = RAWDAT.GenDat(7 + s);
        if (wrap > 0.1f && k.UA > 0.0f) {
            const float q2 = std::sqrt(RAWDAT.DHWVOL(s) * 0.001f / height);
            const float area = CONDAT.PI * q2 * (2.0f * height + q2);
            // The wrap is a resistance in series with the tank's own, which is area / UA. An area
            // of 3, a UA of 1.5 and a wrap of 1 give 3 / (2 + 1) = 1 W/K. The test of UA above
            // protects the inner division.
            k.UA = area / (area / k.UA + wrap);
        }
    }
    return k;
}

// One system's month: tank loss T and energy for net load N with pilot P.
struct SystemMonth {
    float loss = 0.0f;
    float energy = 0.0f;
};

SystemMonth systemMonth(const HotWaterRun& run, int m, int s, float net, float pilot) {
    const SystemConstants& k = run.system[s];
    const int f = RAWDAT.DHWFUL(s);
    const int q = RAWDAT.DHWEQP(s);
    const float E = k.factor;
    const float days = CONDAT.DAYMON(m);
    SystemMonth r;
    if (run.tank[s]) {
        r.loss = (kRatedTankTemperatureShare * RAWDAT.DHWTMP() - RAWDAT.DHWMON(3 + s, m)) * k.UA * days *
                 kMJPerWattDay;
    } else if ((f == 2 || f == 4) && q >= 4 && q <= 6) {
        // Without a tank, these types lose in proportion to the net load; the other types with f
        // above 1 keep a loss of 0.
        r.loss = k.b * net;
    }
    if (f > 1) {
        // Fuel 5 takes its flue loss straight from the factor, so net + flue equals net / E: 1000
        // MJ at E = 0.8 adds 250 MJ. The energy counts 0.4 of the pilot, while the callers count
        // 0.22 of it as heat to the house.
        const float flue = f == 5 ? (1.0f - E) * net / E : k.a * net;
        r.energy = 0.4f * pilot + net + r.loss + flue;
    } else if (q < 5) {
        // Without a tank the loss is the whole gap between net and net / E; with one, the loss
        // from UA computed above stands.
        if (!run.tank[s]) r.loss = (1.0f - E) * net / E;
        r.energy = net + r.loss;
    } else {
        // This discards even a tank loss computed above, so the house receives no loss heat from
        // these types.
        r.loss = 0.0f;
        r.energy = net / E;
    }
    return r;
}

// The month's heat given off by the hot-water use that does not depend on
// the system (before its pilot and tank loss), MJ.
float commonHeatToHouse(int m) {
    const float days = CONDAT.DAYMON(m);
    const float occupants = RAWDAT.DHWOCC();
    // The reference is 3.5 occupants and water at 60 °C, where G is 4.4 MJ a day. With DHWMON(1,
    // m) at 20 the other bracket is 3.7 - 3.7 = 0, so a month of 31 days gives 136.4 MJ. Each
    // further occupant lowers the day's figure by 0.83 - 0.14 = 0.69 MJ.
    const float G = (occupants / 3.5f - 1.0f) * 0.5f + (RAWDAT.DHWTMP() - 60.0f) * 0.1f + 4.4f;
    return (((RAWDAT.DHWMON(1, m) - 10.0f) * 0.37f - 3.7f) - (occupants - 3.5f) * 0.83f) * days + G * days;
}

void setUpYear(HotWaterRun& run) {
    run = HotWaterRun{};
    SUMMR1.DHWSOL = 0.0f;
    SUMMR1.DHWLD = 0.0f;
    SUMMR1.DHWFU1 = 0.0f;
    SUMMR1.DHWFU2 = 0.0f;
    // The fuel codes too: only a system the house has sets its own below,
    // and a code left from the house calculated before would bill that
    // fuel's minimum charge for the hot water this house has not.
    SUMMR1.DHWFC1() = 0;
    SUMMR1.DHWFC2() = 0;
    float f = 1.075f;
    if (RAWDAT.DHWIDX(1) > 0) {
        run.s1 = RAWDAT.DHWIDX(1);
        run.s2 = RAWDAT.DHWIDX(2);
    }
    // The range tests precede the DHWEQP read because s1 is its index. A house that fails here
    // keeps the arrangement none, and f = 0 makes its reference energy 0.
    if (run.s1 < 1 || run.s1 > 2 || run.s2 < 1 || run.s2 > 2 || RAWDAT.DHWEQP(run.s1) < 2) {
        f = 0.0f;
    } else {
        SUMMR1.DHWLD = RAWDAT.DHWANN;
        for (int s = 1; s <= 2; ++s) run.tank[s] = RAWDAT.DHWVOL(s) > 1.0f;
        if (RAWDAT.DHWIDX(1) > 0) {
            run.arrangement = Arrangement::solarAssisted;
            run.solarShare = solarShare();
            SUMMR1.DHWFC2() = RAWDAT.DHWFUL(run.s2);
            if (SUMMR1.DHWFC2() > 1) f = 1.72f;
        } else {
            SUMMR1.DHWFC1() = RAWDAT.DHWFUL(run.s1);
            if (SUMMR1.DHWFC1() > 1) f = 1.72f;
            if (RAWDAT.DHWEQP(run.s2) < 2) {
                run.arrangement = Arrangement::oneSystem;
            } else {
                run.arrangement = Arrangement::twoSystems;
                SUMMR1.DHWFC2() = RAWDAT.DHWFUL(run.s2);
                if (SUMMR1.DHWFC2() > 1) f = 1.72f;
            }
        }
    }
    FUELC01.DEVFUL(3) = int16_t(SUMMR1.DHWFC1());
    FUELC01.DEVFUL(4) = int16_t(SUMMR1.DHWFC2());
    // A TANNUAL of 9.5 makes the bracket cancel the 45.5 and leaves f x 17082: about 18363 MJ with
    // f at 1.075 and 29381 MJ with 1.72.
    SUMMR1.DHWREF = (55.0f - PARM.TANNUAL()) * f * 17082.0f / 45.5f;
}

float columnSum(int d) {
    float sum = 0.0f;
    for (int m = 1; m <= 12; ++m) sum += FUELC01.DEVMON(d, m);
    return sum;
}

void closeYear(const HotWaterRun& run) {
    // Sum before the columns are cleared or moved below. Run this once per set-up: with solar
    // assistance or one system, a second pass would read columns already emptied.
    SUMMR1.DHWFU1 = columnSum(3);
    SUMMR1.DHWFU2 = columnSum(4);
    const float annual = RAWDAT.DHWANN;
    switch (run.arrangement) {
        case Arrangement::solarAssisted:
            RAWDAT.DHWEFF(run.s2) = (annual - SUMMR1.DHWFU1) * 100.0f / std::max(SUMMR1.DHWFU2.get(), 0.01f);
            SUMMR1.DHWFUT = SUMMR1.DHWFU2;
            SUMMR1.DHWEN2() = SUMMR1.DHWFU2;
            for (int m = 1; m <= 12; ++m) FUELC01.DEVMON(3, m) = 0.0f;
            break;
        case Arrangement::oneSystem:
            for (int m = 1; m <= 12; ++m) {
                // hotWaterOneSystem leaves the energy in column 4, but set-up stored a single
                // system's fuel code for column 3, so the months move there to match it.
                FUELC01.DEVMON(3, m) = FUELC01.DEVMON(4, m);
                FUELC01.DEVMON(4, m) = 0.0f;
            }
            SUMMR1.DHWFU1 = SUMMR1.DHWFU2;
            SUMMR1.DHWFU2 = 0.0f;
            RAWDAT.DHWEFF(run.s1) = annual * 100.0f / std::max(SUMMR1.DHWFU1.get(), 0.01f);
            break;
        case Arrangement::twoSystems:
            // 75 and 25 are the load shares times 100. A load of 16000 MJ met with 20000 MJ gives
            // the first system 60 %.
            RAWDAT.DHWEFF(run.s1) = annual * 75.0f / std::max(SUMMR1.DHWFU1.get(), 0.01f);
            RAWDAT.DHWEFF(run.s2) = annual * 25.0f / std::max(SUMMR1.DHWFU2.get(), 0.01f);
            break;
        case Arrangement::none:
            return;
    }
    if (run.arrangement != Arrangement::solarAssisted) {
        SUMMR1.DHWFUT = SUMMR1.DHWFU1 + SUMMR1.DHWFU2;
        SUMMR1.DHWEN1() = SUMMR1.DHWFU1;
        SUMMR1.DHWEN2() = SUMMR1.DHWFU2;
    }
    trace("(A,5F12.1)", {" DHW Sys load, column 1, column 2, total, reference", annual, SUMMR1.DHWFU1.get(),
                         SUMMR1.DHWFU2.get(), SUMMR1.DHWFUT.get(), SUMMR1.DHWREF.get()});
    if (run.arrangement == Arrangement::oneSystem && diagnosticsOn()) {
        float sum = 0.0f;
        for (int m = 1; m <= 12; ++m) sum += run.standby[m];
        // A year has 31.536 million seconds, so the division turns MJ into mean watts: 3153.6 MJ
        // shows as 100.
        ROUTSTR(composeLine("(A,12F9.1,F9.2)", {" DHW standby", run.standby[1], run.standby[2], run.standby[3],
                                                run.standby[4], run.standby[5], run.standby[6], run.standby[7],
                                                run.standby[8], run.standby[9], run.standby[10], run.standby[11],
                                                run.standby[12], sum / 31.536f}));
    }
}

// A host that drives the model through its exported entries month by month
// passes no state: its run lives here between those calls, started afresh
// by DHWSYS's set-up call. The monthly balance keeps its own run instead.
HotWaterRun& hostRun() {
    static HotWaterRun run;
    return run;
}

}  // namespace

float countedEnergyFactor(float entered) { return std::min(entered, kLargestFactor); }

void hotWaterSystems(HotWaterRun& run, int32_t m) {
    if (m < 1) {
        setUpYear(run);
        return;
    }
    if (run.arrangement == Arrangement::none) return;
    if (m > 12) {
        closeYear(run);
        return;
    }
    const float height = 1.28f;
    switch (run.arrangement) {
        case Arrangement::solarAssisted:
            hotWaterOneSystem(run, m, run.s2, run.tank[run.s2], run.solarShare, height);
            break;
        case Arrangement::oneSystem:
            hotWaterOneSystem(run, m, run.s1, run.tank[run.s1], 0.0f, height);
            // GenDat(40) holds the loss that the call above has just written, so it is read before
            // another call replaces it.
            run.standby[m] = RAWDAT.GenDat(40);
            break;
        default:
            hotWaterTwoSystems(run, m, run.s1, run.s2, run.tank[run.s1], run.tank[run.s2], height);
            break;
    }
}

void hotWaterOneSystem(HotWaterRun& run, int32_t m, int32_t s, bool tank, float share, float height) {
    if (m < 1 || m > 12 || s < 1 || s > 2) return;
    run.tank[s] = tank;
    // Done in month 1 only, so a low factor raises its message once and not twelve times.
    if (m == 1) run.system[s] = systemConstants(s, usableFactor(s, 0.1f, kLowFactorMessage), tank, height);
    const float load = RAWDAT.DHWMON(3, m);
    const float pilot = RAWDAT.DHWPIL(s) * CONDAT.DAYMON(m);
    const float horizontal = RAWDAT.HORANN;
    // The year's share is spread by the month's part of the horizontal value and capped at the
    // load, so the net load cannot go negative. A share of 6000 with a tenth of it in this month
    // offers 600, but a load of 500 takes only 500.
    const float solar = horizontal > 0.0f ? std::min(PARM.HHOR(m) * share / horizontal, load) : 0.0f;
    SUMMR1.DHWSLM(m) = solar;
    const SystemMonth r = systemMonth(run, m, s, load - solar, pilot);
    RAWDAT.DHWMON(5 + s, m) = commonHeatToHouse(m) + 0.22f * pilot + r.loss;
    FUELC01.DEVMON(3, m) = solar;
    FUELC01.DEVMON(4, m) = r.energy;
    RAWDAT.GenDat(40) = r.loss;
}

void hotWaterTwoSystems(HotWaterRun& run, int32_t m, int32_t s1, int32_t s2, bool tank1, bool tank2, float height) {
    if (m < 1 || m > 12 || s1 < 1 || s1 > 2 || s2 < 1 || s2 > 2) return;
    run.tank[s1] = tank1;
    run.tank[s2] = tank2;
    if (m == 1) {
        run.system[s1] = systemConstants(s1, usableFactor(s1, 0.01f, kLowFactorMessageSystem1), tank1, height);
        run.system[s2] = systemConstants(s2, usableFactor(s2, 0.01f, kLowFactorMessageSystem2), tank2, height);
    }
    const float load = RAWDAT.DHWMON(3, m);
    const float common = commonHeatToHouse(m);
    const float days = CONDAT.DAYMON(m);
    const std::array<int, 2> systems{s1, s2};
    const std::array<float, 2> shares{0.75f, 0.25f};
    float loss = 0.0f;
    for (int k = 0; k < 2; ++k) {
        // Position k picks the load share and the DEVMON column, while the system number s picks
        // the DHWMON row, so swapping s1 and s2 moves the shares but not the rows.
        const int s = systems[k];
        const float pilot = RAWDAT.DHWPIL(s) * days;
        const SystemMonth r = systemMonth(run, m, s, load * shares[k], pilot);
        RAWDAT.DHWMON(5 + s, m) = common * shares[k] + 0.22f * pilot + r.loss;
        FUELC01.DEVMON(3 + k, m) = r.energy;
        loss += r.loss;
    }
    SUMMR1.DHWSLM(m) = 0.0f;
    RAWDAT.GenDat(40) = loss;
}

}  // namespace ovt

void DHWSYS(const int32_t& m) { ovt::hotWaterSystems(ovt::hostRun(), m); }

void DHWONE(const int32_t& m, const int32_t& s, const int32_t&, const int32_t& tank, const float& share,
            const float& height) {
    ovt::hotWaterOneSystem(ovt::hostRun(), m, s, tank != 0, share, height);
}

void DHWTWO(const int32_t& m, const int32_t& s1, const int32_t& s2, const int32_t& tank1, const int32_t& tank2,
            const float& height) {
    ovt::hotWaterTwoSystems(ovt::hostRun(), m, s1, s2, tank1 != 0, tank2 != 0, height);
}

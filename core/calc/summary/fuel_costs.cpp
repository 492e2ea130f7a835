#include <array>
#include <cmath>
#include <string>

#include "core/calc/summary/annual_summary.h"
#include "core/calc/summary/device_units.h"
#include "core/include/shown_cost_total.h"
#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/fuelc.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/fuel/fuel_blocks.h"
#include "core/services/fuel/fuel_defaults.h"
#include "core/services/fuel/rate_picks.h"
#include "core/services/texts/text_store.h"

namespace ovt {

namespace {

constexpr int32_t kNoBlockMessage = 1144;
constexpr int32_t kChoiceBeyondBlocksLine = 1076;
constexpr int32_t kChoiceBeyondBlocksMessage = 1145;
constexpr int32_t kUnsuitedUnitMessage = 1087;
constexpr int32_t kAnnualCostsLine = 1153;
constexpr int32_t kDefaultRateMessage = 2208;
constexpr int kFuels = 5;

std::string fuelName(int f) { return std::string(trimmed(REPTCHC.RESC11(f).view())); }

// The block of each fuel for each month, or the reason there is none.
struct BlockChoice {
    std::array<std::array<int, 13>, kFuels + 1> block{};
    bool ok = true;
};

BlockChoice chooseBlocks() {
    BlockChoice choice;
    for (int f = 1; f <= kFuels; ++f) {
        const int count = blocksOfFuel(f).count;
        if (count == 0) {
            FUELC01.FCFLdd = 0;
            FUELC01.FRSet = 0;
            COREMB(composeLine(messageText(kNoBlockMessage), {int32_t(f)}));
            choice.ok = false;
            return choice;
        }
        for (int m = 1; m <= 12; ++m) {
            const int b = blockInUse(f, m);
            if (b == 0) {
                const int s = std::max<int>(RAWDAT.FCSEL()(f, m), 1);
                FUELC01.FCFLdd = 0;
                FUELC01.FRSet = 0;
                ROUTSTR(composeLine(messageText(kChoiceBeyondBlocksLine),
                                    {int32_t(f), int32_t(m), int32_t(s), int32_t(count)}));
                COREMB(messageText(kChoiceBeyondBlocksMessage));
                choice.ok = false;
                return choice;
            }
            choice.block[f][m] = b;
        }
    }
    return choice;
}

int woodKindOfDevice(int d) {
    switch (d) {
        case 3: return RAWDAT.GenDes(158);
        case 4: return RAWDAT.GenDes(159);
        case 8: return RAWDAT.GenDes(160);
        case 9: return RAWDAT.GenDes(161);
        default: return RAWDAT.GenDes(157);
    }
}

// Adds each device's monthly energy, in GJ, to its fuel; answers how many
// devices use each fuel.
std::array<int, kFuels + 1> monthlyEnergyByFuel() {
    std::array<int, kFuels + 1> devices{};
    for (int d = 1; d <= FUELC01.NDEV && d <= 16; ++d) {
        const int g = FUELC01.DEVFUL(d);
        if (g < 1 || g > kFuels) continue;
        float k = deviceKeptInKwh(d) ? 0.0036f : 0.001f;
        if (g == 5) k *= woodFactor(woodKindOfDevice(d));
        ++devices[g];
        for (int m = 1; m <= 12; ++m) FUELC01.FCMON(g, m) += FUELC01.DEVMON(d, m) * k;
    }
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(A,5I4)", {"# of devices using each fuel ", int32_t(devices[1]), int32_t(devices[2]),
                                        int32_t(devices[3]), int32_t(devices[4]), int32_t(devices[5])}));
    }
    return devices;
}

bool unitSuits(int f, int K) { return K >= 1 && K <= 4 && !(f == 1 && K >= 3); }

// A placeholder rate, not a tariff: a library's own default block (the
// fuel's letter for id, 50 a unit, the comment marked "!!!!" at its end),
// or a default block the core made for a fuel its rates lacked, as it made
// it, which a library the user saved may hold.
bool isDefaultBlock(int f, int b) {
    if (DEVICE.IODFLT(23) != kInteractiveProgram) return false;
    const FuelBlocks table = tableBlocks();
    if (madeAsDefault(table, b, f, tableDefaults()) || madeAsDefault(table, b, f, kBufferDefaults)) return true;
    if (std::fabs(FUELC01.FCOST()(b, 4) - 50.0f) >= 0.001f) return false;
    const std::string_view id = trimmed(FUELC02.FuelID(b).view());
    if (id.size() != 1 || id[0] != CTLCHR.fuelLetters(f)) return false;
    return FUELC02.FUELNM(b).view().substr(26, 4) == "!!!!";
}

}  // namespace

// The cost of quantity Q under block b: the minimum charge covers the
// included quantity, then up to four tiers. A tier whose next limit is empty
// runs to 99999; a quantity beyond the last tier reached is priced at that
// tier's price.
float blockCost(int b, float Q) {
    const auto v = [b](int c) { return FUELC01.FCOST()(b, c).get(); };
    float C = v(2);
    float p = v(1);
    for (int t = 1; t <= kRateSteps; ++t) {
        float L = v(2 * t + 1);
        const float P = v(2 * t + 2);
        const bool last = t == kRateSteps || v(2 * t + 3) < kEmptyStepLimit;
        if (t < kRateSteps && last) L = kOpenStepLimit;
        if (Q <= L) {
            if (Q > p) C += (Q - p) * P;
            break;
        }
        C += (L - p) * P;
        p = L;
        if (last) {
            C += (Q - p) * P;
            break;
        }
    }
    return C;
}

void fuelCosts() {
    FUELC01.FCVALID = 0;
    if (FUELC01.FCFLdd == 0 || FUELC01.FRSet == 0 || FUELC01.FCLBOK() == 0) return;
    std::array<int32_t, kFuelTypes> found{};
    int32_t ok = 0;
    FUELDF(found, ok);
    const BlockChoice choice = chooseBlocks();
    if (!choice.ok) return;
    const std::array<int, kFuels + 1> devices = monthlyEnergyByFuel();
    bool unsuited = false;
    for (int f = 1; f <= 6; ++f) FUELC01.FCTOT(f) = 0.0f;
    for (int f = 1; f <= kFuels; ++f) {
        if (devices[f] == 0) continue;
        for (int m = 1; m <= 12; ++m) {
            const int b = choice.block[f][m];
            const int K = FUELC01.FCKIND()(b);
            float Q = 0.0f;
            if (!unitSuits(f, K)) {
                if (!unsuited) {
                    const std::string text = composeLine(messageText(kUnsuitedUnitMessage), {fuelName(f)});
                    ROUTSTR(text);
                    COREMB(text);
                }
                unsuited = true;
                if (K >= 1 && K <= 4) Q = FUELC01.FCMON(f, m) * CONDAT.FCCONV(f, K);
            } else {
                if (K == 1 && isDefaultBlock(f, b)) found[f - 1] = f;
                Q = FUELC01.FCMON(f, m) * CONDAT.FCCONV(f, K);
            }
            FUELC01.FCMON(f, m) = blockCost(b, Q);
            FUELC01.FCTOT(f) += FUELC01.FCMON(f, m);
        }
    }
    for (int m = 1; m <= 12; ++m) {
        float total = 0.0f;
        for (int f = 1; f <= kFuels; ++f) total += FUELC01.FCMON(f, m);
        FUELC01.FCMON(6, m) = total;
    }
    // Every output shows the fuels' annual costs to the cent beside this
    // total, and the savings subtract totals: the total adds the cents
    // shown, so that it never differs by a cent from the lines above it.
    std::array<float, kFuels> costs{};
    for (int f = 1; f <= kFuels; ++f) costs[std::size_t(f - 1)] = FUELC01.FCTOT(f);
    FUELC01.FCTOT(6) = shownCostTotal(costs);
    FUELC01.FCVALID = unsuited ? 0 : 1;
    if (DEVICE.IODFLT(10) != 0 || diagnosticsOn()) {
        ROUTSTR(composeLine(messageText(kAnnualCostsLine),
                            {FUELC01.FCTOT(1).get(), FUELC01.FCTOT(2).get(), FUELC01.FCTOT(3).get(),
                             FUELC01.FCTOT(4).get(), FUELC01.FCTOT(5).get(), FUELC01.FCTOT(6).get()}));
    }
    bool withheld = false;
    for (int f = 1; f <= kFuels; ++f) {
        if (FUELC01.FCTOT(f) <= 0.01f || found[f - 1] != f) continue;
        COREMB(composeLine(messageText(kDefaultRateMessage), {fuelName(f)}));
        withheld = true;
    }
    // Withheld costs are not valid ones: readers show the fuels as unpriced,
    // not as free.
    if (withheld) {
        for (int f = 1; f <= 6; ++f) FUELC01.FCTOT(f) = 0.0f;
        FUELC01.FCVALID = 0;
    }
}

}  // namespace ovt

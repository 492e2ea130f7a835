/*
 * Copies results and house data from the calculation records into the numbered slots of the export
 * arrays, converting units where a slot needs it. The functions read the records directly, so they
 * must run while those still hold the case wanted. takeCaseHouse passes its own slot numbers to
 * takeFlowsAndCredits, which lets another export keep the same four values elsewhere.
 */
#include "core/cases/calculated_case_values.h"

#include <cassert>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/component_types.h"
#include "core/records/foundation_kinds.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"

namespace ovt {
namespace {

constexpr float kMegajoulesPerKilowattHour = 3.6f;
constexpr float kPercent = 100.0f;
constexpr float kThousand = 1000.0f;
constexpr int kYear = 13;
constexpr int kFirstEnvelopeLoss = 5, kLastEnvelopeLoss = 17;  // HTLOSS of the component types
constexpr int kZones = 3, kWindowRows = 8;
constexpr int kFloorArea = 5;                                  // rFndatn(i, 5)
constexpr int kWalkoutSlabAreas[] = {36, 37};                  // rFndatn(i, 36), (i, 37)
constexpr int16_t kSupplementaryVentilation = 2;               // GenDes(91)
constexpr int16_t kCreditEntered = 1;                          // GenDes(143), GenDes(144)

// The element k (from 1) of an export array.
template <typename T>
T& at(std::span<T> values, int k) {
    // Slots count from 1, so slot 1 is values[0]. The span must reach the highest slot written: 58
    // in takeCalculatedCase, 73 in takeCaseHouse.
    assert(k >= 1 && std::size_t(k) <= values.size());
    return values[std::size_t(k - 1)];
}

bool hasHeatPump() { return RAWCHR.HTPUMP(1) == 'Y'; }

// The loss through the envelope components the house has.
float lossOfPresentComponents() {
    float sum = 0.0f;
    for (int k = kFirstEnvelopeLoss; k <= kLastEnvelopeLoss; ++k) {
        // A type with no components is skipped, whatever value its HTLOSS entry holds.
        if (RAWDAT.NumComp(std::size_t(k)) > 0) sum += CALDAT.HTLOSS(k);
    }
    return sum;
}

}  // namespace

float windowAndDoorLoss() {
    float sum = 0.0f;
    for (int z = 1; z <= kZones; ++z) {
        for (int w = 1; w <= kWindowRows; ++w) sum += SUMMR1.WINHL(z, w);
        sum += SUMMR1.DORHL(z);
    }
    return sum;
}

float heatingEnergy() {
    Summr1Record& s = SUMMR1;
    return hasHeatPump() ? s.DEVNRG(7) + s.DEVNRG(8) : float(s.DEVNRG(2));
}

// The stored efficiency is a fraction: 0.8 comes out as 80. With a heat pump it is the yearly
// entry, 13, of HPMON.
float heatingEfficiencyPercent() { return (hasHeatPump() ? HEATPM.HPMON(kYear, 1) : RAWDAT.HTGEFF()) * kPercent; }

void takeCalculatedCase(std::span<float> rExtra) {
    RawdatRecord& r = RAWDAT;
    CaldatRecord& c = CALDAT;
    Summr1Record& s = SUMMR1;
    auto x = [&](int k) -> float& { return at(rExtra, k); };
    // Two runs of four: GenDat(82..85) go to slots 9..12 and GenDat(88..91) to slots 20..23.
    for (int k = 0; k < 4; ++k) {
        x(9 + k) = r.GenDat(std::size_t(82 + k));
        x(20 + k) = r.GenDat(std::size_t(88 + k));
    }
    x(13) = r.GenDat(87) * kThousand;
    // The kWh become MJ before SPCON is added: 100 kWh gives 360.
    x(14) = HRVDAT.HRVKWH(kYear) * kMegajoulesPerKilowattHour + s.SPCON;
    x(24) = r.GenDat(93);
    x(31) = r.GenDat(94);
    x(32) = r.GenDat(95);
    x(33) = c.HTLOSS(27);
    x(34) = lossOfPresentComponents();
    x(35) = c.HTLOSS(1);
    x(36) = c.HTLOSS(2);
    x(53) = c.HTLOSS(4);
    x(37) = windowAndDoorLoss();
    x(43) = r.GenDat(71);
    x(45) = heatingEnergy();
    x(48) = heatingEfficiencyPercent();
    x(50) = c.DESHTL;
    x(55) = c.CmpA(4, 0);
    x(57) = r.GenDat(86);
    x(58) = r.GenDat(92);
}

void takeCaseHouse(std::span<int32_t> iExtra, std::span<float> rExtra) {
    RawdatRecord& r = RAWDAT;
    auto x = [&](int k) -> float& { return at(rExtra, k); };
    at(iExtra, 20) = r.NumComp(kPonyWalls) > 0 ? 1 : 0;

    float basements = 0.0f, walkoutSlabs = 0.0f, others = 0.0f, slabs = 0.0f;
    for (std::size_t i = 1; i <= maxFoundations; ++i) {
        // Kinds of 1 or less add nothing. The test for the remaining kinds comes last, since
        // placed earlier it could take the named ones into `others`.
        const int kind = BSMT96.iFndatn(i, 1);
        const float floor = BSMT96.rFndatn(i, kFloorArea);
        if (kind == kBasement) {
            basements += floor;
        } else if (kind == kWalkoutBasement) {
            // A walkout basement counts by its two slab areas, not by floor item 5.
            for (int k : kWalkoutSlabAreas) walkoutSlabs += BSMT96.rFndatn(i, std::size_t(k));
        } else if (kind == kSlabOnGrade) {
            slabs += floor;
        } else if (kind > 1) {
            others += floor;
        }
    }
    x(64) = basements;
    x(65) = walkoutSlabs;
    x(66) = others;
    x(67) = slabs;

    takeFlowsAndCredits(rExtra, {68, 69, 72, 73});
}

void takeFlowsAndCredits(std::span<float> rExtra, FlowAndCreditSlots slots) {
    RawdatRecord& r = RAWDAT;
    HrvdatRecord& h = HRVDAT;
    auto x = [&](int k) -> float& { return at(rExtra, k); };
    const bool supplementary = r.GenDes(91) == kSupplementaryVentilation;
    x(slots.supply) = h.HRVV17() + (supplementary ? float(r.GenDat(63)) : 0.0f);
    x(slots.exhaust) = h.HRVV18() + (supplementary ? float(h.HRVQ54()) : 0.0f);
    // A positive GenDat(144) wins whatever the flag says: 500 there with 300 in GenDat(131) gives
    // 500. Otherwise GenDat(131) counts if GenDes(143) is 1, else the credit is 0.
    x(slots.firstCredit) =
        r.GenDat(144) > 0.0f ? float(r.GenDat(144)) : r.GenDes(143) == kCreditEntered ? float(r.GenDat(131)) : 0.0f;
    // GenDes(144) is a flag, not the amount GenDat(144) used above.
    x(slots.secondCredit) = r.GenDes(144) == kCreditEntered ? float(r.GenDat(132)) : 0.0f;
}

}  // namespace ovt

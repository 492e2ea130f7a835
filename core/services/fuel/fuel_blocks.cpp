/*
 * Gives the core's table and a host's buffer one view made of references, and fills, copies,
 * searches and checks rate blocks through it, so a write through the view lands in the records
 * themselves. The table helpers clamp the counts kept in FUELC01, which holds their loops within
 * the 80 blocks. The checks answer with a field number: impossibleBlockField settles fuel type and
 * units first, then leaves the ten values to impossibleBlockValue.
 */
#include "core/services/fuel/fuel_blocks.h"

#include <algorithm>
#include <cmath>

namespace ovt {
FuelBlocks tableBlocks() {
    return {FUELC01.FUELRT, FUELC01.FUELUNT, FUELC01.FUELTYP, FUELC02.FuelID, FUELC02.FUELNM};
}

FuelBlocks bufferBlocks(FcstrecRecord& buffer) {
    return {buffer.FUELRT, buffer.FUELUNT, buffer.FUELTYP, buffer.FuelID, buffer.FUELNM};
}

void emptyBlock(const FuelBlocks& blocks, int32_t g) {
    blocks.ids(g).blank();
    blocks.names(g).blank();
    blocks.types(g) = 0;
    blocks.units(g) = 1;
    for (std::size_t c = 1; c <= fuelBlockValues; ++c) blocks.values(g, c) = 0.0f;
}

void copyBlock(const FuelBlocks& from, int32_t g, const FuelBlocks& to, int32_t h) {
    to.ids(h) = from.ids(g);
    to.names(h) = from.names(g);
    to.types(h) = from.types(g);
    to.units(h) = from.units(g);
    for (std::size_t c = 1; c <= fuelBlockValues; ++c) to.values(h, c) = from.values(g, c);
}

void setDefaultBlock(const FuelBlocks& blocks, int32_t g, int32_t k, std::string_view id,
                     float price) {
    // Units index 1 and a zero in value 5 come from this call. That zero makes tier 1 the last
    // tier, so one price covers everything up to the open limit.
    emptyBlock(blocks, g);
    blocks.ids(g).assign(id);
    blocks.types(g) = k;
    blocks.values(g, 3) = kOpenStepLimit;
    blocks.values(g, 4) = price;
}

int32_t tableCapacity() { return std::clamp<int32_t>(FUELC01.NMAXFUEL, 0, kBlockCapacity); }

int32_t tableCount() { return std::clamp<int32_t>(FUELC01.NUMFUEL, 0, tableCapacity()); }

void emptyTable() {
    const FuelBlocks table = tableBlocks();
    for (int32_t g = 1; g <= tableCapacity(); ++g) emptyBlock(table, g);
    FUELC01.NUMFUEL = 0;
}

BlocksOfFuel blocksOfFuel(int32_t k) {
    BlocksOfFuel listed;
    for (int32_t g = 1; g <= tableCount() && listed.count < int32_t(kMaxBlocksPerFuel); ++g) {
        if (FUELC01.FUELTYP(g) == k) listed.block[listed.count++] = g;
    }
    return listed;
}

bool hasFuel(const FuelBlocks& blocks, int32_t count, int32_t k) {
    for (int32_t g = 1; g <= count; ++g) {
        if (blocks.types(g) == k) return true;
    }
    return false;
}

int32_t impossibleBlockValue(const FuelBlocks& blocks, int32_t g) {
    const auto v = [&](int32_t c) { return float(blocks.values(g, std::size_t(c))); };
    for (int32_t c = 1; c <= int32_t(fuelBlockValues); ++c) {
        // The comparison alone rejects NaN and plus infinity but would let minus infinity through,
        // hence isfinite.
        if (!(std::isfinite(v(c)) && v(c) < kValueBound)) return c;
    }
    if (v(1) < 0.0f) return 1;
    if (v(2) < 0.0f) return 2;
    float level = v(1);
    int32_t levelValue = 1;
    for (int32_t t = 1; t <= kRateSteps; ++t) {
        if (v(2 * t + 2) < 0.0f) return 2 * t + 2;
        // A tier whose next limit is empty is the last and runs to the open limit.
        const bool last = t == kRateSteps || v(2 * t + 3) < kEmptyStepLimit;
        const bool open = t < kRateSteps && last;
        // An open tier ignores its own limit: V1 = 100, V3 = 50, V5 = 0 passes this test with
        // 99999. With V5 = 200 tier 1 is not the last, so 50 is compared with 100 and the answer
        // is 3.
        const float limit = open ? kOpenStepLimit : v(2 * t + 1);
        // When even the open limit is too low, the level before it is at fault: V1 = 100000 with
        // V5 = 0 answers 1.
        if (limit < level) return open ? levelValue : 2 * t + 1;
        if (last) return 0;
        level = limit;
        levelValue = 2 * t + 1;
    }
    return 0;
}

bool blockPricesPossible(const FuelBlocks& blocks, int32_t g) { return impossibleBlockValue(blocks, g) == 0; }

int32_t unitsOfFuel(int32_t k) {
    constexpr int32_t kElectricity = 1;
    if (k < 1 || k > kFuelTypes) return 0;
    return k == kElectricity ? 2 : 4;
}

int32_t impossibleBlockField(const FuelBlocks& blocks, int32_t g) {
    const int32_t units = unitsOfFuel(blocks.types(g));
    if (units == 0) return kFuelTypeField;
    if (blocks.units(g) < 1 || blocks.units(g) > units) return kUnitsField;
    return impossibleBlockValue(blocks, g);
}

}  // namespace ovt

/*
 * Gives a fuel cost record indexed access to its rate blocks, sorts those blocks and moves the
 * record to and from an archive. A table of member pointers ties each units member to its price,
 * and sorting, storing and loading all reach the blocks through units() and price(). store and
 * load must keep the same order of fields.
 */
#include "app/fuel_cost_library/fuel_cost_data.h"

#include <cmath>
#include <utility>

namespace ovt::fuelcost {
namespace {

using Pair = std::pair<float CFuelCostData::*, float CFuelCostData::*>;  // units, price
constexpr std::array<Pair, kRatePairs> kPairs{{
    {&CFuelCostData::m_fUnits1, &CFuelCostData::m_fPrice1},
    {&CFuelCostData::m_fUnits2, &CFuelCostData::m_fPrice2},
    {&CFuelCostData::m_fUnits3, &CFuelCostData::m_fPrice3},
    {&CFuelCostData::m_fUnits4, &CFuelCostData::m_fPrice4},
}};

}  // namespace

// `k` runs from 0 to kRatePairs - 1 and is not checked.
float& CFuelCostData::units(int k) { return this->*kPairs[std::size_t(k)].first; }
float& CFuelCostData::price(int k) { return this->*kPairs[std::size_t(k)].second; }

void CFuelCostData::SortRateBlocks() {
    for (int q = kRatePairs - 1; q >= 1; --q) {
        int s = 0;
        float largest = std::trunc(units(0));
        for (int r = 0; r <= q; ++r) {
            // Zero units rank above any other value, so empty blocks gather at the end: 500, 0,
            // 100, 0 becomes 100, 500, 0, 0.
            if ((largest != 0 && largest < units(r)) || units(r) == 0) {
                s = r;
                largest = std::trunc(units(r));
            }
        }
        std::swap(units(q), units(s));
        std::swap(price(q), price(s));
    }
}

void CFuelCostData::store(platform::ArchiveWriter& out) const {
    out.text(m_strRateId);
    out.i32(m_nBlockId);
    out.text(m_strComment);
    out.i16(m_nUnits);
    out.i32(m_nFuel);
    out.f32(m_fMinCharge);
    out.f32(m_fMinUnits);
    for (int k = 0; k < kRatePairs; ++k) out.f32(price(k));
    for (int k = 0; k < kRatePairs; ++k) out.f32(units(k));
}

void CFuelCostData::load(platform::ArchiveReader& in) {
    m_strRateId = in.text();
    m_nBlockId = in.i32();
    m_strComment = in.text();
    m_nUnits = in.i16();
    m_nFuel = in.i32();
    m_fMinCharge = in.f32();
    m_fMinUnits = in.f32();
    for (int k = 0; k < kRatePairs; ++k) price(k) = in.f32();
    for (int k = 0; k < kRatePairs; ++k) units(k) = in.f32();
    // store does not write this flag, so a loaded record starts as not deleted.
    m_bDeleted = 0;
}

}  // namespace ovt::fuelcost

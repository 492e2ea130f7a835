// CFuelCostData: one rate block of a fuel-cost library, a tariff of one
// fuel: its identifier and comment, a units code, a minimum charge with the
// units it covers and four further (units, price per unit) pairs. Texts are
// Windows-1252, as the files hold them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/archive.h"

namespace ovt::fuelcost {

// Fuels: 0 electricity, 1 natural gas, 2 oil, 3 propane, 4 wood.
inline constexpr int32_t kFuels = 5;
inline constexpr int32_t kRatePairs = 4;

struct CFuelCostData {
    int32_t m_nBlockId = 0;
    int32_t m_bDeleted = 0;  // never stored
    int32_t m_bInTree = 0;   // never stored
    int32_t m_nFuel = 0;
    float m_fMinCharge = 0;
    float m_fMinUnits = 0;
    // A new block is in the first units of its fuel's list (code 1), as the
    // page shows it: 0 is no units code, and readers refuse it.
    int16_t m_nUnits = 1;
    float m_fPrice1 = 0, m_fUnits1 = 0;
    float m_fPrice2 = 0, m_fUnits2 = 0;
    float m_fPrice3 = 0, m_fUnits3 = 0;
    float m_fPrice4 = 0, m_fUnits4 = 0;
    std::string m_strComment = "Put your comments here";
    std::string m_strRateId = "Block";

    // Rate pair k (0-3): its units and its price.
    float& units(int k);
    float& price(int k);
    float units(int k) const { return const_cast<CFuelCostData*>(this)->units(k); }
    float price(int k) const { return const_cast<CFuelCostData*>(this)->price(k); }

    // Orders the four pairs by units, those with units 0 last. The running
    // largest value is held as a whole number, so pairs whose units share
    // a whole-number part keep their order, and a first pair below 1 unit
    // counts as 0.
    void SortRateBlocks();

    // The block's body in the archive; loading clears m_bDeleted.
    void store(platform::ArchiveWriter& out) const;
    void load(platform::ArchiveReader& in);

    bool operator==(const CFuelCostData&) const = default;
};

// The fewest bytes a body takes: two empty texts, three integers of which
// one is 16-bit, and ten reals.
inline constexpr std::size_t kShortestBody = 1 + 4 + 1 + 2 + 4 + 10 * 4;

}  // namespace ovt::fuelcost

/*
 * Cuts rate IDs to a common key, on which both the comparison and the block search rest, while the
 * choice of a free ID leaves it to the caller's predicate to say what is taken.
 */
#include "app/fuel_cost_library/rate_ids.h"

#include <algorithm>
#include <cctype>

#include "core/records/fcstrec.h"

namespace ovt::fuelcost {
namespace {

constexpr std::size_t kKeptCharacters = sizeof(FcstrecRecord::FuelID) / fuelBlockCapacity;

}  // namespace

std::string rateIdKey(std::string_view rateId) {
    // With no NUL, find gives npos and the minimum ignores it. Blanks go after the cut, which may
    // expose them: "ABCDEF  Z" becomes "ABCDEF".
    rateId = rateId.substr(0, std::min({rateId.size(), rateId.find('\0'), kKeptCharacters}));
    while (!rateId.empty() && rateId.back() == ' ') rateId.remove_suffix(1);
    return std::string(rateId);
}

bool sameRateId(std::string_view a, std::string_view b) { return rateIdKey(a) == rateIdKey(b); }

int blockWithRateId(const std::vector<CFuelCostData>& blocks, int32_t fuel, std::string_view rateId, int except) {
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        const CFuelCostData& block = blocks[k];
        if (int(k) != except && block.m_bDeleted == 0 && block.m_nFuel == fuel && sameRateId(block.m_strRateId, rateId))
            return int(k);
    }
    return -1;
}

std::string freeRateId(std::string_view rateId, const std::function<bool(std::string_view)>& taken) {
    const std::string key = rateIdKey(rateId);
    if (!taken(key)) return key;
    // A number after a rate ID that ends in one is set apart from it.
    const bool endsInDigit = !key.empty() && std::isdigit(static_cast<unsigned char>(key.back())) != 0;
    // Ends only once `taken` returns false, so the predicate must refuse finitely many candidates.
    for (int n = 2;; ++n) {
        const std::string number = (endsInDigit ? "-" : "") + std::to_string(n);
        // The key gives up its tail to the number: "ABCDEFGH" gives "ABCDEFG2", "RATE2023" gives
        // "RATE20-2".
        const std::string candidate = key.substr(0, kKeptCharacters - std::min(number.size(), kKeptCharacters)) + number;
        if (!taken(candidate)) return candidate;
    }
}

}  // namespace ovt::fuelcost

// A rate ID names one block of its fuel in a library. A house keeps its pick
// of a fuel's block as that block's rate ID, so a second block of the fuel
// under the same ID could price a reopened house at the other one. The core
// keeps a rate ID as 8 characters up to a NUL, blanks to the right not
// counted: two rate IDs are the same when they are the same so kept.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/fuel_cost_library/fuel_cost_data.h"

namespace ovt::fuelcost {

// The rate ID as the core keeps it.
std::string rateIdKey(std::string_view rateId);
bool sameRateId(std::string_view a, std::string_view b);

// The index of a block not deleted, of `fuel`, other than the one at
// `except`, whose rate ID is `rateId`; -1 when there is none.
int blockWithRateId(const std::vector<CFuelCostData>& blocks, int32_t fuel, std::string_view rateId,
                    int except = -1);

// `rateId` when `taken` is false for it, else its first characters followed
// by 2, 3, ... (-2, -3, ... after a rate ID that ends in a digit) within the
// 8 characters the core keeps: the first such ID for which `taken` is false.
std::string freeRateId(std::string_view rateId, const std::function<bool(std::string_view)>& taken);

}  // namespace ovt::fuelcost

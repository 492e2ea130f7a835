#include <gtest/gtest.h>

#include <array>

#include "app/fuel_cost_library/fuel_cost_data.h"

namespace ovt::fuelcost {
namespace {

using Pairs = std::array<std::array<float, 2>, 4>;  // (units, price)

Pairs sorted(const Pairs& pairs) {
    CFuelCostData block;
    for (int k = 0; k < 4; ++k) {
        block.units(k) = pairs[std::size_t(k)][0];
        block.price(k) = pairs[std::size_t(k)][1];
    }
    block.SortRateBlocks();
    Pairs out;
    for (int k = 0; k < 4; ++k) out[std::size_t(k)] = {block.units(k), block.price(k)};
    return out;
}

// Whole units ascend with the zeros last (in no kept order); units that
// share a whole-number part keep their order, and a first pair below one
// unit counts as zero, so it ends among the zeros.
TEST(SortRateBlocks, OrdersThePairsAsTheRunningWholeNumberGives) {
    const struct {
        Pairs in, out;
    } cases[] = {
        {{{{500, 0.08f}, {0, 0}, {100, 0.1f}, {0, 0}}}, {{{100, 0.1f}, {500, 0.08f}, {0, 0}, {0, 0}}}},
        {{{{300, 3}, {0, 0}, {100, 1}, {200, 2}}}, {{{100, 1}, {200, 2}, {300, 3}, {0, 0}}}},
        {{{{4, 4}, {3, 3}, {2, 2}, {1, 1}}}, {{{1, 1}, {2, 2}, {3, 3}, {4, 4}}}},
        {{{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
        {{{{5.7f, 1}, {5.5f, 2}, {0, 0}, {0, 0}}}, {{{5.7f, 1}, {5.5f, 2}, {0, 0}, {0, 0}}}},
        {{{{0.5f, 1}, {200, 2}, {100, 3}, {0, 0}}}, {{{100, 3}, {200, 2}, {0.5f, 1}, {0, 0}}}},
        {{{{0, 9}, {50, 5}, {0, 8}, {10, 1}}}, {{{10, 1}, {50, 5}, {0, 9}, {0, 8}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(sorted(c.in), c.out) << c.in[0][0] << " " << c.in[1][0];
}

}  // namespace
}  // namespace ovt::fuelcost

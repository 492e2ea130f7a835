#include "core/records/device.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::valueAt;

// Taken before any test runs, so tests that change DEVICE cannot hide what
// the library ships.
const DeviceRecord shippedDevice = DEVICE;

constexpr std::size_t wordCount = sizeof(DeviceRecord) / 4;

struct ShippedWord {
    std::size_t byte;
    int32_t value;
};

// Every nonzero word as shipped; all other words of the record are 0.
constexpr ShippedWord shippedWords[] = {
    {0, 1}, {4, 7}, {8, 6}, {12, 2}, {16, 3}, {20, 4}, {24, 10},  // LUNTAB(1..7)
    {32, 9},                                                      // WTHLUN
    {36, 66},                                                     // PAGLEN
    {48, 512}, {52, 260}, {56, 4},                                // the unread words
    {60, 1}, {64, 3}, {68, 1}, {72, 4}, {76, 1},                  // IODFLT(1..5)
    {92, 2}, {96, 1}, {100, 2},                                   // IODFLT(9..11)
};

TEST(DeviceRecord, ShipsTheStatedWordsAndZeroElsewhere) {
    std::array<int32_t, wordCount> expected{};
    for (const auto& word : shippedWords) expected[word.byte / 4] = word.value;
    for (std::size_t w = 0; w < wordCount; ++w) {
        EXPECT_EQ(valueAt<int32_t>(shippedDevice, 4 * w), expected[w]) << "byte " << 4 * w;
    }
}

TEST(DeviceRecord, OptionWordKSitsAtByte56Plus4K) {
    DeviceRecord device{};
    for (int k = 1; k <= 48; ++k) device.IODFLT(k) = 1000 + k;
    for (int k = 1; k <= 48; ++k) {
        EXPECT_EQ(valueAt<int32_t>(device, 56 + 4 * k), 1000 + k) << "IODFLT(" << k << ")";
    }
}

TEST(DeviceRecord, ChannelsAndSectionFlagsAreOneBased) {
    DeviceRecord device{};
    device.LUNTAB(4) = 44;
    device.LUNTAB(6) = 66;
    device.RptFlag(1) = 1;
    device.RptFlag(32) = 2;
    EXPECT_EQ(valueAt<int32_t>(device, 12), 44);
    EXPECT_EQ(valueAt<int32_t>(device, 20), 66);
    EXPECT_EQ(valueAt<int32_t>(device, 252), 1);
    EXPECT_EQ(valueAt<int32_t>(device, 376), 2);
}

}  // namespace
}  // namespace ovt

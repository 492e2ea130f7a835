/*
 * Checks the fuel cost records: the two global ones ship all zero, their fields sit at fixed
 * bytes, and a second set of names reaches the same storage. The tests write to fresh heap records
 * and read the raw bytes back, leaving the globals alone. The host buffer is held to the same
 * offsets for its rate and type columns.
 */
#include "core/records/fuelc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/records/fcstrec.h"
#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::textAt;
using testing::zeroFrom;
using testing::valueAt;

// Taken before any test runs, so tests that change the records cannot hide
// what the library ships.
const Fuelc01Record shipped01 = FUELC01;
const Fuelc02Record shipped02 = FUELC02;

TEST(FuelRecords, ShipEmpty) {
    EXPECT_TRUE(zeroFrom(shipped01));
    EXPECT_TRUE(zeroFrom(shipped02));
}

// The first index of FUELRT runs fastest, with 80 reals or 320 bytes per second index, so
// FUELRT(2, 4) is at 4 + 320 * 3 = 964. Ten such columns end at 3200, and the 80th FUELUNT, at
// 3516, is followed directly by FUELTYP.
TEST(Fuelc01Record, BlockValueCOfBlockGSitsAt4GPlus320C) {
    auto fuel = std::make_unique<Fuelc01Record>();
    fuel->FUELRT(1, 1) = 1.0f;
    fuel->FUELRT(80, 10) = 99999.0f;
    fuel->FUELRT(2, 4) = 50.0f;
    fuel->FUELUNT(80) = 5;
    fuel->FUELTYP(1) = 1;
    EXPECT_EQ(valueAt<float>(*fuel, 0), 1.0f);
    EXPECT_EQ(valueAt<float>(*fuel, 4 * 79 + 320 * 9), 99999.0f);
    EXPECT_EQ(valueAt<float>(*fuel, 4 + 320 * 3), 50.0f);
    EXPECT_EQ(valueAt<int32_t>(*fuel, 3516), 5);
    EXPECT_EQ(valueAt<int32_t>(*fuel, 3520), 1);
}

TEST(Fuelc01Record, CalculationResultsSitAtTheirBytes) {
    auto fuel = std::make_unique<Fuelc01Record>();
    fuel->DEVMON(3, 2) = 3.2f;
    fuel->DEVFUL(16) = 5;
    fuel->FCMON(6, 12) = 612.0f;
    fuel->FCTOT(6) = 1000.0f;
    fuel->DEVANN(16) = 16.0f;
    fuel->FCVALID = 1;
    // The base 3804 is set back by one step in each index so that one-based subscripts go in
    // unchanged: DEVMON(1, 1) is at 3804 + 64 + 4 = 3872, right behind DEVFUL(16).
    EXPECT_EQ(valueAt<float>(*fuel, 3804 + 64 * 2 + 4 * 3), 3.2f);
    EXPECT_EQ(valueAt<int16_t>(*fuel, 3838 + 32), 5);
    EXPECT_EQ(valueAt<float>(*fuel, 4612 + 24 * 12 + 4 * 6), 612.0f);
    EXPECT_EQ(valueAt<float>(*fuel, 4948), 1000.0f);
    EXPECT_EQ(valueAt<float>(*fuel, 4948 + 4 * 16), 16.0f);
    EXPECT_EQ(valueAt<int16_t>(*fuel, 5024), 1);
}

TEST(Fuelc01Record, OtherNamesShareTheStorage) {
    auto fuel = std::make_unique<Fuelc01Record>();
    // FCOST and FCVAL both reach FUELRT, and FCKIND and FCUNIT both reach FUELUNT, so the element
    // numbers differ to keep one write from covering another.
    fuel->FCOST()(3, 2) = 0.1f;
    fuel->FCVAL()(4, 1) = 0.2f;
    fuel->FCKIND()(5) = 2;
    fuel->FCUNIT()(6) = 3;
    fuel->FCFUEL()(7) = 4;
    fuel->FCLBOK() = 1;
    EXPECT_EQ(fuel->FUELRT(3, 2), 0.1f);
    EXPECT_EQ(fuel->FUELRT(4, 1), 0.2f);
    EXPECT_EQ(fuel->FUELUNT(5), 2);
    EXPECT_EQ(fuel->FUELUNT(6), 3);
    EXPECT_EQ(fuel->FUELTYP(7), 4);
    EXPECT_EQ(valueAt<int16_t>(*fuel, 5022), 1);
}

TEST(Fuelc02Record, IdsNamesAndFileSitAtTheirBytes) {
    auto fuel = std::make_unique<Fuelc02Record>();
    fuel->FCID()(80).assign("W5");
    // This text fills all 30 characters of entry 2, which starts at 640 + 30 = 670, behind 80 ids
    // of 8 characters.
    fuel->FCNAME()(2).assign("Default rate $50/GJ !!!!!!!!!!");
    fuel->FCFiln.assign("FUELRATE.CST");
    EXPECT_EQ(textAt(*fuel, 632, 8), "W5      ");
    EXPECT_EQ(textAt(*fuel, 670, 30), "Default rate $50/GJ !!!!!!!!!!");
    EXPECT_EQ(textAt(*fuel, 3040, 12), "FUELRATE.CST");
}

TEST(FcstrecRecord, HostBufferKeepsTheTableColumnsThenCountIdsAndNames) {
    auto buffer = std::make_unique<FcstrecRecord>();
    buffer->FUELRT(80, 10) = 8.0f;
    buffer->FUELTYP(80) = 5;
    buffer->blockCount = 80;
    buffer->FuelID(1).assign("E1");
    buffer->FUELNM(80).assign("Wood");
    EXPECT_EQ(valueAt<float>(*buffer, 3196), 8.0f);
    EXPECT_EQ(valueAt<int32_t>(*buffer, 3836), 5);
    EXPECT_EQ(valueAt<int32_t>(*buffer, 3840), 80);
    EXPECT_EQ(textAt(*buffer, 3844, 2), "E1");
    EXPECT_EQ(textAt(*buffer, 4484 + 30 * 79, 4), "Wood");
}

}  // namespace
}  // namespace ovt

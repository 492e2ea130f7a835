/*
 * Fixes the shipped contents and byte layout of the user-code records: numeric layer and lintel
 * tables in one, names and identifiers in the other. Layout tests write through accessors on fresh
 * heap records and read back by offset, mostly at the last element of a table, where a wrong
 * dimension shows up. Shipped values are read from const copies.
 */
#include "core/records/codat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::textAt;
using testing::zeroFrom;
using testing::valueAt;

// Taken before any test runs, so tests that change the records cannot hide
// what the library ships.
const Codat1Record shipped1 = CODAT1;
const Codat2Record shipped2 = CODAT2;

TEST(CodatRecords, ShipEmptyWithRoomFor31UserCodes) {
    // The one nonzero word is checked by itself, and the bytes before it and from 16712 on are
    // checked for zero, so a new nonzero default anywhere in the record needs a change here.
    EXPECT_EQ(valueAt<int32_t>(shipped1, 16708), 31);
    EXPECT_EQ(textAt(shipped1, 0, 16708), std::string(16708, '\0'));
    EXPECT_TRUE(zeroFrom(shipped1, 16712));
    EXPECT_TRUE(zeroFrom(shipped2));
}

// With 32 codes and 10 layers, uCodRel(32, 10, 9) is 4 * (31 + 32 * 9 + 320 * 8) = 11516. The
// table ends at 11520, where the two-byte uCodNL counts start.
TEST(Codat1Record, LayerTablesAreCodeFastest) {
    auto codat = std::make_unique<Codat1Record>();
    codat->uCodRel(32, 10, 9) = 9.0f;
    codat->uCodRel(2, 3, 4) = 1.0f;
    codat->uCodNL(32) = 10;
    codat->uCodInt(1, 2, 8) = 5;
    EXPECT_EQ(valueAt<float>(*codat, 11516), 9.0f);
    EXPECT_EQ(valueAt<float>(*codat, 4 * (1 + 32 * 2 + 320 * 3)), 1.0f);
    EXPECT_EQ(valueAt<int16_t>(*codat, 11582), 10);
    EXPECT_EQ(valueAt<int16_t>(*codat, 11584 + 2 * (32 * 1 + 320 * 7)), 5);
}

TEST(Codat1Record, LintelColumnsHaveTheirOwnNames) {
    auto codat = std::make_unique<Codat1Record>();
    codat->LinPly(8) = 3;
    codat->LinKind(1) = 2;
    codat->LinRes(2) = 0.5f;
    codat->LinThk(3) = 38.0f;
    codat->LinIns(8) = 1.5f;
    codat->NumLin() = 8;
    EXPECT_EQ(valueAt<int16_t>(*codat, 16712 + 14), 3);
    EXPECT_EQ(valueAt<int16_t>(*codat, 16728), 2);
    EXPECT_EQ(valueAt<float>(*codat, 16748), 0.5f);
    EXPECT_EQ(valueAt<float>(*codat, 16776 + 8), 38.0f);
    EXPECT_EQ(valueAt<float>(*codat, 16808 + 28), 1.5f);
    EXPECT_EQ(valueAt<int32_t>(*codat, 16840), 8);
    // Comparing addresses shows that the second name is the same object and not a copy holding
    // equal values.
    EXPECT_EQ(&codat->NumLay(), &codat->uCodNL);
    EXPECT_EQ(&codat->NumCds(), &codat->nUsrCod);
}

TEST(Codat2Record, NamesAndIdentifiersSitAtTheirBytes) {
    auto codat = std::make_unique<Codat2Record>();
    // Identifiers take eight bytes, so this last one is at 8 * (31 + 32 * 9 + 320) = 5112, and
    // uCodStr starts right after it at 5120.
    codat->uCodID(32, 10, 2).assign("MAT2");
    codat->uCodStr(1).assign("User wall");
    codat->uStrCd(31).assign("1UserCode1");
    codat->LCodID(2).assign("L01");
    codat->uLinStr(8).assign("Lintel eight");
    codat->LintelName()(8).assign("L08code");
    EXPECT_EQ(textAt(*codat, 5112, 4), "MAT2");
    EXPECT_EQ(textAt(*codat, 5120, 9), "User wall");
    EXPECT_EQ(textAt(*codat, 6080 + 300, 10), "1UserCode1");
    EXPECT_EQ(textAt(*codat, 6408, 3), "L01");
    EXPECT_EQ(textAt(*codat, 6592 + 210, 12), "Lintel eight");
    EXPECT_EQ(textAt(*codat, 7344 + 112, 7), "L08code");
}

}  // namespace
}  // namespace ovt

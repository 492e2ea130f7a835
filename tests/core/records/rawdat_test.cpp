/*
 * Checks the numeric record RawdatRecord: the RAWDAT global starts zeroed, and the component
 * tables and single fields sit at fixed bytes. GenDes and GenDat are flat numberings that run on
 * past their own 256 elements into the fields stored behind them. Those fields must therefore keep
 * their order and stay free of gaps, or a flat index would reach the wrong one.
 */
#include "core/records/rawdat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::zeroFrom;
using testing::valueAt;

const RawdatRecord shippedRawdat = RAWDAT;  // taken before any test runs

TEST(RawdatRecord, ShipsZeroed) {
    EXPECT_TRUE(zeroFrom(shippedRawdat));
}

TEST(RawdatRecord, GenDesKIsTheWordAtByte47420Plus2KUpToVNTTYP) {
    auto rawdat = std::make_unique<RawdatRecord>();
    // Writing the full range before reading it back exposes two indices that land on one word. The
    // values stay well inside int16_t, and each differs from its neighbours.
    for (std::size_t k = 1; k <= lastGenDes; ++k) rawdat->GenDes(k) = static_cast<int16_t>(1000 + k);
    for (std::size_t k = 1; k <= lastGenDes; ++k) {
        EXPECT_EQ(valueAt<int16_t>(*rawdat, 47420 + 2 * k), 1000 + static_cast<int>(k))
            << "GenDes(" << k << ")";
    }
}

TEST(RawdatRecord, GenDesPast256NamesTheWordsStoredAfterIt) {
    auto rawdat = std::make_unique<RawdatRecord>();
    // Words 257 to 259 come first, then the 5 by 12 FRSel table takes 260 to 319. By the byte rule
    // GenDes(319) is 47420 + 638 = 48058, which is also FRSel(5, 12) by its own formula, 47928 +
    // 10 + 120.
    EXPECT_EQ(&rawdat->GenDes(257), &rawdat->designWords257(1));
    EXPECT_EQ(&rawdat->GenDes(260), &rawdat->FRSel(1, 1));
    EXPECT_EQ(&rawdat->GenDes(319), &rawdat->FRSel(5, 12));
    EXPECT_EQ(&rawdat->GenDes(320), &rawdat->WTHRF);
    EXPECT_EQ(&rawdat->GenDes(321), &rawdat->WTHREG);
    EXPECT_EQ(&rawdat->GenDes(322), &rawdat->RPTKND);
    EXPECT_EQ(&rawdat->GenDes(323), &rawdat->HTGSUB);
    EXPECT_EQ(&rawdat->GenDes(324), &rawdat->VNTTYP);
    rawdat->GenDes(21) = 12;
    EXPECT_EQ(valueAt<int16_t>(*rawdat, 47462), 12);
}

TEST(RawdatRecord, GenDatKIsTheRealAtByte35172Plus4KUpToTheHeaterTable) {
    auto rawdat = std::make_unique<RawdatRecord>();
    // Halves of this size are exact in a float, so comparing for equality is sound.
    for (std::size_t k = 1; k <= lastGenDat; ++k) rawdat->GenDat(k) = 0.5f + static_cast<float>(k);
    for (std::size_t k = 1; k <= lastGenDat; ++k) {
        EXPECT_EQ(valueAt<float>(*rawdat, 35172 + 4 * k), 0.5f + static_cast<float>(k))
            << "GenDat(" << k << ")";
    }
    // From 257 on, the flat index enters other tables: GenDat(257) is at 35172 + 1028 = 36200, the
    // first element of SUPPCT.
    EXPECT_EQ(&rawdat->GenDat(257), &rawdat->SUPPCT(1, 1));
    EXPECT_EQ(&rawdat->GenDat(319), &rawdat->radiantValues(1, 2, 1));
    EXPECT_EQ(&rawdat->GenDat(363), &rawdat->supplementaryHeaters(1, 4));  // pilot of heater 1
}

TEST(RawdatRecord, ComponentTablesFollowTheirByteFormulas) {
    auto rawdat = std::make_unique<RawdatRecord>();
    // The three largest subscripts mark the ends of their tables. SectAD(11, 3, 64) is -180 + 44 +
    // 132 + 8448 = 8444; the negative base arises because subscripts start at 1, and it puts
    // SectAD(1, 1, 1) at byte 0. CmpRel ends at 18172 and WndRel begins four bytes later, at
    // 18176.
    rawdat->SectAD(11, 3, 64) = 1.0f;
    rawdat->CmpRel(18, 2, 64) = 2.0f;
    rawdat->WndRel(8, 8, 64) = 3.0f;
    rawdat->SectAD(2, 2, 5) = 4.0f;
    rawdat->CmpRel(3, 1, 7) = 5.0f;
    rawdat->WndRel(2, 4, 3) = 6.0f;
    rawdat->CmpInt(4, 2, 9) = 7;
    rawdat->WndInt(6, 10) = 8;
    rawdat->NCOMP(26) = 64;
    rawdat->FRSel(5, 12) = 9;
    EXPECT_EQ(valueAt<float>(*rawdat, 8444), 1.0f);
    EXPECT_EQ(valueAt<float>(*rawdat, 18172), 2.0f);
    EXPECT_EQ(valueAt<float>(*rawdat, 34556), 3.0f);
    EXPECT_EQ(valueAt<float>(*rawdat, -180 + 4 * 2 + 44 * 2 + 132 * 5), 4.0f);
    EXPECT_EQ(valueAt<float>(*rawdat, 8812 + 4 * 3 + 144 * 7), 5.0f);
    EXPECT_EQ(valueAt<float>(*rawdat, 17884 + 4 * 2 + 32 * 4 + 256 * 3), 6.0f);
    EXPECT_EQ(valueAt<int16_t>(*rawdat, 40314 + 2 * (3 + 18 * 1 + 54 * 8)), 7);
    EXPECT_EQ(valueAt<int16_t>(*rawdat, 39272 + 2 * 6 + 16 * 10), 8);
    EXPECT_EQ(valueAt<int16_t>(*rawdat, 47336 + 2 * 26), 64);
    EXPECT_EQ(valueAt<int16_t>(*rawdat, 47928 + 2 * 5 + 10 * 12), 9);
}

TEST(RawdatRecord, UnalignedRealsKeepTheirBytes) {
    auto rawdat = std::make_unique<RawdatRecord>();
    // Offset 47242 is 2 past a multiple of 4, so this real is not aligned for a float. The
    // compound assignment has to read and write back those same bytes, giving 21 * 2 = 42 both in
    // storage and through the field.
    rawdat->TMAIN = 21.0f;
    rawdat->TMAIN *= 2.0f;
    rawdat->LEAKAR = 0.125f;
    EXPECT_EQ(valueAt<float>(*rawdat, 47242), 42.0f);
    EXPECT_EQ(valueAt<float>(*rawdat, 47294), 0.125f);
    EXPECT_EQ(rawdat->TMAIN, 42.0f);
}

TEST(RawdatRecord, OtherNamesShareTheStorage) {
    auto rawdat = std::make_unique<RawdatRecord>();
    // These names are views of one storage, not copies. NCOMP, for example, is also reached as
    // NTRIES and SectNum, so a value stored under one name replaces what the others return.
    const void* const pairs[][2] = {
        {&rawdat->CLGSLP(), &rawdat->RoofSlp},   {&rawdat->WCFrel(), &rawdat->CmpRel},
        {&rawdat->SectDim(), &rawdat->CmpRel},   {&rawdat->CMPVAL(), &rawdat->CmpRel},
        {&rawdat->WinDim(), &rawdat->WndRel},    {&rawdat->WINVAL(), &rawdat->WndRel},
        {&rawdat->MONTAB(), &rawdat->SUPPCT},    {&rawdat->K15FND(), &rawdat->LinRef},
        {&rawdat->WinNum(), &rawdat->WndInt},    {&rawdat->NWIN(), &rawdat->WndInt},
        {&rawdat->WCFint(), &rawdat->CmpInt},    {&rawdat->SectInt(), &rawdat->CmpInt},
        {&rawdat->CMPOPT(), &rawdat->CmpInt},    {&rawdat->VENTR2(), &rawdat->VNTFLO},
        {&rawdat->VENTRT(), &rawdat->VNTACH},    {&rawdat->SHCAP(), &rawdat->HTGCAP},
        {&rawdat->NTRIES(), &rawdat->NCOMP},     {&rawdat->SectNum(), &rawdat->NCOMP},
        {&rawdat->FCSEL(), &rawdat->FRSel},
    };
    for (const auto& pair : pairs) EXPECT_EQ(pair[0], pair[1]);
}

}  // namespace
}  // namespace ovt

// GARAGEDAT and GARAGEDATC: an attached garage described as a small house of
// its own, with its check results. Component types g (1 ceilings, 2 main
// walls, 3 doors, 4 exposed floors, 18..25 windows of orientations 1..8),
// t = 1..4 the opaque types, items k = 1..64, orientations o = 1..8,
// attachment groups h = 1..9 (h = o for windows, 9 for doors).
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

struct GaragedatRecord {
    Array<I4, 26> GNCOMP;                 // number of items of type g
    Array<I4, 8, 64> windowCount;         // identical windows of item k of orientation o
    Array<I4, 4, 3, 64> itemIntegers;     // three integers of item k of type t for the layer calculation
    Array<R4, 4, 2, 64> itemReals;        // two reals of item k by type slot s; (1, 1, k) the ceiling length
    Array<R4, 64> ceilingSlope;           // rise over run of ceiling k
    Array<unsigned char, 256> reserved7528;
    Array<R4, 4, 2, 64> dimensions;       // two dimensions of item k of type t
    Array<R4, 8, 8, 64> windowProperties; // (o, i, k): 1 tilt or kind, 3 and 6 the sizes, 5 the SHGC
    Array<R4, 4> netTotal;                // net area of type t
    Array<R4, 4> grossTotal;              // gross area of type t
    Array<R4, 26, 64> GAREA;              // area of item k of type g
    Array<R4, 26, 64> GRSI;               // resistance of item k of type g
    Array<R4, 4, 64> GNETAREA;            // net area of item k after its openings
    I4 GARNUM;                            // number of attached garages

    R4& ceilingLength(int k) { return itemReals(1, 1, k); }
    R4& windowTilt(int o, int k) { return windowProperties(o, 1, k); }
    R4& windowSize1(int o, int k) { return windowProperties(o, 3, k); }
    R4& windowSize2(int o, int k) { return windowProperties(o, 6, k); }
    R4& windowShgc(int o, int k) { return windowProperties(o, 5, k); }
};

static_assert(sizeof(GaragedatRecord) == 40588);
static_assert(offsetof(GaragedatRecord, GNCOMP) == 0);
static_assert(offsetof(GaragedatRecord, windowCount) == 104);
static_assert(offsetof(GaragedatRecord, itemIntegers) == 2152);
static_assert(offsetof(GaragedatRecord, itemReals) == 5224);
static_assert(offsetof(GaragedatRecord, ceilingSlope) == 7272);
static_assert(offsetof(GaragedatRecord, dimensions) == 7784);
static_assert(offsetof(GaragedatRecord, windowProperties) == 9832);
static_assert(offsetof(GaragedatRecord, netTotal) == 26216);
static_assert(offsetof(GaragedatRecord, grossTotal) == 26232);
static_assert(offsetof(GaragedatRecord, GAREA) == 26248);
static_assert(offsetof(GaragedatRecord, GRSI) == 32904);
static_assert(offsetof(GaragedatRecord, GNETAREA) == 39560);
static_assert(offsetof(GaragedatRecord, GARNUM) == 40584);

struct GaragedatcRecord {
    Chars<32> name;                       // the garage's name
    Array<Chars<3>, 9, 64> GATTCODE;      // attachment address of item k of group h
    Array<Chars<6>, 8, 64> windowCode;    // window code of item k of orientation o
    Array<Chars<10>, 4, 64> constructionCode;  // construction code of item k of type t
    Array<Chars<3>, 64> lintelCode;       // lintel code of main wall k
    Array<Chars<16>, 8, 64> itemText;     // text of item k of type t
};

static_assert(sizeof(GaragedatcRecord) == 15776);
static_assert(offsetof(GaragedatcRecord, name) == 0);
static_assert(offsetof(GaragedatcRecord, GATTCODE) == 32);
static_assert(offsetof(GaragedatcRecord, windowCode) == 1760);
static_assert(offsetof(GaragedatcRecord, constructionCode) == 4832);
static_assert(offsetof(GaragedatcRecord, lintelCode) == 7392);
static_assert(offsetof(GaragedatcRecord, itemText) == 7584);

}  // namespace ovt

OVT_API ovt::GaragedatRecord GARAGEDAT;
OVT_API ovt::GaragedatcRecord GARAGEDATC;

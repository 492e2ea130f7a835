// BSMT96 and BSMT96C, the house's foundations f = 1..24: their integers and
// reals, per-foundation surface values, the attachments between pairs of
// foundations, the specified exposed parts, and their codes and names.
#pragma once

#include <cassert>
#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

inline constexpr std::size_t maxFoundations = 24;

using FoundationPairs = Array<R4, maxFoundations, maxFoundations>;

struct Bsmt96Record {
    Array<I4, maxFoundations, 12> iFndatn;          // foundation integers; (f, 1) the type
    Array<R4, maxFoundations, 64> rFndatn;          // foundation reals
    Array<R4, maxFoundations, 5, 266> surfaceValues;  // five values per surface of a foundation
    Array<I4, maxFoundations> surfaceCount;
    // FndAtt(f, k, 0:4) per pair of foundations, one plane per member:
    Array<I4, maxFoundations, maxFoundations> iAttach;  // plane 0, the attachment kind
    FoundationPairs rAttachAG;                      // plane 1
    FoundationPairs rAttachBG;                      // plane 2
    FoundationPairs rAttachLen;                     // plane 3
    FoundationPairs rAttachPlane4;                  // plane 4, converted with the house units
    // rSpecExposed(f, 0:4): element 0 the mode (1 or 2), 1..3 the exposed
    // areas above grade, below grade and of the pony wall, 4 a further value.
    Array<I4, maxFoundations> iSpecExposed;         // element 0
    Array<R4, maxFoundations, 4> rSpecExposed;      // elements 1..4

    // The reals of foundation f that the energy-code checks read: wall
    // height and depth below grade (m), the RSI of the floor, of the wall
    // insulation and of the added exterior insulation, of the floor above a
    // crawl space, and the depth of the wall insulation (m).
    R4& wallHeight(std::size_t f) noexcept { return rFndatn(f, 1); }
    R4& depthBelowGrade(std::size_t f) noexcept { return rFndatn(f, 2); }
    R4& floorRsi(std::size_t f) noexcept { return rFndatn(f, 14); }
    R4& wallInsulationRsi(std::size_t f) noexcept { return rFndatn(f, 15); }
    R4& addedWallRsi(std::size_t f) noexcept { return rFndatn(f, 19); }
    R4& floorAboveRsi(std::size_t f) noexcept { return rFndatn(f, 16); }
    R4& insulationDepth(std::size_t f) noexcept { return rFndatn(f, 17); }

    // FndAtt(f, k, p) for the real planes p = 1..4; plane 0 is iAttach(f, k).
    R4& FndAtt(std::size_t f, std::size_t k, std::size_t p) noexcept {
        assert(p >= 1 && p <= 4);
        FoundationPairs* const planes[] = {&rAttachAG, &rAttachBG, &rAttachLen, &rAttachPlane4};
        return (*planes[p - 1])(f, k);
    }
};

static_assert(sizeof(Bsmt96Record) == 147072);
static_assert(offsetof(Bsmt96Record, iFndatn) == 0);
static_assert(offsetof(Bsmt96Record, rFndatn) == 1152);
static_assert(offsetof(Bsmt96Record, surfaceValues) == 7296);
static_assert(offsetof(Bsmt96Record, surfaceCount) == 134976);
static_assert(offsetof(Bsmt96Record, iAttach) == 135072);
static_assert(offsetof(Bsmt96Record, rAttachAG) == 135072 + 2304);
static_assert(offsetof(Bsmt96Record, rAttachBG) == 135072 + 2 * 2304);
static_assert(offsetof(Bsmt96Record, rAttachLen) == 135072 + 3 * 2304);
static_assert(offsetof(Bsmt96Record, rAttachPlane4) == 135072 + 4 * 2304);
static_assert(offsetof(Bsmt96Record, iSpecExposed) == 146592);
static_assert(offsetof(Bsmt96Record, rSpecExposed) == 146592 + 96);

struct Bsmt96cRecord {
    Array<Chars<2>, maxFoundations, 3> cFnd2;       // short codes ("00" when new)
    Array<Chars<3>, maxFoundations> cFnd3;          // ("000" when new)
    Array<Chars<5>, maxFoundations> cFnd5;          // ("00000" when new)
    Array<Chars<7>, maxFoundations> cFnd7;          // ("0000000" when new)
    Array<Chars<30>, maxFoundations, 2> cFnd30;     // two texts per foundation
    Array<Chars<10>, maxFoundations, 2> cFnd10;     // two codes ("0000000000" when new)
    Array<Chars<16>, maxFoundations, 5> FndNam;     // five texts; (f, 1) the foundation's name
    // Names of the listed surfaces s = 1..266 of foundation f (the design
    // load's component list, whose values are surfaceValues of BSMT96).
    Array<Chars<16>, maxFoundations, 266> surfaceNames;
    Chars<8> reserved106488;

    // The codes and texts of foundation f by the names of the house
    // description: the exterior insulation option, the lintel, the
    // configuration (slab insulation) code, the basement wall code, the
    // crawl-space wall code and the code of the floor above; the name, the
    // names given to the wall, configuration and floor codes, the lintel's
    // name; the two notes of the short form.
    Chars<2>& FndOptCh(std::size_t f) noexcept { return cFnd2(f, 2); }
    Chars<3>& FndLntCode(std::size_t f) noexcept { return cFnd3(f); }
    Chars<5>& FndCfgCode(std::size_t f) noexcept { return cFnd5(f); }
    Chars<7>& FndBsmCode(std::size_t f) noexcept { return cFnd7(f); }
    Chars<10>& FndCrwCode(std::size_t f) noexcept { return cFnd10(f, 1); }
    Chars<10>& FndFlrCode(std::size_t f) noexcept { return cFnd10(f, 2); }
    Chars<16>& FndName(std::size_t f) noexcept { return FndNam(f, 1); }
    Chars<16>& FndWallNm(std::size_t f) noexcept { return FndNam(f, 2); }
    Chars<16>& FndCfgNm(std::size_t f) noexcept { return FndNam(f, 3); }
    Chars<16>& FndFlrNm(std::size_t f) noexcept { return FndNam(f, 4); }
    Chars<16>& FndLntNm(std::size_t f) noexcept { return FndNam(f, 5); }
    Chars<30>& FndNote1(std::size_t f) noexcept { return cFnd30(f, 1); }
    Chars<30>& FndNote2(std::size_t f) noexcept { return cFnd30(f, 2); }
};

static_assert(sizeof(Bsmt96cRecord) == 106496);
static_assert(offsetof(Bsmt96cRecord, cFnd2) == 0);
static_assert(offsetof(Bsmt96cRecord, cFnd3) == 144);
static_assert(offsetof(Bsmt96cRecord, cFnd5) == 216);
static_assert(offsetof(Bsmt96cRecord, cFnd7) == 336);
static_assert(offsetof(Bsmt96cRecord, cFnd30) == 504);
static_assert(offsetof(Bsmt96cRecord, cFnd10) == 1944);
static_assert(offsetof(Bsmt96cRecord, FndNam) == 2424);
static_assert(offsetof(Bsmt96cRecord, surfaceNames) == 4344);

}  // namespace ovt

OVT_API ovt::Bsmt96Record BSMT96;
OVT_API ovt::Bsmt96cRecord BSMT96C;

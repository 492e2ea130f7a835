// CODAT1 and CODAT2, the house's own construction codes u = 1..32 (31 user
// codes and a work entry) with up to ten layers j each, and its user lintels
// i = 1..8.
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

inline constexpr std::size_t userCodeEntries = 32;
// The slot of the code tables that LAYTAB1, LAYTAB2 and GENLAY fill as their
// working slot, the last one.
inline constexpr int32_t kWorkingSlot = 32;
inline constexpr std::size_t codeLayers = 10;
inline constexpr std::size_t userLintels = 8;

struct Codat1Record {
    Array<R4, userCodeEntries, codeLayers, 9> uCodRel;  // nine reals per layer (u, j, k)
    Array<I2, userCodeEntries> uCodNL;                  // number of layers of user code u
    Array<I2, userCodeEntries, codeLayers, 8> uCodInt;  // eight integers per layer
    I4 nUsrCod;                                         // number of user codes
    I4 mUsrCod;                                         // capacity of the user code table
    Array<I2, userLintels, 2> uLinInt;                  // two integers per lintel
    Array<R4, userLintels, 3> uLinRel;                  // three reals per lintel
    I4 nUsrLin;                                         // number of user lintels, at most 8
    I4 unlisted16844;

    // Names other units use for the same storage.
    Array<I2, userCodeEntries>& NumLay() noexcept { return uCodNL; }
    I4& NumCds() noexcept { return nUsrCod; }
    I4& NumLin() noexcept { return nUsrLin; }
    I4& LNumCds() noexcept { return nUsrLin; }
    I2& LinPly(std::size_t i) noexcept { return uLinInt(i, 1); }
    I2& LinKind(std::size_t i) noexcept { return uLinInt(i, 2); }
    R4& LinRes(std::size_t i) noexcept { return uLinRel(i, 1); }
    R4& LinThk(std::size_t i) noexcept { return uLinRel(i, 2); }
    R4& LinIns(std::size_t i) noexcept { return uLinRel(i, 3); }
};

static_assert(sizeof(Codat1Record) == 16848);
static_assert(offsetof(Codat1Record, uCodRel) == 0);
static_assert(offsetof(Codat1Record, uCodNL) == 11520);
static_assert(offsetof(Codat1Record, uCodInt) == 11584);
static_assert(offsetof(Codat1Record, nUsrCod) == 16704);
static_assert(offsetof(Codat1Record, mUsrCod) == 16708);
static_assert(offsetof(Codat1Record, uLinInt) == 16712);
static_assert(offsetof(Codat1Record, uLinRel) == 16744);
static_assert(offsetof(Codat1Record, nUsrLin) == 16840);

struct Codat2Record {
    Array<Chars<8>, userCodeEntries, codeLayers, 2> uCodID;  // two material identifiers per layer
    Array<Chars<30>, userCodeEntries> uCodStr;               // user code names
    Array<Chars<10>, userCodeEntries> uStrCd;                // user code identifiers, as components use them
    Array<Chars<8>, userLintels, 3> uLinID;                  // three identifiers per lintel; (i, 1) its own
    Array<Chars<30>, userLintels> uLinStr;                   // lintel names
    Array<Chars<16>, userCodeEntries> uCodTxt;               // one working text per user code
    Array<Chars<16>, userLintels> uLinCod;                   // lintel codes

    // Names other units use for the same storage.
    Chars<8>& LCodID(std::size_t i) noexcept { return uLinID(i, 1); }
    Array<Chars<16>, userLintels>& LintelName() noexcept { return uLinCod; }
    Chars<30>& UDCNAM(std::size_t u) noexcept { return uCodStr(u); }
};

static_assert(sizeof(Codat2Record) == 7472);
static_assert(offsetof(Codat2Record, uCodID) == 0);
static_assert(offsetof(Codat2Record, uCodStr) == 5120);
static_assert(offsetof(Codat2Record, uStrCd) == 6080);
static_assert(offsetof(Codat2Record, uLinID) == 6400);
static_assert(offsetof(Codat2Record, uLinStr) == 6592);
static_assert(offsetof(Codat2Record, uCodTxt) == 6832);
static_assert(offsetof(Codat2Record, uLinCod) == 7344);

}  // namespace ovt

OVT_API ovt::Codat1Record CODAT1;
OVT_API ovt::Codat2Record CODAT2;

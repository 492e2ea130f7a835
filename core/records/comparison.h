// The house comparison: the four-column comparison table with the section
// choices, marks and slots of the compared houses (CMPDAT), and their file
// names, column headings and case labels (CMPDA2).
//
// Lumiva fills the file names, upgrade marks, section choices and units before
// the comparison and reads the compacted names and NumCase afterwards; the
// configuration file keeps CMPDAT bytes 2048-2179 and CMPDA2 bytes 0-1183.
#pragma once

#include "core/export.h"
#include "core/records/fields.h"

#include <cstddef>

namespace ovt {

struct CmpdatRecord {
    static constexpr int kHouses = 4;
    static constexpr int kItems = 128;

    Array<R4, kHouses, kItems> CmpVal;  // item i of compared house s, house index fastest
    Array<I4, 16> CmpFlg;               // (1..11) sections, 1 print; (12) units 1..3; (16) sum
    Array<I4, 8> reserved2112;          // held in the configuration file with CmpFlg
    Array<I4, kHouses> CasPos;          // slot s of a loaded house, 0 for an empty entry
    Array<I4, kHouses> CasPtr;          // 1: compare the file's upgrade case
    I4 NumCase;                         // file entries on entry, houses loaded on return
};

static_assert(offsetof(CmpdatRecord, CmpFlg) == 2048);
static_assert(offsetof(CmpdatRecord, CmpFlg) + 11 * sizeof(I4) == 2092, "CmpFlg(12)");
static_assert(offsetof(CmpdatRecord, CasPos) == 2144);
static_assert(offsetof(CmpdatRecord, CasPtr) == 2160);
static_assert(offsetof(CmpdatRecord, NumCase) == 2176);
static_assert(sizeof(CmpdatRecord) == 2180);

struct Cmpda2Record {
    Array<Chars<256>, CmpdatRecord::kHouses> CMPFIL;  // file name of each compared house
    Array<Chars<8>, CmpdatRecord::kHouses> CmpTag;    // column heading: file name part
    Array<Chars<32>, CmpdatRecord::kHouses> CmpLbl;   // "Upgrade" or "Base"
};

static_assert(offsetof(Cmpda2Record, CmpTag) == 1024);
static_assert(offsetof(Cmpda2Record, CmpLbl) == 1056);
static_assert(sizeof(Cmpda2Record) == 1184);

OVT_API CmpdatRecord CMPDAT;
OVT_API Cmpda2Record CMPDA2;

}  // namespace ovt

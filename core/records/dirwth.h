// DIRWTH and DIRWTHC, the weather directory of the library in use: region of
// each location, the counts, and the location and region names in English
// and French. The host reads them to fill its location lists.
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

inline constexpr std::size_t maxLocations = 256;   // room of the location lists
inline constexpr std::size_t regionSlots = 64;     // library regions 1..63 and the user station's 64

struct DirwthRecord {
    Array<I4, maxLocations> LOCREG;     // region of location 1..NUMCTY
    I4 NPARM;                           // number of foundation parameter sets
    I4 NUMCTY;                          // locations in the library; 0 when none is loaded
    I4 NUMREG;                          // regions in the library
    I4 reserved1036;                    // holds 255; not consulted
    I4 MAXREG;                          // largest library region number
    I4 NWDREC;                          // 4-byte words in one record of the weather data file
};

static_assert(sizeof(DirwthRecord) == 1048);
static_assert(offsetof(DirwthRecord, LOCREG) == 0);
static_assert(offsetof(DirwthRecord, NPARM) == 1024);
static_assert(offsetof(DirwthRecord, NUMCTY) == 1028);
static_assert(offsetof(DirwthRecord, NUMREG) == 1032);
static_assert(offsetof(DirwthRecord, reserved1036) == 1036);
static_assert(offsetof(DirwthRecord, MAXREG) == 1040);
static_assert(offsetof(DirwthRecord, NWDREC) == 1044);

struct DirwthcRecord {
    Array<Chars<20>, maxLocations> CTYNAM;  // location names, English
    Array<Chars<20>, regionSlots> REGNAM;   // region names, English
    Array<Chars<20>, maxLocations> CTYNMF;  // location names, French
    Array<Chars<20>, regionSlots> REGNMF;   // region names, French

    // Names other units use for the French lists.
    Array<Chars<20>, maxLocations>& CTYNM2() noexcept { return CTYNMF; }
    Array<Chars<20>, regionSlots>& REGNM2() noexcept { return REGNMF; }
};

static_assert(sizeof(DirwthcRecord) == 12800);
static_assert(offsetof(DirwthcRecord, CTYNAM) == 0);
static_assert(offsetof(DirwthcRecord, REGNAM) == 5120);
static_assert(offsetof(DirwthcRecord, CTYNMF) == 6400);
static_assert(offsetof(DirwthcRecord, REGNMF) == 11520);

}  // namespace ovt

OVT_API ovt::DirwthRecord DIRWTH;
OVT_API ovt::DirwthcRecord DIRWTHC;

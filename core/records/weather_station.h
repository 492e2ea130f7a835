// The weather station record exchanged with the host (WTHREC). The host owns
// it (Lumiva keeps one in each user weather document) and passes it to WTHFUN,
// which reads and writes stations into it. The fields and units are those of
// the weather fields of PARM.
#pragma once

#include "core/records/fields.h"

#include <cstddef>

namespace ovt {

struct WthrecRecord {
    Array<R4, 12> SOLHOR;  // monthly global horizontal radiation
    Array<R4, 12> SOLDIF;  // monthly diffuse horizontal radiation
    Array<R4, 12> TMPMON;  // monthly mean temperature
    Array<R4, 12> TMPMN2;  // second temperature series
    Array<R4, 12> WNDSPD;  // wind speed
    Array<R4, 12> TDIFM1;  // first temperature-difference series
    Array<R4, 12> TDIFM2;  // second temperature-difference series
    R4 DHDBT;              // design heating temperature
    R4 TGRND;              // ground temperature
    R4 DEGDAY;             // heating degree-days
    R4 WLAT;               // latitude, degrees
    R4 DCDBT;              // design cooling dry-bulb temperature
    R4 DCWBT;              // design cooling wet-bulb temperature
    R4 WTHCOF;             // station coefficient
    Chars<20> locationName;
    Chars<20> regionName;
    Chars<1> unitsLetter;  // "M" metric, "I" imperial
};

static_assert(offsetof(WthrecRecord, SOLDIF) == 48);
static_assert(offsetof(WthrecRecord, TMPMON) == 96);
static_assert(offsetof(WthrecRecord, TMPMN2) == 144);
static_assert(offsetof(WthrecRecord, WNDSPD) == 192);
static_assert(offsetof(WthrecRecord, TDIFM1) == 240);
static_assert(offsetof(WthrecRecord, TDIFM2) == 288);
static_assert(offsetof(WthrecRecord, DHDBT) == 336);
static_assert(offsetof(WthrecRecord, TGRND) == 340);
static_assert(offsetof(WthrecRecord, DEGDAY) == 344);
static_assert(offsetof(WthrecRecord, WLAT) == 348);
static_assert(offsetof(WthrecRecord, DCDBT) == 352);
static_assert(offsetof(WthrecRecord, DCWBT) == 356);
static_assert(offsetof(WthrecRecord, WTHCOF) == 360);
static_assert(offsetof(WthrecRecord, locationName) == 364);
static_assert(offsetof(WthrecRecord, regionName) == 384);
static_assert(offsetof(WthrecRecord, unitsLetter) == 404);
static_assert(sizeof(WthrecRecord) == 405);

}  // namespace ovt

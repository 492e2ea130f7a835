// The house's utility meters: settings and readings (METER01) and names
// (METER02), entered by the host's utility-data dialogs and carried by the
// house file. Meter m = 1..5, reading r = 1..128, meter index fastest.
#pragma once

#include "core/export.h"
#include "core/records/fields.h"

#include <cstddef>

namespace ovt {

struct Meter01Record {
    static constexpr int kMeters = 5;
    static constexpr int kReadings = 128;

    I4 MAXMTR;                          // capacity in meters, set by start-up
    I4 MAXRDG;                          // capacity in readings per meter, set by start-up
    Array<I4, kMeters, 5> MTRSET;       // settings of meter m, named below
    Array<I4, kMeters, kReadings> MTRDTE;  // reading dates as day numbers
    Array<R4, kMeters, kReadings> MTRVAL;  // reading values
    Chars<4> reserved5228;

    I4& MTRNRD(int m) { return MTRSET(m, 1); }  // number of readings
    I4& MTRFUL(int m) { return MTRSET(m, 2); }  // fuel type 1..5
    I4& MTRUNT(int m) { return MTRSET(m, 3); }  // units code
    I4& MTRTYP(int m) { return MTRSET(m, 5); }  // 1 register, 2 amount to the next reading
};

static_assert(offsetof(Meter01Record, MAXMTR) == 0);
static_assert(offsetof(Meter01Record, MAXRDG) == 4);
static_assert(offsetof(Meter01Record, MTRSET) == 8);
static_assert(offsetof(Meter01Record, MTRDTE) == 108);
static_assert(offsetof(Meter01Record, MTRVAL) == 2668);
static_assert(sizeof(Meter01Record) == 5232);

struct Meter02Record {
    Array<Chars<30>, Meter01Record::kMeters> MTRNAM;
    Chars<90> reserved150;
};

static_assert(offsetof(Meter02Record, MTRNAM) == 0);
static_assert(sizeof(Meter02Record) == 240);

OVT_API Meter01Record METER01;
OVT_API Meter02Record METER02;

}  // namespace ovt

// QEM005: the project texts of the quick-entry model. QemInfo5 beginning with
// "Garage" selects the attached-zone calculation; QemInfo6 carries the run
// markers of the rating runs.
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

struct Qem005Record {
    Chars<32> BldrName;   // builder name
    Chars<10> PrjCod10;   // a 10-character project field
    Chars<32> TaxRoll;    // property tax roll number
    Chars<64> QemInfo5;   // project line "Info. 5"
    Chars<64> QemInfo6;   // project line "Info. 6"
    Chars<30> HtgModel;   // brand and model of the heating system
    Array<unsigned char, 8> reserved232;
};

static_assert(sizeof(Qem005Record) == 240);
static_assert(offsetof(Qem005Record, BldrName) == 0);
static_assert(offsetof(Qem005Record, PrjCod10) == 32);
static_assert(offsetof(Qem005Record, TaxRoll) == 42);
static_assert(offsetof(Qem005Record, QemInfo5) == 74);
static_assert(offsetof(Qem005Record, QemInfo6) == 138);
static_assert(offsetof(Qem005Record, HtgModel) == 202);

}  // namespace ovt

OVT_API ovt::Qem005Record QEM005;

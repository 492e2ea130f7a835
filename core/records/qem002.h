// QEM002: the component codes of the quick-entry model, the code tables that
// turn a wall type and insulation choice into a code, the window-table codes
// and the project information lines. "0000000000" means no code.
//
// The code tables hold "0000000000" until start-up reads them from the
// selection lists.
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

struct Qem002Record {
    Array<Chars<10>, 32> QemCod;          // component codes of the model
    Array<Chars<10>, 16, 12> QemCodTbA;   // main-wall code of wall type t and insulation choice i
    Array<Chars<10>, 16, 12> QemCodTbB;   // pony-wall code
    Array<Chars<10>, 8, 12> QemCodTbC;    // foundation-wall code
    Array<Chars<10>, 2, 16> QemCodTbD;    // ceiling code of roof group k and insulation choice i
    Array<Chars<6>, 4, 10> WinCod;        // window codes of the window table
    Array<Chars<64>, 4> QemInfo;          // project lines "Info. 1" to "Info. 4"
};

static_assert(sizeof(Qem002Record) == 5936);
static_assert(offsetof(Qem002Record, QemCod) == 0);
static_assert(offsetof(Qem002Record, QemCodTbA) == 320);
static_assert(offsetof(Qem002Record, QemCodTbB) == 2240);
static_assert(offsetof(Qem002Record, QemCodTbC) == 4160);
static_assert(offsetof(Qem002Record, QemCodTbD) == 5120);
static_assert(offsetof(Qem002Record, WinCod) == 5440);
static_assert(offsetof(Qem002Record, QemInfo) == 5680);

}  // namespace ovt

OVT_API ovt::Qem002Record QEM002;

// JUSTIFYDLG, the house's justification answers (1 yes, 2 no) and texts.
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

struct JustifydlgRecord {
    Array<I4, 16> Justify;
    Array<Chars<80>, 16> Justify_Txt;
};

static_assert(sizeof(JustifydlgRecord) == 1344);
static_assert(offsetof(JustifydlgRecord, Justify) == 0);
static_assert(offsetof(JustifydlgRecord, Justify_Txt) == 64);

}  // namespace ovt

OVT_API ovt::JustifydlgRecord JUSTIFYDLG;

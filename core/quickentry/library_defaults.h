// The library defaults: a default-library record (LIBREC1, LIBREC2), the
// typical construction and equipment of houses of one place and period,
// applied to the quick-entry model in the model's units, and the check of
// the record's component codes.
#pragma once

#include <cstdint>

#include "core/export.h"

// 1: check the record's codes, then apply it; 2: apply it unchecked; 3:
// fill the missing roof types of ceiling type 12 (message 942 or 943).
// status = the bad code's number after a failed check. Function 4 is
// disabled and unknown functions do nothing: both answer their number.
OVT_API void QEMDFLT(const int32_t& function, int32_t& status);

// bad = the number k of the first bad code LIBSTR(k), or 0.
OVT_API void CHKLIBSTR(int32_t& bad);

namespace ovt::qem {

// The half storey's kneewall and flat ceiling heights and roof slope
// (QemRel(62..64)) := the library record's, in the model's units, shown as
// defaults; a record without a roof slope (none was transferred) leaves
// them as they are.
void halfStoreyDefaults();

// LIBREC1 and LIBREC2 hold a record (the core starts with none, of year 0).
bool libraryRecordGiven();

// Each ceiling the ceiling type calls for, and the flat ceiling of a half
// storey's attic, whose roof type is N/A takes the record's roof type,
// insulation and resistance, as a ceiling Geometry Details gives an area
// takes them; its code stays, but for a flat ceiling whose record gives its
// insulation as a code entry, which takes the record's code. Without a
// record it takes the first roof type the Building Envelope page offers it
// and the insulation entry that keeps its code, with the resistance of
// that code.
void giveCalledCeilingsRoofs();

// The choices, values and codes of the foundation page of the model's
// foundation type as the record gives them to a house of that type, or
// without a record as the default house holds them (their composite marks
// cleared), and for a crawl space the floor above as its page works it out.
void takeRecordFoundation();

}  // namespace ovt::qem

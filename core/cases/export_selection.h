// The selection of an export: the variables named, in order, by a selection
// list of the language text file. A selection list runs over lines 1-15 of
// its list number and on into the next numbers; each line holds variable
// names separated by commas, and the name "ENDSELECT" ends it.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt {

// Rebuilds SelVar(1..NumSel) from the selection list starting at list
// number `list`. A name not in the catalogue, an empty or over-long name, a
// line past a list's end (the list never reaches "ENDSELECT") or a 513th
// name is reported and ends the build with what was selected before it.
void INISEL(int32_t list);

// The list number INISEL last started from, 0 before its first call: the
// selection SelVar holds is that list's, whichever export asked for it.
int32_t selectionListReadLast();

}  // namespace ovt

OVT_API void INISEL(int32_t* list);

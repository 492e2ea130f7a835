// The check of the structure character of a floor-header code: the fifth of
// its ten characters says how the header is framed, and only some framings
// exist for a header.
#pragma once

#include <cstdint>

#include "core/records/fields.h"

namespace ovt {

// status = 1 when character 5 of `code` is one of "012345678BCDGHI". Else
// status = 0: the line "FAIL Check_Header_Code=" with the code goes to the
// diagnostics, message 1578 is shown in a core box with the code and the
// offending character appended, and character 5 of `code` becomes "0".
void Check_Header_Code(Chars<10>& code, int32_t& status);

}  // namespace ovt

// BATCHSAVE: saves the house for the older batch program when the house's
// own mode words ask for it (batch_names.h): as an ordinary house file under
// the client's name, or as the two fixed-column files of WRTV80 and WRTV80F.
// It runs on a copy of the house: the open house, and what the calculation
// that follows sees, are exactly as before.
#pragma once

#include <cstdint>

#include "core/records/fields.h"

namespace ovt {

void BATCHSAVE();

// Writes the house description file `name` (".V71") and the foundation file
// beside it ("V80") on the house-file unit. ok = 1 when both were written,
// else 0. The house records are left prepared for the file (WRTV80).
void OPNV80(Chars<256>& name, int32_t length, int32_t& ok);

}  // namespace ovt

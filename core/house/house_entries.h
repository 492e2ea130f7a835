// Small readers shared by the house's listings and conversions: the number
// of entries of a component type as far as its table holds them, and (from
// the text store) an item of a numbered list as trimmed text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"

namespace ovt {

// NCOMP(t) within 0..64: a count read from a file never reaches past the
// entries the records hold.
inline int entryCount(int t) { return std::clamp<int>(RAWDAT.NCOMP(t), 0, maxEntries); }

}  // namespace ovt

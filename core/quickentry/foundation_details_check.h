// The check of the basement floor header entries of the quick-entry model.
// Nothing in the core calls it; hosts may.
#pragma once

#include <cstdint>

#include "core/export.h"

// Foundation type 1..10 (other values taken as 1). Crawl spaces and slabs
// are not checked, which a box says; for basements and walkouts whose
// header resistance the user gave (QemRelFlg(72)), every entry of the
// header's composite block that covers more than 0.1 % with a resistance
// below 0.48 is shown in a box. Nothing is changed.
OVT_API void CHECKFOUNDATIONDETAILS(const int32_t& type);

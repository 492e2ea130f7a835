// IMPORTDHF and IMPORTHDF: import a house file of an older product named in
// HFILE1. The file is loaded as any house file (the import-mode word lets a
// version-7 file through for the interactive program); a file of the
// current generations (version above 799) gets a two-line log, an older one
// the import listing and, for the interactive program, the quick-entry
// adjustments, for other hosts the conversion of older_house_conversion.h.
#pragma once

#include <cstdint>

#include "core/export.h"

// ok = 1 when the file was loaded and its log written, else 0.
OVT_API void IMPORTDHF(int32_t& ok);
OVT_API void IMPORTHDF(int32_t& ok);

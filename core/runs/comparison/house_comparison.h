// CMPHND: the comparison of up to four house files. The host puts the file
// names into CMPFIL (CMPDA2), the upgrade marks (CasPtr), the section
// choices and the listing's units into CMPDAT and calls operation 882: each
// file is loaded, its base or upgrade case calculated (CmpRun), its results
// copied into a column of the comparison table (GetCmp), and the listing
// written onto the report file (Compare.Hse). The file names are compacted
// so that entries 1..NumCase hold the houses compared. The house in memory
// afterwards is the last one compared.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt {

inline constexpr int32_t CMP_HOUSES = 882;
inline constexpr int32_t CMP_ACCEPTED = 801;  // accepted; does nothing

// status: 1, or the close status of the report file when a listing was written.
void CMPHND(int32_t op, int32_t& status);

// Loads and calculates the house named in HFILE1 for file entry k; whether it could.
bool CmpRun(int32_t k);

// CmpRun for entry k, then its column in slot `slot` (below 1: the first
// free slot, returned in `slot`); whether it could.
bool GetCmp(int32_t& slot, int32_t k);

}  // namespace ovt

OVT_API void CMPHND(int32_t* op, int32_t* status);
OVT_API void CmpRun(int32_t* ok, int32_t* k);
OVT_API void GetCmp(int32_t* ok, int32_t* slot, int32_t* k);

// For the plain host alone: the comparison of the houses in CMPFIL, its
// listing then copied as text into `path` (a NUL-terminated stored path) as
// the interactive program shows it. status 0 when both were written, 1 when
// no listing was written, otherwise the I/O status of the text.
OVT_API void OVTHOST_COMPARISON(const char* path, int32_t& status);

// The parameter file of foundation configurations, read at start-up with
// the constants and the weather directory, and the attribute flags derived
// for each configuration.
//
// PARAM8.DAT (the name is CURFIL(1)), in the home folder's "Dat\", is a
// plain little-endian byte stream: NPARM (I4, 0 to 256), then NPARM sets of
// 240 bytes (ParameterSetRecord): name, 40 values, two integers, 16 flags.
// The sets go to PRMNAM of PARMCH and PRMVAL, PRMIA, PRMIB, PRMFLG of PARM by
// set number; NPARM to DIRWTH.
#pragma once

#include <cstdint>

#include "core/records/fields.h"

namespace ovt {

// RDPARM's status for a file that ends early, cannot be read or announces
// more sets than the records hold.
inline constexpr int32_t kParameterFileDamaged = 99;

// Sets the constants of CONDAT (pi and its fractions, hours per month, the
// declinations in radians from their shipped degrees and their functions,
// the hour-angle sines), reads the parameter file and the weather directory;
// when both were read FCPTH is blanked. ch1..ch3: the work channels; dir:
// the folder searched first for the weather directory; path: the full path
// of the last file opened. status 0 on success.
void INICON(int32_t ch1, int32_t ch2, int32_t ch3, Chars<256>& dir, Chars<256>& path, int32_t& status);

// Reads the parameter file on channel ch; path receives its full path.
// status 0, the open status, or RDPARM's status.
void GetPrm(int32_t ch, const Chars<256>& dir, Chars<256>& path, int32_t& status);

// Reads NPARM and the sets from the open file. status 0 or
// kParameterFileDamaged; NPARM and the sets read so far stay, except that a
// count outside 0..256 leaves no set (NPARM 0).
void RDPARM(int32_t ch, int32_t& status);

// Derives the 16 attribute flags PRMFLG(i, 1..16) of sets 1..NPARM from
// each configuration's feature codes (BSMCFGL). status 0, or the status of
// BSMCFGL, which ends the derivation at that set.
void BSMLST(int32_t& status);

}  // namespace ovt

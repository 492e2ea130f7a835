// CONFIG.OVT, the core's configuration file: the host control block and the
// path fields of FILNAM, kept from one run to the next.
//
// The file is in the record container (record_container.h):
//   record 1 (4676 bytes): CFGPTH, AltPath(1..3), FILNAM bytes 8320-11391
//     (12 paths), OVTFIL(1..6), IVERRD, PAGLEN, LISTUN, LUNTAB(1..8),
//     IODFLT(1..32), RptFlag(1..32), IODFLT(33..48), the date and time
//     stamps of the write (C10 each) and a reserved word;
//   record 2 (1316 bytes), only when IODFLT(38) was set at the write: the
//     comparison settings of CMPDAT and CMPDA2;
//   an older file may go on with its favourites: FAVNUM(1..6), then a record
//   per kind k with FAVNUM(k) > 0 of FAVVAL, FAVCOD, FAVDSC per favourite.
// Reading it never changes what the host owns: its window and callback
// words IODFLT(18..22), the application type IODFLT(23), the diagnostics
// switches IODFLT(42) and (44), and LISTUN.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/export.h"

namespace ovt {

inline constexpr std::string_view kConfigurationFileName = "CONFIG.OVT";
inline constexpr std::size_t kConfigurationRecord1Bytes = 4676;
inline constexpr std::size_t kConfigurationRecord2Bytes = 1316;

// Forgets the reserved word of the last file read, as at the start of a
// process.
void resetConfigurationFile();

// Whether CONFIG leaves the file at CFGPTH as it is instead of writing it.
// Start-up sets it for a host that does not read the configuration when the
// home folder already holds one: the settings of the interactive program,
// which such a host must not replace.
void keepConfigurationFile(bool keep);

// Writes the core's language IODFLT(6) into the configuration file at
// CFGPTH, every other byte of the file as found (the settings, paths and
// comparison list another program or run left there, and the date of that
// write); without a file, or one too short to hold the word, the whole
// configuration as CONFIG writes it. A file kept for the program that reads
// it is left as it is. The I/O status of a failed read or write, which
// leaves the file as it was.
int32_t writeLanguageIntoConfiguration();

}  // namespace ovt

// op 1 writes CONFIG.OVT at CFGPTH (a replacement: a failed write leaves the
// previous file); any other op reads it. status 0, or the I/O status of the
// failed open, read or write.
OVT_API void CONFIG(const int32_t& op, int32_t& status);

// writeLanguageIntoConfiguration for the plain host.
OVT_API void OVTHOST_REMEMBER_LANGUAGE(int32_t& status);

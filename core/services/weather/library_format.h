// The weather files: the library's directory and data file, and the user
// weather text file.
//
// Directory (text, lines of at most 80 characters):
//   header "(2I5,5X,a)": NUMCTY, NUMREG, the 12-character data file name;
//   NUMREG English region names "(4A20)";
//   when NUMCTY > 0: NUMCTY region numbers "(15I5)", NUMCTY English names;
//   optionally NUMREG French region names, then NUMCTY French names.
// Data file (binary, direct access): record n holds location n, 152 words
// of 4 bytes, little-endian IEEE singles, metric:
//   bytes   0-239  SOLVRT of orientations 1..5, twelve months each
//         240-575  TMPMON, TMPMN2, WNDSPD, TDIFM1, SOLHOR, SOLDIF, TDIFM2,
//                  twelve months each
//         576-603  DHDBT, TGRND, DEGDAY, WLAT, DCDBT, DCWBT, WTHCOF
//         604-607  not read
// User weather file (text): header "(2A20,F6.1,F6.2,F7.0,F7.2,2F6.1,F5.2,A1)"
// with the location and region names, the seven station values and the
// units letter, then the seven monthly series SOLHOR, SOLDIF, TMPMON, TMPMN2,
// WNDSPD, TDIFM1, TDIFM2, twelve values a line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace ovt::weather {

inline constexpr std::string_view kDirectoryHeaderFormat = "(2I5,5X,a)";
inline constexpr std::string_view kNameListFormat = "(4A20)";
inline constexpr std::string_view kRegionNumberFormat = "(15I5)";
inline constexpr std::size_t kDataFileNameLength = 12;

inline constexpr int32_t kRecordWords = 152;  // NWDREC
inline constexpr std::size_t kRecordBytes = 4 * kRecordWords;
inline constexpr std::size_t kStoredBytes = 604;  // what a reader takes of a record
inline constexpr int kStoredOrientations = 5;      // S, SE, E, NE, N

inline constexpr std::string_view kUserFileHeaderFormat =
    "(2A20,F6.1,F6.2,F7.0,F7.2,2F6.1,F5.2,A1)";
inline constexpr std::string_view kUserFileSeriesReadFormat = "(12F6.1)";

// The bytes of a data-file record and the weather fields of PARM.
void decodeStation(std::span<const std::byte, kStoredBytes> record);
void encodeStation(std::span<std::byte, kRecordBytes> record);

}  // namespace ovt::weather

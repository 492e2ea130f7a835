// The user's favourite construction codes: FAVNUM, FAVVAL (CONDAT) and
// FAVCOD, FAVDSC (CONDATC), up to 10 per code kind 1..6.
//
// FAVOURIT.DAT, in AltPath(1) (the home folder's "Dat\"), is a text file:
// line 1 "(6i6)" the six counts, then the favourites of each kind with a
// count above 0, one per line "(I4,1X,A10,1X,A30)": value, code, description.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/export.h"
#include "core/records/fields.h"
#include "core/services/files/io_status.h"

namespace ovt {

inline constexpr std::string_view kFavouritesFileName = "FAVOURIT.DAT";
inline constexpr int32_t kCodeKinds = 6;
inline constexpr int32_t kMaxFavourites = 10;  // per kind: what the records hold

// The favourites state word IODFLT(8): 1..23399 an older configuration file
// still carrying them, 23400 and above kept in FAVOURIT.DAT.
inline constexpr int32_t kFavouritesInFile = 23400;
inline constexpr int32_t kFavouritesWritten = 23440;

// Where FAVFIL reads and writes: AltPath(1) + FAVOURIT.DAT, or the bare name
// (the current folder) when AltPath(1) is shorter than 2 or longer than 244.
std::string favouritesPath();

// Counts read from a file are checked before any favourite is stored: a
// count above kMaxFavourites is refused with the file layer's status of a
// damaged file.
inline constexpr int32_t kFavouriteCountRefused = kIoBadRecordFile;

// Stores counts read from a file into FAVNUM; kFavouriteCountRefused, and
// FAVNUM unchanged, when one is above kMaxFavourites.
int32_t storeFavouriteCounts(const Array<I4, kCodeKinds>& counts);

}  // namespace ovt

// op 1 writes FAVOURIT.DAT and sets IODFLT(8) to 23440; any other op reads
// it. status 0 or the I/O status of the failed open, read or write.
OVT_API void FAVFIL(const int32_t& op, int32_t& status);

// The weather of the house: the library in use (a directory of regions and
// locations, DIRWTH and DIRWTHC, and a data file with one record per
// location) and the station of the house in the weather fields of PARM.
//
// IODFLT(36) records the units of the weather fields (1 metric, 0
// imperial), IODFLT(37) whether SOLVRT is valid, IODFLT(33) and (34)
// whether the last derivation made the diffuse series and the station
// coefficient. Diagnostic lines go to the router only while IODFLT(42) is set.
#pragma once

#include <cstdint>
#include <span>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

// Statuses of the station reader.
inline constexpr int32_t kNoSuchLocation = 1000;    // number or region out of range
inline constexpr int32_t kLocationNotFound = 1100;  // no location of that name in that region
inline constexpr int32_t kStationUnreadable = 1200;  // read error or incomplete user station
// LODWTH op 2: the user weather file is in no folder.
inline constexpr int32_t kUserWeatherFileMissing = 1078;

// The location number of a house whose weather is a user weather file.
inline constexpr int16_t kUserWeatherLocation = -13;

// Reads the directory named CURFIL(2), searched from `folder` on and then
// along the alternate folders, into DIRWTH and DIRWTHC, and opens the data
// file it names on dataUnit, where it stays open. `folder` returns the
// folder where the directory was found, fullName the path of the last file
// opened. A directory that cannot be found or opened leaves the previous
// library; one that cannot be read, whose counts or region numbers do not
// fit the lists, or whose data file cannot be found, opened or holds fewer
// records than locations leaves none (NUMCTY 0).
void WFDIR(int32_t dirUnit, int32_t dataUnit, std::span<char> folder, std::span<char> fullName,
           int32_t& status);

// The station reader. unit -1 checks the station in PARM, -2 derives its
// solar values, any other value is the unit of an open user weather file,
// read when location < 1 and name is blank; otherwise the library location
// numbered `location`, or named `name` in `region`, is loaded.
void LODSTN(int32_t unit, int32_t dataUnit, int32_t& location, Chars<20>& name,
            int32_t& region, int32_t& status);

// True when the station in PARM is complete; otherwise false and bad = 14 +
// the number of the empty series (1 SOLHOR .. 7 TDIFM2).
bool WTHCHK(int32_t& bad);

// The seven station values from or into a buffer in the order WLAT, DEGDAY,
// DHDBT, TGRND, DCDBT, DCWBT, WTHCOF.
void WTHSCL(std::span<const R4, 7> values);
void GETSCL(std::span<R4, 7> values);

// Copies monthly series s (1..7, in the order of the arguments) into buffer.
void GETSER(const Array<R4, 12>& H, const Array<R4, 12>& Hd, const Array<R4, 12>& T,
            const Array<R4, 12>& T2, const Array<R4, 12>& W, const Array<R4, 12>& D1,
            const Array<R4, 12>& D2, Array<R4, 12>& buffer, int32_t s);

// Heat-pump climate class (1 or 2) of the house's location.
void HPZONE(int32_t& zoneClass);

// Turns the accented letters of code page 850 in a name into code page 1252.
void ACCFIX(std::span<char> text);

// Forgets the library location the station reader read last, as at the
// start of a process (for tests).
void forgetLastLocation();

}  // namespace ovt

// Loads the house's station into PARM: op 2 (LODWTH_FILE) from the user
// weather file named in HFILE1, any other op (1, LODWTH_LIB) from the
// house's library location.
OVT_API void LODWTH(const int32_t& op, int32_t& status);

// Converts the weather fields of PARM in place: code 1 imperial to metric,
// code 2 metric to imperial, any other code nothing. IODFLT(36) is the
// caller's to keep.
OVT_API void CNVRTW(const int32_t& code);

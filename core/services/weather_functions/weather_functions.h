// The weather functions hosts call beyond the house's own station: WTHFUN on
// a station record the host owns (WTHREC), WTHAND on the house's station in
// the weather fields of PARM; WTHSAV, the user weather file of the house's
// station; ANNAVG, the day-weighted annual mean of a monthly series.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/export.h"
#include "core/records/fields.h"
#include "core/records/weather_station.h"

namespace ovt {

enum WthfunOperation : int32_t {
    WTHFUN_READBIN = 1,     // record recordNumber of the open weather library
    WTHFUN_READTXT = 2,     // a user weather file
    WTHFUN_WRITETXT = 3,    // the record as a user weather file
    WTHFUN_TOMETRIC = 4,    // the record from imperial to metric units
    WTHFUN_TOIMPERIAL = 5,  // the record from metric to imperial units
};

// WTHFUN's status for an operation it does not know.
inline constexpr int32_t kUnknownWeatherFunction = 234;

enum WthandOperation : int32_t {
    WTHAND_LOAD = 1,     // the user weather file named in HFILE1 as the house's station
    WTHAND_SAVE = 5,     // the house's station as the user weather file named in HFILE1
    WTHAND_REPORT = 6,   // the weather report of the house's station
    WTHAND_NEWUSER = 7,  // an empty user-defined station
    WTHAND_CHECK = 9,    // the completeness check of the station
    WTHAND_DERIVE = 10,  // the solar values of the station derived again
    WTHAND_SETLIB = 11,  // the weather library of the directory file named in HFILE1
};

// Writes the house's station (names USECTY and USEPRV) as a user weather
// file, with the units letter of `metric`. status 0, the I/O status of the
// failing open, write or close (shown in a message box), or 1 when the file
// name is blank.
void WTHSAV(const Chars<256>& fileName, int32_t& status, int32_t metric);

// mean = (sum over the months of DAYMON(m) * monthly(m)) / 365.
void ANNAVG(const Array<R4, 12>& monthly, R4& mean);

}  // namespace ovt

// Plain entry: a station record of the host (`fileName` a blank-padded
// kWeatherFileNameSize-byte buffer). status 0, the I/O status of the failing
// statement, or kUnknownWeatherFunction. The conversions (ops 4 and 5) take
// the record's units letter as its units: a record already in the units
// asked for is left as it is.
inline constexpr std::size_t kWeatherFileNameSize = 256;
OVT_API void WTHFUN(const int32_t& op, char* fileName, ovt::WthrecRecord& record,
                    const int32_t& recordNumber, int32_t& status);

// The house's station: status 1 done, 0 failed. The report (op 6) answers 1
// and the new user station (op 7) leaves status as it was; any other
// operation only sets the handler's state and leaves status as well.
OVT_API void WTHAND(const int32_t& op, int32_t& status);

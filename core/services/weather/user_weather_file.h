// The user weather text file (".WTH"), read and written for the house's
// station in PARM and for a station record the host owns (WTHREC).
//
// Line 1, "(2A20,F6.1,F6.2,F7.0,F7.2,2F6.1,F5.2,A1)": location name, region
// name, DHDBT, TGRND, DEGDAY, WLAT, DCDBT, DCWBT, WTHCOF and the units letter
// ("M" metric, "I" imperial). Lines 2-8: twelve monthly values each of SOLHOR,
// SOLDIF, TMPMON, TMPMN2, WNDSPD, TDIFM1, TDIFM2. The two radiation lines are
// written "(12F6.2)", the others "(12F6.1)"; all seven are read "(12F6.1)",
// where a decimal point in a field overrides the one decimal.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/records/fields.h"
#include "core/records/weather_station.h"

namespace ovt::weather {

inline constexpr std::string_view kUserFileRadiationWriteFormat = "(12F6.2)";
inline constexpr std::string_view kUserFileSeriesWriteFormat = "(12F6.1)";

inline constexpr char kMetricLetter = 'M';
inline constexpr char kImperialLetter = 'I';

// Where one station's file items live.
struct UserStation {
    Chars<20>& location;
    Chars<20>& region;
    std::array<R4*, 7> values;  // DHDBT, TGRND, DEGDAY, WLAT, DCDBT, DCWBT, WTHCOF
    Chars<1>& unitsLetter;
    std::array<Array<R4, 12>*, 7> series;  // SOLHOR, SOLDIF, TMPMON, TMPMN2, WNDSPD, TDIFM1, TDIFM2
};

// The weather fields of PARM with names and letter kept elsewhere.
UserStation parmStation(Chars<20>& location, Chars<20>& region, Chars<1>& unitsLetter);

// The fields of a host's station record.
UserStation hostStation(WthrecRecord& record);

// One station from the formatted unit: 0 or the I/O status of the failing
// statement (after a failed read the items hold what was read).
int32_t readUserStation(int32_t unit, const UserStation& station);

// The first value of a station read from a file that lies outside its range
// (core/records/weather_limits.h, in the units of `unitsLetter`), named
// after its field with the value ("TGRND = -999", "TMPMON(1) = nan");
// empty when every value holds.
std::string refusedValue(const UserStation& station);

// After a failed read of the unit: the field of the first value that holds
// no number ("DHDBT", "TMPMON(1)"); empty when each line read is whole
// numbers (the file is cut short).
std::string unreadableField(int32_t unit);

// The user weather file `name` read into a host's station record on the
// weather directory unit: 0, the I/O status of the failing open or read, or
// kStationUnreadable for a value no station can have.
int32_t readUserStationFile(std::string_view name, WthrecRecord& record);

// Whether a station holds no weather: its monthly temperatures and its
// degree days all 0, as the station of a house never generated was once
// saved. No place has such weather (a year at 0 degrees has degree days).
bool holdsNoWeather(const WthrecRecord& station);

// One station to the formatted unit, which is then closed (its two names
// blank-padded, as the file form gives them): the file is kept
// when every line was written and dropped otherwise, so a failed write
// leaves the previous file. 0 or the status of the failing write or close.
int32_t writeUserStationFile(int32_t unit, const UserStation& station);

}  // namespace ovt::weather

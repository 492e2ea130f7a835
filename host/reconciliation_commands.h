// The utility-bill reconciliation from the command line.
//   meters FILE             replaces the house's meters with those of FILE
//   station-save NAME FILE  saves the house's station as the user weather file
//                           FILE under the station name NAME, with its region
//                           (a library station's region in the library's
//                           first language, a user weather file's own)
//   reconcile WEATHER [N]   reconciles the saved current house over N years
//                           (1..4) from the year weather file WEATHER
//   reconcile-report FILE   writes the reconciliation report into FILE
//   graph FILE              draws the reconciliation chart into FILE
//
// A meter file is UTF-8 text, "#" starting a comment: a line
// `meter "NAME" FUEL UNITS TYPE` starts a meter (name up to 30 characters,
// fuel 1..5, units 1..11 with a factor for that fuel, type 1 register
// readings, 2 the amount from this date to the next, 3 the amount since the
// previous), then one `YYYY-MM-DD VALUE` line per reading (from 1950 to this
// year, a value above 0 up to 999999: a reading of 0 is none), in date order,
// at most the 128 readings a meter holds. A reconciliation takes at most 64
// readings of a meter: one of the compared fuel with more stops it, the meter
// named. station-save needs a house generated or opened.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ovt::host {

std::string loadMeters(const std::filesystem::path& file);
std::string saveStation(std::string_view name, const std::filesystem::path& file);
std::string reconcile(const std::filesystem::path& weather, int32_t years);
std::string writeReconciliationReport(const std::filesystem::path& file);
std::string drawReconciliationChart(const std::filesystem::path& file);

}  // namespace ovt::host

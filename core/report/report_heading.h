// What the brief report and the house description share in their heading:
// the house path shown through its extension, and the weather location
// lines.
#pragma once

#include <string_view>

#include "core/export.h"

namespace ovt::report {

// The path (without trailing blanks) up to three characters past its last
// "." found at position 5 or later, never past its end; the whole path when
// there is none.
std::string_view pathThroughExtension(std::string_view path);

// The path (without trailing blanks) up to three characters past the last
// "." of its file name, never past its end; the whole path when the file
// name has no ".". Dots in folder names are not looked at.
std::string_view pathThroughFileExtension(std::string_view path);

// The region name of the report RPTREG: the house's library region, else the
// region of a user weather file, else blank.
void prepareReportRegion();

// Text 1113 with the weather file of a house on a user weather file (whose
// region then becomes the report's region name RPTREG), and text 1252 with
// the city and its region, the names of the library in the first or the
// second language. A region whose first-language name begins with "Other" is
// left out.
void writeWeatherLocation(bool secondLanguage);

// The two parts of writeWeatherLocation, for a report that writes them on
// different units: text 1113 when the house is on a user weather file
// (setting RPTREG), and text 1252.
void writeWeatherFileLine();
void writeLocationLine(bool secondLanguage);

}  // namespace ovt::report

// For the plain host's station save: the report's region name RPTREG made
// from the house's station as a report makes it, so that a library station
// saved with no report before it carries its region as one saved after a
// report does.
OVT_API void OVTHOST_REPORT_REGION();

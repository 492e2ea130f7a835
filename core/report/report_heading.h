// What the brief report and the house description share in their heading:
// the house path shown through its extension, and the weather location
// lines.
#pragma once

#include <string_view>

namespace ovt::report {

// The path (without trailing blanks) up to three characters past its last
// "." found at position 5 or later, never past its end; the whole path when
// there is none.
std::string_view pathThroughExtension(std::string_view path);

// Text 1113 with the weather file of a house on a user weather file (whose
// region then becomes the report's region name RPTREG), and text 1252 with
// the city and its region, the names of the library in the first or the
// second language. A region whose first-language name begins with "Other" is
// left out.
void writeWeatherLocation(bool secondLanguage);

}  // namespace ovt::report

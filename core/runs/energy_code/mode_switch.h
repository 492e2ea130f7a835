// The energy-code mode switch: a house moves between the locations of the
// main weather library and the code cities of the energy-code library (the
// host has switched the library in use first), and its file name between
// the ".ECD" and ".HDF" extensions.
#pragma once

#include <cstdint>
#include <string>

namespace ovt::energy_code {

// To code numbering (ECHAND operation 2).
void switchToCodeCities();
// Back to the main library's numbering (ECHAND operation 3): to the
// location the house had before the switch to code numbering when that lies
// in its code city, else to the code city's own location.
void switchToHouseLocations();

// The path with the extension of its file-name part replaced: what follows
// the name's last "." when that is not its first character. A name without
// such a "." is returned unchanged, and the folders always are.
std::string withExtension(const std::string& path, const std::string& extension);

}  // namespace ovt::energy_code

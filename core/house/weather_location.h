// The house's weather location (WTHRF the location number, WTHREG its region,
// WTHCTY its name) put right after an older house file is read,
// against the weather library in use (DIRWTH, DIRWTHC).
#pragma once

namespace ovt {

// A file without a weather location takes location 1 of the library; the
// line of message 1553 (old name, new name) goes to the diagnostic router.
void useFirstWeatherLocation();

// Version-7 libraries numbered the locations above 68 otherwise: with a
// library of 91 to 213 locations, such a location is found again by name
// among locations 69 on, and the quick-entry location words of the model
// and of both case images follow it. `diagnostics`: also show the values
// before the change.
void renumberOldLocation(bool diagnostics);

// A location whose name is not the library's name for its number: the name
// of a renamed location is brought up to date, else the first location of
// the same name in the same region takes the number.
void matchLocationByName();

}  // namespace ovt

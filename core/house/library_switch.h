// The switch of the weather library that a house load asks for: the
// directory named in HFILE1 becomes the library of this session. Unlike the
// weather handler's own switch, it leaves the default library names and the
// configuration file alone: opening a house never changes the program's
// settings.
#pragma once

#include <cstdint>

namespace ovt {

// Loads the directory named in HFILE1 (its name at most 32 characters) and
// its data file. When that fails: alert 73 with the path, then one attempt
// with the default library (OVTFIL(2), OVTFIL(4)) from the same folder.
// The house's location number becomes 0; WDRPTH names the data file opened.
// switched = 1 when a library was loaded, else 0 (and no library is loaded).
void switchLibraryForHouse(int32_t& switched);

}  // namespace ovt

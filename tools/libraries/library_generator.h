// Makes a structure library from its source: the locations of the weather
// directory, each given the zone that lists it, and for every zone one
// record per era, newest first, so a house newer than every limit takes
// current practice. The ceiling and wall resistances (and the codes of
// choices from the code tables) come from the core's quick-entry routines
// on each record's own choices, as the library form shows them.
#pragma once

#include <string>
#include <vector>

#include "app/structure_library/structure_library.h"
#include "tools/libraries/library_source.h"

namespace ovt::libraries {

// Fills `library`; the reason when the source does not make one, else empty.
// The core must be started (its code tables and the quick-entry routines).
std::string generateLibrary(const LibrarySource& source, const std::vector<structlib::DirectoryLocation>& directory,
                            structlib::StructureLibrary& library);

}  // namespace ovt::libraries

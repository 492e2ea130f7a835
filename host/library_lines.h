// The library record lines of a quick-entry description or of wizard
// answers (LibRel(n), LibOpt(n)) held to what the structure library's
// record form holds the member each stands for to, as a library file
// holding the same number is refused by the library reader.
#pragma once

#include <string>

#include "host/quick_entry_description.h"

namespace ovt::host {

// The reason the first line of `description` setting a library record number
// outside its form's range is refused, naming the line ("line 4: LibRel(15)
// = 1000 is outside ..."), in the units of the library record now in
// LIBREC1; empty when every such line holds.
std::string libraryLineRefused(const QuickDescription& description);

}  // namespace ovt::host

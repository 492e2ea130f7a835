// The names of the house's component types, as the import listing and the
// checks of a house file show them.
#pragma once

#include <string>

namespace ovt::house {

// Type t (1..17, 26 the floor headers): the section names of the core's
// resource texts for types 1-3, the items of list 521 for the others.
std::string componentTypeName(int t);

}  // namespace ovt::house

// The plain host's fuel-cost libraries: its receiver through which the core
// loads an archive library, Select Fuel Cost Library, and the conversion
// between the core's text form and the archive forms.
#pragma once

#include <filesystem>
#include <string>

namespace ovt::host {

// Registers the host's receiver with the core.
void registerFuelCostReceiver();

// fuel-library FILE: FILE (a text fuel-cost file, else an archive library)
// becomes the library in use and is loaded; prints its blocks per fuel,
// each fuel's default marked.
std::string selectFuelLibrary(const std::filesystem::path& file);

// fuel-convert IN OUT: a text fuel-cost file into a new library (OUT .FLC
// or .CST, the archive form), or a library into a text file.
std::string convertFuelCosts(const std::filesystem::path& in, const std::filesystem::path& out);

}  // namespace ovt::host

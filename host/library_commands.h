// Structure libraries in the plain host: `library FILE [LOCATION YEAR]`
// opens a library as a house's defaults lookup does and lists its zones, or
// transfers the record of a location and year into LIBREC1/LIBREC2; the
// quick-entry description's `Library = "FILE"` line transfers through the
// same lookup.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/structure_library/structure_library.h"

namespace ovt::host {

// Opens the library (asking, as a lookup does, before converting an old
// one); empty when it did, else the failure naming the file and any value
// refused.
std::string openLibrary(const std::filesystem::path& file, structlib::StructureLibrary& library);

// A library named in a description: a name alone is a file of the home
// folder's Dat folder, anything else a path from the caller's folder.
std::filesystem::path libraryFile(std::string_view name, const std::filesystem::path& callerFolder);

// Opens the library as a lookup and transfers the record of the location
// (its English name) and year; empty when it did, else the failure.
std::string transferLibraryRecord(const std::filesystem::path& file, const std::string& location, int32_t year);

// Lists the library; with a location and year, transfers and shows its record.
std::string showLibrary(const std::filesystem::path& file);
std::string showLibraryRecord(const std::filesystem::path& file, const std::string& location, int32_t year);

}  // namespace ovt::host

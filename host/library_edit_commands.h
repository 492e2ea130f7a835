// Editing a structure library in the plain host, as Lumiva's library window
// does: `library-units` changes the units of every record, `library-fix`
// puts the foundation defaults in order. Both save as the window does (a
// refusal keeps the previous file) but never under the standard library's
// name, whose password the host does not ask.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ovt::host {

// UNITS is "metric", "imperial" or "us"; empty when saved, else the failure.
std::string changeLibraryUnits(const std::filesystem::path& file, std::string_view units,
                               const std::filesystem::path& out);
std::string fixLibrary(const std::filesystem::path& file, const std::filesystem::path& out);

}  // namespace ovt::host

// The message of a save that failed: which file could not be written and,
// as far as the file system tells, why, in the program's language.
#pragma once

#include <filesystem>

namespace ovt::lumiva {

void tellUnsaved(const std::filesystem::path& file);

}  // namespace ovt::lumiva

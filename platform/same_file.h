// Whether two paths lead to the same file as far as a reader can tell: one
// file reached by two spellings (a symbolic link, letter case, "..") or a
// copy of it under the same name with the same bytes, as in a copied
// program folder whose original remains.
#pragma once

#include <filesystem>

namespace ovt::platform {

// False when either file cannot be read.
bool sameFileOrCopy(const std::filesystem::path& one, const std::filesystem::path& other);

}  // namespace ovt::platform

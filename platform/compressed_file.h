// Files that may be stored compressed in the "SZDD" form of the old
// expansion library (an 8-byte signature, the mode 'A', the last character
// of the name, the expanded length, then LZSS over a 4096-byte window that
// starts blank). Any other file reads as it is.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace ovt::platform {

// The content, expanded when compressed; at most `limit` bytes of it.
// Nothing when the file cannot be read.
std::optional<std::string> readExpanded(const std::filesystem::path& path, std::size_t limit);

// Expands an SZDD image; a text that is not one comes back unchanged.
std::string expandSzdd(const std::string& bytes);

}  // namespace ovt::platform

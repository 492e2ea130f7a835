// Reads a file whole, reporting a failure in the words of the system rather
// than by an exception. Only a regular file is read: a folder opens but
// cannot be read, and a pipe or a device would block the reader or never
// end, so both are refused with their reason before any byte is read.
#pragma once

#include <filesystem>
#include <string>

namespace ovt::platform {

struct WholeFile {
    std::string bytes;
    std::string failure;  // empty when the file was read, else the system's reason
};

WholeFile readWholeFile(const std::filesystem::path& file);

// Empty when `file` is a regular file that can be opened for reading, else
// the system's reason ("Is a directory", "not a regular file", ...). Never
// waits on a pipe.
std::string whyNotReadable(const std::filesystem::path& file);

}  // namespace ovt::platform

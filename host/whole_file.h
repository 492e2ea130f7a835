// Reads a file named on the command line whole, reporting a failure in the
// words of the system rather than by an exception (a folder, for one, opens
// but cannot be read).
#pragma once

#include <filesystem>
#include <string>

namespace ovt::host {

struct WholeFile {
    std::string bytes;
    std::string failure;  // empty when the file was read, else the system's reason
};

WholeFile readWholeFile(const std::filesystem::path& file);

}  // namespace ovt::host

// Why a file named on the command line could not be opened or saved, in the
// words of the system ("No such file or directory", "Is a directory",
// "Permission denied"), so a failure says more than that it failed.
#pragma once

#include <filesystem>
#include <string>

namespace ovt::host {

// Why `file` cannot be read; empty when nothing keeps it from being read.
std::string whyUnreadable(const std::filesystem::path& file);

// Why `file` could not be saved: what the core refuses to write (a file or
// folder marked read-only, platform/write_permission.h) or the system's
// reason.
std::string whyUnsaved(const std::filesystem::path& file);

// Why the core cannot keep `file` in a name field of `size` bytes (a name
// outside Windows-1252, or too long); empty when it can.
std::string whyUnstorable(const std::filesystem::path& file, std::size_t size);

// Why no file can be written whole in `folder` now (a full disk, say),
// found by writing a small file there and removing it; empty when it can.
std::string whyFolderTakesNoFile(const std::filesystem::path& folder);

}  // namespace ovt::host

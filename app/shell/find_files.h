// The files of a folder that match a name pattern with wildcards ("*.dir"
// finds WTH910.DIR: case does not matter), sorted by name without regard
// to case.
#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace ovt::shell {

struct FoundFile {
    std::string name;
    bool directory = false;
    bool readOnly = false;
};

inline constexpr int kMaxFoundFiles = 255;

// Stores the matches of `pattern` (a path whose last part may hold * and ?)
// from entry 0 on; count and the result are the matches stored, at most 255.
int FindFiles(const std::filesystem::path& pattern, int& count, std::array<FoundFile, 256>& entries);

}  // namespace ovt::shell

// A file's bytes, for the tests that compare what the program writes.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ovt::testing {

// The whole file as it is on disk; empty when it cannot be read.
inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace ovt::testing

// The data files the build lays out in the program folder, copied into a
// home folder of a test.
#pragma once

#include <filesystem>

namespace ovt::testing {

inline void copyShippedData(const std::filesystem::path& home) {
    const std::filesystem::path program = OVT_PROGRAM_DIR;
    std::filesystem::copy(program / "Dat", home / "Dat", std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(program / "LANGUAGE.OVT", home / "LANGUAGE.OVT");
}

}  // namespace ovt::testing

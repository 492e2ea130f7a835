// The home folder a fuzz target runs the core in: a temporary copy of the
// program folder's data files, made the current folder, where the core was
// started once as a plain host. A target writes its input over one file of
// that home and runs the reader of that file on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace ovt::fuzz {

// Starts the core in a fresh home (once per process); message boxes are
// answered with their default button and shown nowhere.
const std::filesystem::path& fuzzHome();

// The home folder as the core stores paths: ending in "/".
std::string homeText();

// Writes `bytes` as the file `name` of the home (relative to it).
void writeHomeFile(const std::string& name, std::span<const std::uint8_t> bytes);

}  // namespace ovt::fuzz

// The mirror copy of the standard structure library (Dat/LVSTD.MRR): the
// library's first 262144 bytes, each XORed with 0x5A. The copy only shows
// that the library changed outside the program (or that one of the two is
// missing); anyone can write a matching pair, so it protects nothing.
#pragma once

#include <cstddef>
#include <filesystem>

namespace ovt::lumiva {

inline constexpr std::size_t kMirrorLimit = 262144;
inline constexpr unsigned char kMirrorKey = 0x5A;

// Writes the mirror of the library; false when the library cannot be read,
// is empty, or the mirror cannot be written.
bool updateLibraryMirror(const std::filesystem::path& library, const std::filesystem::path& mirror);

// True when both files read, their first 262144 bytes have the same
// nonzero length, and the mirror holds the library's bytes transformed.
bool checkLibraryMirror(const std::filesystem::path& library, const std::filesystem::path& mirror);

}  // namespace ovt::lumiva

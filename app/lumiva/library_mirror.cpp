/*
 * Writes and checks a transformed copy of a library's opening bytes. Writing and checking share
 * the same reading and transforming steps, so a change to either step affects both and makes
 * existing mirrors fail the check.
 */
#include "app/lumiva/library_mirror.h"

#include <fstream>
#include <optional>
#include <string>

namespace ovt::lumiva {
namespace {

std::optional<std::string> readStart(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes(kMirrorLimit, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file.bad()) return std::nullopt;
    // A file shorter than the limit ends the read early without setting bad, so the buffer is cut
    // to what arrived: a 1000-byte file gives 1000 bytes.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

std::string transformed(std::string bytes) {
    // For example, 0x41 becomes 0x1B.
    for (char& b : bytes) b = static_cast<char>(static_cast<unsigned char>(b) ^ kMirrorKey);
    return bytes;
}

}  // namespace

bool updateLibraryMirror(const std::filesystem::path& library, const std::filesystem::path& mirror) {
    const std::optional<std::string> bytes = readStart(library);
    if (!bytes || bytes->empty()) return false;
    std::ofstream out(mirror, std::ios::binary | std::ios::trunc);
    out << transformed(*bytes);
    // Closing flushes the buffer, so a write that fails only at that point still makes the result
    // false.
    out.close();
    return static_cast<bool>(out);
}

bool checkLibraryMirror(const std::filesystem::path& library, const std::filesystem::path& mirror) {
    const std::optional<std::string> bytes = readStart(library);
    const std::optional<std::string> copy = readStart(mirror);
    return bytes && copy && !bytes->empty() && *copy == transformed(*bytes);
}

}  // namespace ovt::lumiva

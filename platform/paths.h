// Paths as the core stores and shows them, mapped to this system's files.
//
// Stored paths are Windows-1252 texts in Windows form ("C:\Data\House.hdf"):
// the separator is "\", a drive letter may lead, and the file system they
// were made on ignored letter case. Here a stored path becomes a native one
// ("/Data/House.hdf": "\" becomes "/", the drive letter is dropped, the
// bytes become UTF-8), and looking up a file compares each path component
// without regard to case, as Windows did; an exact spelling wins over one
// that differs only in case.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ovt::platform {

std::filesystem::path nativePath(std::string_view stored);

// The existing file or folder that the stored path names, each component
// matched without regard to case; nothing when a component has no match.
std::optional<std::filesystem::path> resolveExisting(std::string_view stored);

// Where a file written under the stored path goes: the folders on the way
// are matched without regard to case; the last component takes the spelling
// of an existing file that matches it (that file is the one replaced, as on
// Windows), else the spelling given. A folder that does not exist keeps the
// spelling given, and creating the file there fails.
std::filesystem::path resolveForWriting(std::string_view stored);

// The same two for a native path (UTF-8, "/" between components), as a
// command line or a file dialog gives it: the file a reader opens and the
// file a writer replaces or creates, whatever the letter case asked for.
std::optional<std::filesystem::path> resolveExistingNative(const std::filesystem::path& native);
std::filesystem::path resolveNativeForWriting(const std::filesystem::path& native);

// The stored path with its file name spelled as the existing file it names
// is spelled (letter case may differ from the name asked for); the path as it
// is when no file matches.
std::string spelledAsOnDisk(std::string_view stored);

// Whether two names are the same but for letter case, as Windows compared
// them.
bool sameIgnoringCase(std::string_view a, std::string_view b);

// The name part of a stored or native path: what follows the last "\" or
// "/", or else the drive ("A:house.hdf" gives "house.hdf").
std::string_view namePart(std::string_view path);

}  // namespace ovt::platform

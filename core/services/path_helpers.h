// Folder paths, the search for a file along the alternate folders, and the
// opening of an existing file for reading in one of the core's forms.
//
// Paths are blank-padded fields of 256 characters; a folder ends with "\"
// (a "/" ending, as Linux hosts write folders, counts too).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ovt {

// Makes a folder path end with "\"; a path shorter than 3 characters is
// reported and left as it is.
void FIXPATH(std::span<char> path);

// GETFIL's statuses.
inline constexpr int32_t kFileNotFound = 7007;

// Looks for `name` in `dir` and then, for modes 1 and 2, in the alternate
// folders AltPath (mode 1: 1, 2, 3; mode 2: 2, 3, 1). path = where it was
// found; dir = the folder of the last try; status 0 or 7007.
void GETFIL(int32_t mode, std::string_view name, std::span<char> dir, std::span<char> path,
            int32_t& status);

// OPNFIL's status for a mode it does not know.
inline constexpr int32_t kUnknownOpenMode = 234;

// Opens the existing file `name` on `channel` for reading: mode 1 a byte
// stream, 2 direct records of TXTREC bytes, 3 and 6 the record container,
// 4 text lines, 5 direct weather records. status 0 or the open status.
void OPNFIL(int32_t mode, int32_t channel, std::string_view name, int32_t& status);

}  // namespace ovt

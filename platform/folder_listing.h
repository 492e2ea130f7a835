// The names a folder holds, kept between lookups while the folder is
// unchanged: looking a name up without regard to case would otherwise read
// the whole folder each time (a calculation asks twice for the research
// switch files of the home folder, which holds the program's files).
//
// A kept listing is dropped as soon as the system reports an entry of the
// folder created, removed or renamed, or the folder itself removed or moved,
// and whenever the path names another folder than the one listed. Where the
// system cannot report changes (no change notices left, a network or user
// file system whose changes may come from elsewhere) the folder is read
// afresh on every lookup.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace ovt::platform {

using FolderNames = std::vector<std::filesystem::path>;

// The names of the entries of `folder` ("." and ".." left out), in the
// order the system gives them; none when it cannot be read.
std::shared_ptr<const FolderNames> folderNames(const std::filesystem::path& folder);

}  // namespace ovt::platform

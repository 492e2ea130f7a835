// Whether a file or folder may be written, decided from its permission bits
// alone.
//
// The kernel lets the superuser write anything, but a file marked read-only
// is one the user meant to keep as it is, and the system the core was made
// for refused to replace it whoever asked. So the bits of the class the
// caller falls in (owner, group or others) decide, for root as for a user.
#pragma once

#include <filesystem>

namespace ovt::platform {

// A file may be written when its class has the write bit; a folder when it
// has the write and search bits (a file can be created and renamed in it).
// False when the path cannot be examined.
bool permitsWriting(const std::filesystem::path& path);

// What keeps `file` from being saved, as far as the file system tells;
// None when nothing it can see does (a full disk, or a writer that refused
// what it was given, shows only when the writing fails).
enum class SaveObstacle { None, IsFolder, ReadOnlyFile, NoFolder, ReadOnlyFolder };
SaveObstacle saveObstacle(const std::filesystem::path& file);

}  // namespace ovt::platform

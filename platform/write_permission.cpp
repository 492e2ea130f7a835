/*
 * Judges from owner, group and permission bits whether a path may be written, and builds on that
 * to name the first thing that would stop a file from being saved.
 */
#include "platform/write_permission.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace ovt::platform {
namespace {

bool inGroup(gid_t group) {
    if (group == ::getegid()) return true;
    // A size of zero asks only for the number of groups, which then sizes the list.
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int filled = ::getgroups(count, groups.data());
    for (int k = 0; k < filled; ++k) {
        if (groups[static_cast<std::size_t>(k)] == group) return true;
    }
    return false;
}

}  // namespace

bool permitsWriting(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return false;
    // Just one class counts, the owner's first: with mode 0466 the owner is refused although group
    // and others may write.
    mode_t write = S_IWOTH, search = S_IXOTH;
    if (status.st_uid == ::geteuid()) {
        write = S_IWUSR;
        search = S_IXUSR;
    } else if (inGroup(status.st_gid)) {
        write = S_IWGRP;
        search = S_IXGRP;
    }
    const mode_t needed = S_ISDIR(status.st_mode) ? write | search : write;
    return (status.st_mode & needed) == needed;
}

SaveObstacle saveObstacle(const std::filesystem::path& file) {
    std::error_code error;
    // A folder also exists, so it is tested before the read-only file. The error-code overloads
    // keep these queries from throwing.
    if (std::filesystem::is_directory(file, error)) return SaveObstacle::IsFolder;
    if (std::filesystem::exists(file, error) && !permitsWriting(file)) return SaveObstacle::ReadOnlyFile;
    // A bare name such as "a.pdf" has no parent and is saved in the current folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(folder, error)) return SaveObstacle::NoFolder;
    if (!permitsWriting(folder)) return SaveObstacle::ReadOnlyFolder;
    return SaveObstacle::None;
}

}  // namespace ovt::platform

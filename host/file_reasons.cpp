/*
 * Words the reasons for file failures that commands append to their messages. whyUnstorable and
 * whyFolderTakesNoFile return empty text when nothing is wrong, but whyUnsaved always returns a
 * reason, so it belongs after a failed write.
 */
#include "host/file_reasons.h"


#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/cp1252.h"
#include "platform/whole_file.h"
#include "platform/write_permission.h"

namespace ovt::host {

std::string whyUnreadable(const std::filesystem::path& file) { return platform::whyNotReadable(file); }

std::string whyUnstorable(const std::filesystem::path& file, std::size_t size) {
    // The size limit applies to the converted bytes, where "É" takes one byte instead of the two
    // it has in UTF-8.
    const platform::Cp1252Text name = platform::utf8ToCp1252(file.string());
    if (name.unmapped == 0 && name.bytes.size() <= size) return {};
    return "the name " + file.string() + " cannot be stored as a file name of the core";
}

std::string whyUnsaved(const std::filesystem::path& file) {
    switch (platform::saveObstacle(file)) {
        case platform::SaveObstacle::IsFolder: return std::strerror(EISDIR);
        case platform::SaveObstacle::ReadOnlyFile: return "the file is read-only";
        case platform::SaveObstacle::NoFolder: return "no folder " + file.parent_path().string();
        case platform::SaveObstacle::ReadOnlyFolder: return "its folder is read-only";
        case platform::SaveObstacle::None: break;
    }
    return "it could not be written (see the messages above)";
}

std::string whyFolderTakesNoFile(const std::filesystem::path& folder) {
    // mkstemp overwrites the six X's in place, so name then holds the real file name that unlink
    // needs.
    std::string name = (folder / "ovtprobeXXXXXX").string();
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0) return std::strerror(errno);
    // As much as start-up writes into one of its files.
    const std::string block(4096, ' ');
    std::string reason;
    // fsync brings out errors that write alone may leave pending.
    if (::write(descriptor, block.data(), block.size()) != ssize_t(block.size()) || ::fsync(descriptor) != 0) {
        // Taken before close and unlink, which may change errno.
        reason = std::strerror(errno);
    }
    ::close(descriptor);
    ::unlink(name.c_str());
    return reason;
}

}  // namespace ovt::host

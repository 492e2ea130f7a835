/*
 * Opens a path without blocking, checks that it is a regular file, then either reads it to the end
 * or just reports whether it could be opened. Both entry points share the opening helper, which
 * hands over a descriptor the caller must close, or -1 with the reason filled in.
 */
#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace ovt::platform {
namespace {

constexpr const char* kNotRegular = "not a regular file";

// A descriptor open for reading on a regular file, or -1 with the reason.
// The open does not wait for a writer when the name is a pipe.
int openRegular(const std::filesystem::path& file, std::string& failure) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        failure = std::strerror(errno);
        return -1;
    }
    // Examining the descriptor rather than the path makes the file checked the one read, even if
    // the name is replaced meanwhile.
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        failure = S_ISDIR(status.st_mode) ? std::strerror(EISDIR) : kNotRegular;
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

WholeFile readWholeFile(const std::filesystem::path& file) {
    WholeFile whole;
    const int descriptor = openRegular(file, whole.failure);
    if (descriptor < 0) return whole;
    std::array<char, 65536> block{};
    for (;;) {
        const ssize_t read = ::read(descriptor, block.data(), block.size());
        if (read > 0) {
            whole.bytes.append(block.data(), std::size_t(read));
        } else if (read == 0) {
            // An interrupted read is no failure: the loop reads again.
            break;
        } else if (errno != EINTR) {
            whole.failure = std::strerror(errno);
            // Drops the blocks already read, so a failed result carries no partial content.
            whole.bytes.clear();
            break;
        }
    }
    ::close(descriptor);
    return whole;
}

std::string whyNotReadable(const std::filesystem::path& file) {
    std::string failure;
    const int descriptor = openRegular(file, failure);
    if (descriptor >= 0) ::close(descriptor);
    return failure;
}

}  // namespace ovt::platform

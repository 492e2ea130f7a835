#include "platform/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

#include "platform/write_permission.h"

namespace fs = std::filesystem;

namespace ovt::platform {
namespace {

constexpr int kNameAttempts = 100;
constexpr int kMostLinksFollowed = 40;  // as the kernel's own limit on a path

// The file a chain of symbolic links ends at (the target itself when it is
// no link); a link may lead to a file that does not exist yet.
fs::path followLinks(fs::path target) {
    std::error_code error;
    for (int k = 0; k < kMostLinksFollowed && fs::is_symlink(target, error); ++k) {
        const fs::path next = fs::read_symlink(target, error);
        if (error) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

ReplacementRefusal refusalFor(const fs::path& target) {
    std::error_code error;
    if (fs::exists(target, error) && !permitsWriting(target)) return ReplacementRefusal::ReadOnlyFile;
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    if (fs::is_directory(folder, error) && !permitsWriting(folder)) return ReplacementRefusal::ReadOnlyFolder;
    return ReplacementRefusal::None;
}

// A name beside the target that no other file has: the target's name with a
// suffix made from the process, the clock and a counter.
fs::path temporaryName(const fs::path& target, int attempt) {
    static std::uint64_t counter = 0;
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::uint64_t tag = (static_cast<std::uint64_t>(::getpid()) << 32) ^
                              static_cast<std::uint64_t>(ticks) ^ (++counter << 16) ^
                              static_cast<std::uint64_t>(attempt);
    fs::path name = target;
    name += ".~" + std::to_string(tag);
    return name;
}

// A temporary of `target` left by a save that never ended (the process was
// killed between creating it and renaming it): the target's name, ".~" and
// the digits of temporaryName.
bool isLeftoverOf(const fs::path& target, const fs::path& candidate) {
    const std::string prefix = target.filename().string() + ".~";
    const std::string name = candidate.filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    return name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

// Removes the temporaries that earlier saves of `target` left behind.
void removeLeftovers(const fs::path& target) {
    std::error_code error;
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (isLeftoverOf(target, entry->path()) && entry->is_regular_file(error)) {
            fs::remove(entry->path(), error);
        }
    }
}

// The replacement keeps the permissions of the file it replaces.
void takePermissionsOf(const fs::path& target, int descriptor) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) ::fchmod(descriptor, existing.st_mode & 07777);
}

}  // namespace

std::optional<ReplacementFile> ReplacementFile::begin(const fs::path& link, ReplacementRefusal* refusal) {
    ReplacementRefusal ignored{};
    ReplacementRefusal& why = refusal ? *refusal : ignored;
    const fs::path target = followLinks(link);
    why = refusalFor(target);
    if (why != ReplacementRefusal::None) return std::nullopt;
    why = ReplacementRefusal::NotCreated;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        fs::path temporary = temporaryName(target, attempt);
        const int descriptor =
            ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        takePermissionsOf(target, descriptor);
        Stream stream(::fdopen(descriptor, "w+b"));
        if (!stream) {
            ::close(descriptor);
            ::unlink(temporary.c_str());
            return std::nullopt;
        }
        why = ReplacementRefusal::None;
        return ReplacementFile(target, std::move(temporary), std::move(stream));
    }
    return std::nullopt;
}

ReplacementFile::ReplacementFile(fs::path target, fs::path temporary, Stream stream)
    : target_(std::move(target)), temporary_(std::move(temporary)), stream_(std::move(stream)) {}

ReplacementFile& ReplacementFile::operator=(ReplacementFile&& other) noexcept {
    if (this != &other) {
        discard();
        target_ = std::move(other.target_);
        temporary_ = std::move(other.temporary_);
        stream_ = std::move(other.stream_);
    }
    return *this;
}

ReplacementFile::~ReplacementFile() {
    if (stream_) discard();
}

bool ReplacementFile::commit() {
    if (!stream_) return false;
    // A write that failed before (a full disk) leaves the stream's error
    // mark, though the flush that follows has nothing left to write.
    const bool written = std::fflush(stream_.get()) == 0 && std::ferror(stream_.get()) == 0 &&
                         ::fsync(::fileno(stream_.get())) == 0;
    const bool closed = std::fclose(stream_.release()) == 0;
    if (written && closed && ::rename(temporary_.c_str(), target_.c_str()) == 0) {
        removeLeftovers(target_);
        return true;
    }
    ::unlink(temporary_.c_str());
    return false;
}

void ReplacementFile::discard() {
    if (!stream_) return;
    stream_.reset();
    ::unlink(temporary_.c_str());
}

}  // namespace ovt::platform

/*
 * Stamps a regular file from one stat call and the clock. The caller takes a stamp before reading
 * the content and later hands it to unchangedSince, which stamps the file again and compares the
 * two.
 */
#include "platform/file_stamp.h"

#include <sys/stat.h>
#include <time.h>

namespace ovt::platform {
namespace {

// Longer than the clock tick of any local file system (two seconds on FAT).
constexpr std::int64_t kSettledNs = 3'000'000'000;

std::int64_t nanoseconds(const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

}  // namespace

std::optional<FileStamp> fileStamp(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    FileStamp stamp;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified = nanoseconds(info.st_mtim);
    stamp.changed = nanoseconds(info.st_ctim);
    // A file changed 2 s before this moment is unsettled, one changed 3 s before is settled; a
    // time in the future gives a negative age and stays unsettled.
    stamp.settled = nanoseconds(now) - stamp.changed >= kSettledNs &&
                    nanoseconds(now) - stamp.modified >= kSettledNs;
    return stamp;
}

bool unchangedSince(const FileStamp& kept, const std::filesystem::path& path) {
    if (!kept.settled) return false;
    const std::optional<FileStamp> now = fileStamp(path);
    // A file that has since vanished gives no stamp and so counts as changed.
    return now && now->sameAs(kept);
}

}  // namespace ovt::platform

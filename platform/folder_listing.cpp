/*
 * Serves folder listings from one cache shared by the whole process, guarded by a mutex and kept
 * current by inotify. A lookup drains the pending notices, checks that the path still leads to the
 * same device and inode, and only then hands out the kept listing; failing that, it watches, reads
 * and keeps the folder anew. The listings are immutable and shared, so one dropped from the cache
 * lives on for callers still holding it.
 */
#include "platform/folder_listing.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace ovt::platform {
namespace {

// Writes into files are left out, as they change no name. IN_ONLYDIR is no event: it makes the
// watch fail on anything but a folder.
constexpr uint32_t kChanges =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// Folders kept at once; past it every listing is dropped and the folders
// asked for since are kept again.
constexpr std::size_t kMostFolders = 32;

// File systems whose folders may change from another machine or a user
// process that the change notices do not see.
bool changesComeFromElsewhere(const fs::path& folder) {
    struct statfs info {};
    // A file system that cannot be identified counts as changing elsewhere, so its folders are not
    // kept.
    if (::statfs(folder.c_str(), &info) != 0) return true;
    switch (static_cast<unsigned long>(info.f_type)) {
        case 0x6969UL:      // NFS
        case 0x517BUL:      // SMB
        case 0xFF534D42UL:  // CIFS
        case 0xFE534D42UL:  // SMB2
        case 0x65735546UL:  // FUSE
        case 0x01021997UL:  // 9P
        case 0x564CUL:      // NCP
        case 0x73757245UL:  // Coda
        case 0x6B414653UL:  // AFS
            return true;
        default:
            return false;
    }
}

std::optional<FolderNames> readFolder(const fs::path& folder) {
    FolderNames names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename());
    }
    // An error partway discards the names read so far, so that a partial listing is never kept.
    if (error) return std::nullopt;
    return names;
}

std::shared_ptr<const FolderNames> readOnce(const fs::path& folder) {
    // A failed read becomes an empty listing, not a null pointer: callers may dereference the
    // result.
    std::optional<FolderNames> names = readFolder(folder);
    return std::make_shared<const FolderNames>(names ? std::move(*names) : FolderNames{});
}

struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const Identity&) const = default;
};

std::optional<Identity> identityOf(const fs::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return Identity{info.st_dev, info.st_ino};
}

class KeptListings {
public:
    // Non-blocking, so that dropChanged can read until nothing is left without waiting for the
    // next change.
    KeptListings() : notices_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~KeptListings() {
        if (notices_ >= 0) ::close(notices_);
    }
    KeptListings(const KeptListings&) = delete;
    KeptListings& operator=(const KeptListings&) = delete;

    std::shared_ptr<const FolderNames> names(const fs::path& folder) {
        const std::lock_guard lock(mutex_);
        std::error_code error;
        // The absolute form keeps a relative path from meaning another folder after the working
        // directory changes, and lets "x" and "./x" share one entry.
        const fs::path key = fs::absolute(folder, error).lexically_normal();
        if (error || notices_ < 0) return readOnce(folder);
        // This must come before the search below, or a listing already reported as changed would
        // be returned.
        dropChanged();
        const std::optional<Identity> identity = identityOf(key);
        if (!identity) return readOnce(key);
        if (const auto it = kept_.find(key); it != kept_.end()) {
            if (it->second.identity == *identity) return it->second.names;
            forget(it);
        }
        if (changesComeFromElsewhere(key)) return readOnce(key);
        // Watched before it is read: a change made while it is read drops it.
        const int watch = ::inotify_add_watch(notices_, key.c_str(), kChanges);
        if (watch < 0) return readOnce(key);
        std::optional<FolderNames> read = readFolder(key);
        auto names = std::make_shared<const FolderNames>(read ? std::move(*read) : FolderNames{});
        // Kept only when the path still names the folder that was watched.
        if (read && identityOf(key) == identity) {
            // Emptied before the new entry goes in, so the map never holds more than kMostFolders.
            if (kept_.size() >= kMostFolders) forgetAll();
            kept_[key] = Kept{*identity, watch, names};
        } else if (!watched(watch)) {
            ::inotify_rm_watch(notices_, watch);
        }
        return names;
    }

private:
    struct Kept {
        Identity identity;
        int watch;
        std::shared_ptr<const FolderNames> names;
    };
    using Map = std::map<fs::path, Kept>;

    // Two paths to one folder, such as one through a symbolic link, get the same watch number from
    // inotify, so a watch may end only when no entry uses it.
    bool watched(int watch) const {
        return std::any_of(kept_.begin(), kept_.end(), [watch](const auto& k) { return k.second.watch == watch; });
    }

    void forget(Map::iterator it) {
        // Copied first, because erasing the entry frees it.
        const int watch = it->second.watch;
        kept_.erase(it);
        if (!watched(watch)) ::inotify_rm_watch(notices_, watch);
    }

    void forgetAll() {
        while (!kept_.empty()) forget(kept_.begin());
    }

    // Drops the listings of the folders the system reported changed. A
    // watch the system ended (its folder removed) is gone already.
    void dropChanged() {
        // Aligned because the events are read in place, through a pointer into the buffer.
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(notices_, buffer, sizeof buffer);
            if (got <= 0) return;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // The name after an event varies in length: with a 16-byte header and len 16 the
                // next event starts 32 bytes on.
                at += ssize_t(sizeof(inotify_event) + event->len);
                // The queue was full and notices were lost, so any listing may be stale.
                if (event->mask & IN_Q_OVERFLOW) {
                    forgetAll();
                    continue;
                }
                const bool wasKept =
                    std::erase_if(kept_, [event](const auto& k) { return k.second.watch == event->wd; }) > 0;
                // IN_IGNORED says the watch has already ended, so there is nothing left to remove.
                if (wasKept && !(event->mask & IN_IGNORED)) ::inotify_rm_watch(notices_, event->wd);
            }
        }
    }

    std::mutex mutex_;
    int notices_;
    Map kept_;
};

}  // namespace

std::shared_ptr<const FolderNames> folderNames(const fs::path& folder) {
    static KeptListings kept;
    return kept.names(folder.empty() ? fs::path(".") : folder);
}

}  // namespace ovt::platform

// Writing a file as a replacement of its previous content.
//
// The new content goes to a temporary file in the target's folder (the same
// file system, so the final rename is atomic) and is renamed over the target
// only once it is complete and flushed to disk. A failure at any step removes
// the temporary and leaves the previous file as it was: a failed save never
// loses the file it was replacing.
//
// A target that is a symbolic link is not replaced by a plain file: the file
// the link leads to is the one replaced, with its temporary beside it. A
// target (or, through links, the file it leads to) or a folder that its
// permission bits keep from being written (write_permission.h) is refused.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/stream.h"

namespace ovt::platform {

// Why a replacement could not begin.
enum class ReplacementRefusal {
    None,
    ReadOnlyFile,    // the file to replace is marked read-only
    ReadOnlyFolder,  // its folder is marked read-only
    NotCreated,      // the system refused the temporary (a missing folder, for instance)
};

class ReplacementFile {
public:
    // Starts replacing `target`; nothing, and the reason in `refusal`, when it
    // may not be replaced or the temporary cannot be created.
    static std::optional<ReplacementFile> begin(const std::filesystem::path& target,
                                                ReplacementRefusal* refusal = nullptr);

    ReplacementFile(ReplacementFile&&) noexcept = default;
    ReplacementFile& operator=(ReplacementFile&& other) noexcept;  // discards this one first
    ~ReplacementFile();  // discards a replacement neither committed nor discarded

    // The temporary, open for writing and reading.
    std::FILE* stream() const { return stream_.get(); }
    // The file replaced: the target, or the file a link target leads to.
    const std::filesystem::path& target() const { return target_; }

    // Flushes, syncs and renames the temporary over the target, then removes
    // the temporaries of the target that killed saves left behind. False
    // when a step or any write to the stream before failed; the temporary is
    // then removed and the target untouched.
    bool commit();
    void discard();

private:
    ReplacementFile(std::filesystem::path target, std::filesystem::path temporary, Stream stream);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    Stream stream_;
};

}  // namespace ovt::platform

// Writing a file as a replacement of its previous content.
//
// The new content goes to a temporary file in the target's folder (the same
// file system, so the final rename is atomic) and is renamed over the target
// only once it is complete and flushed to disk. A failure at any step removes
// the temporary and leaves the previous file as it was: a failed save never
// loses the file it was replacing.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/stream.h"

namespace ovt::platform {

class ReplacementFile {
public:
    // Starts replacing `target`; nothing when the temporary cannot be created
    // (a missing or read-only folder, for instance).
    static std::optional<ReplacementFile> begin(const std::filesystem::path& target);

    ReplacementFile(ReplacementFile&&) noexcept = default;
    ReplacementFile& operator=(ReplacementFile&& other) noexcept;  // discards this one first
    ~ReplacementFile();  // discards a replacement neither committed nor discarded

    // The temporary, open for writing and reading.
    std::FILE* stream() const { return stream_.get(); }
    const std::filesystem::path& target() const { return target_; }

    // Flushes, syncs and renames the temporary over the target. False when a
    // step fails; the temporary is then removed and the target untouched.
    bool commit();
    void discard();

private:
    ReplacementFile(std::filesystem::path target, std::filesystem::path temporary, Stream stream);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    Stream stream_;
};

}  // namespace ovt::platform

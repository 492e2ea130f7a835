/*
 * Decides whether two paths lead to one file or to equal copies, going from cheap tests to costly
 * ones: file identity, name, size, then the bytes.
 */
#include "platform/same_file.h"

#include <optional>
#include <system_error>

#include "platform/paths.h"
#include "platform/whole_file.h"

namespace ovt::platform {

bool sameFileOrCopy(const std::filesystem::path& one, const std::filesystem::path& other) {
    const std::optional<std::filesystem::path> first = resolveExistingNative(one);
    const std::optional<std::filesystem::path> second = resolveExistingNative(other);
    if (!first || !second) return false;
    std::error_code error;
    if (std::filesystem::equivalent(*first, *second, error)) return true;
    if (!sameIgnoringCase(first->filename().native(), second->filename().native())) return false;
    // Unequal sizes settle the answer without reading either file, which matters because the
    // contents are loaded whole for the comparison below.
    const auto firstSize = std::filesystem::file_size(*first, error);
    if (error) return false;
    const auto secondSize = std::filesystem::file_size(*second, error);
    if (error || firstSize != secondSize) return false;
    const WholeFile a = readWholeFile(*first);
    const WholeFile b = readWholeFile(*second);
    return a.failure.empty() && b.failure.empty() && a.bytes == b.bytes;
}

}  // namespace ovt::platform

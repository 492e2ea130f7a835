/*
 * Finds a file in one folder by comparing names without regard to case, so TABULO.HLP also matches
 * tabulo.hlp on a case-sensitive file system.
 */
#include "reports/help_file.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace ovt::tabulo {
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // tolower is undefined for negative values other than EOF, hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<std::filesystem::path> findHelpFile(const std::filesystem::path& folder, std::string_view name) {
    std::error_code error;
    // A folder that cannot be opened gives an empty loop.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && sameIgnoringCase(entry.path().filename().string(), name))
            return entry.path();
    }
    return std::nullopt;
}

}  // namespace ovt::tabulo

// Tabulo's help files: none ship; one put in the program folder opens with
// the desktop's viewer.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace ovt::tabulo {

// The file of the program folder named `name` in any case; none when absent.
std::optional<std::filesystem::path> findHelpFile(const std::filesystem::path& folder, std::string_view name);

}  // namespace ovt::tabulo

// The house-check commands of ovthost:
//   configuration N   the description of foundation configuration N: its
//                     title and one line per feature
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "host/commands.h"

namespace ovt::host {

// The outcome when `words` begin with one of these commands, else nothing.
std::optional<CommandOutcome> runHouseCheckCommand(std::span<const std::string_view> words);

}  // namespace ovt::host

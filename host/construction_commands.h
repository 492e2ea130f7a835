// The construction-code commands of ovthost:
//   layers CODE                        the layers of a library code, or of a
//                                      user code of the open house
//   rsi CODE AREA [HEIGHT PERIMETER]   nominal and effective RSI of a ceiling,
//                                      wall or floor of that code (by its
//                                      first digit) of AREA m2 without
//                                      openings; a wall is HEIGHT m high
//                                      (2.44 when not given) and PERIMETER m
//                                      long (AREA / HEIGHT when not given)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <span>
#include <string_view>

#include "host/commands.h"

namespace ovt::host {

// Prints the layers of a code slot under the code.
void printSlotLayers(std::string_view code, int32_t slot);

// The outcome when `words` begin with one of these commands, else nothing.
std::optional<CommandOutcome> runConstructionCommand(std::span<const std::string_view> words);

// Command `name` with its arguments: empty when it succeeded, else the
// message of its failure.
std::string constructionCommand(std::string_view name, const Arguments& arguments);

}  // namespace ovt::host

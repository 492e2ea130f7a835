// The kinds of words a command argument can be, and the check of a word
// against its kind that runs before a command reads it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host/commands.h"

namespace ovt::host {

// A word that reads whole as a finite number ("nan" and "inf" do not).
std::optional<float> finiteNumber(std::string_view word);

// A word that reads whole as an integer.
std::optional<int32_t> wholeNumber(std::string_view word);

// Empty when `word` is of the parameter's kind, else the message of its
// refusal. `file` is the word as a file name (for the file kinds).
std::string refusal(std::string_view command, const Parameter& parameter, std::string_view word,
                    const std::filesystem::path& file);

}  // namespace ovt::host

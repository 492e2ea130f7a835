// The commands of ovthost, each named after what the user would call it,
// run in the order given after start-up.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace ovt::host {

struct CommandContext {
    // The folder the program was started from: relative file names of the
    // command line are taken from there, not from the home folder.
    std::filesystem::path callerFolder;
};

// Runs the command that `words` begin with, taking the arguments it needs
// from the words after it. used = the number of words taken; failure = the
// message of a failed or unknown command (empty when it succeeded).
struct CommandOutcome {
    std::size_t used = 0;
    std::string failure;
};
CommandOutcome runCommand(std::span<const std::string_view> words, const CommandContext& context);

}  // namespace ovt::host

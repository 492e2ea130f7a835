// The commands of ovthost, each named after what the user would call it,
// run in the order given after start-up.
//
// Each command declares how many arguments it takes (a range: the ones after
// the fewest are optional) and one line on what it does; the usage is made
// from the table, so a command added there is documented.
#pragma once

#include <cstddef>
#include <cstdio>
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

// The words a command was given.
class Arguments {
public:
    Arguments(std::span<const std::string_view> words, const CommandContext& context)
        : words_(words), context_(context) {}

    std::size_t count() const { return words_.size(); }
    std::string_view word(std::size_t k) const { return words_[k]; }
    // Word k as a file name, a relative one taken from the caller's folder.
    std::filesystem::path file(std::size_t k) const;

private:
    std::span<const std::string_view> words_;
    const CommandContext& context_;
};

struct Command {
    std::string_view name;
    std::string_view arguments;  // as the usage shows them: "FILE", "CODE AREA [HEIGHT PERIMETER]"
    std::size_t fewest;
    std::size_t most;
    std::string_view help;  // one line on what it does
    // Empty when it succeeded, else the message of its failure.
    std::string (*run)(const Arguments& arguments);
};

// Runs the command that `words` begin with. It takes its fewest arguments,
// then optional ones up to its most, stopping at a word that names a
// command. used = the number of words taken; failure = the message of a
// failed or unknown command (empty when it succeeded).
struct CommandOutcome {
    std::size_t used = 0;
    std::string failure;
};
CommandOutcome runCommand(std::span<const std::string_view> words, const CommandContext& context);

// The command shape and every command with its line of help.
void printUsage(std::FILE* out);

}  // namespace ovt::host

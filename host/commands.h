// The commands of ovthost, each named after what the user would call it,
// run in the order given after start-up.
//
// Each command declares its arguments: the name the usage shows, what kind
// of word it must be and what it means. Arguments after the required ones
// are optional and come all together or not at all. The usage is made from
// the table, so a command added there is documented, and every argument is
// checked against its kind before the command runs, so a command reads only
// words it can use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

enum class ArgumentKind {
    Word,              // any word; the command reads it
    FileToWrite,       // a file name
    FileToRead,        // the name of a file that can be read (no folder)
    ConstructionCode,  // a construction code: 10 characters, 1 to 4 first
    WindowCode,        // a window code: 6 characters
    Number,            // a finite number
    // The sizes of a component of one house: above 0, and within a square
    // kilometre (no house has a wall, floor or window beyond it; a larger
    // number is a typing slip the models would turn into nonsense).
    Area,              // m2, at most 1000000
    Length,            // m, at most 1000
    Millimetres,       // mm, at most 1000000
    WholeNumber,       // an integer
};

struct Parameter {
    std::string_view name;  // as the usage shows it: FILE, CODE, AREA
    ArgumentKind kind = ArgumentKind::Word;
    // What the word must be, for its refusal ("configuration needs a whole
    // number, not x"); for a file to read, what cannot be done with it
    // ("cannot open the house file FILE: Is a directory").
    std::string_view meaning;
};

inline constexpr std::size_t kMostArguments = 5;

// The words a command was given, each of its parameter's kind.
class Arguments {
public:
    Arguments(std::span<const std::string_view> words, std::span<const Parameter> parameters,
              const CommandContext& context)
        : words_(words), parameters_(parameters), context_(context) {}

    std::size_t count() const { return words_.size(); }
    std::string_view word(std::size_t k) const { return words_[k]; }
    // Word k as a file name, a relative one taken from the caller's folder,
    // and resolved as the core resolves the names it opens: each component
    // matched without regard to letter case, as on Windows. A file to read
    // is the existing file so matched; a file to write replaces the
    // existing file so matched, else takes the spelling given. Messages
    // name this path, the file actually read or written.
    std::filesystem::path file(std::size_t k) const;
    // Word k as the number or whole number its kind says it is.
    float number(std::size_t k) const;
    int32_t wholeNumber(std::size_t k) const;

private:
    std::span<const std::string_view> words_;
    std::span<const Parameter> parameters_;
    const CommandContext& context_;
};

// What a command does to the house in memory. One that only reports on it
// finds the house put back as it was when it ends, whatever its routines
// changed on the way, so that a following command works on the house the
// user had.
enum class HouseEffect { MayChange, ReportsOnly };

// Whether a command runs in code mode (after code-mode, until house-mode),
// where the house stands at its code city on the code cities' library. A
// command that makes, loads or writes a house or its weather there would
// take the code city's number for a location of the main library, or the
// main library for the code cities', and is refused before it does
// anything.
enum class CodeModeUse { RunsInCodeMode, RefusedInCodeMode };

struct Command {
    std::string_view name;
    std::array<Parameter, kMostArguments> parameters;  // the unused ones have no name
    std::size_t required;                              // the first `required` parameters
    std::string_view help;                             // one line on what it does
    // Empty when it succeeded, else the message of its failure.
    std::string (*run)(const Arguments& arguments);
    HouseEffect effect = HouseEffect::MayChange;
    CodeModeUse codeMode = CodeModeUse::RunsInCodeMode;
};

// Runs the command that `words` begin with. It takes the words up to its
// last parameter, stopping at a word that names a command, and runs when
// they are its required arguments, or all of them, each of its kind.
// used = the number of words taken; failure = the message of a failed,
// refused or unknown command (empty when it succeeded).
struct CommandOutcome {
    std::size_t used = 0;
    std::string failure;
};
CommandOutcome runCommand(std::span<const std::string_view> words, const CommandContext& context);

// The command shape and every command with its line of help.
void printUsage(std::FILE* out);

}  // namespace ovt::host

// Tabulo's command line: `tabulo [ARG] [--batch] [--answer yes|no|cancel]`.
// A non-empty ARG that does not begin with "--" means Lumiva started the
// program (its content plays no part). --batch shows no window: message
// boxes go to standard error and take the --answer given, and the program
// ends after the main dialog's initialisation.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ovt::tabulo {

enum class BatchAnswer { Default, Yes, No, Cancel };

struct CommandLine {
    bool startedByLumiva = false;
    bool batch = false;
    BatchAnswer answer = BatchAnswer::Default;
};

// The arguments after the program's name; nothing, with the reason in
// `error`, for a command line the program cannot run (an unknown option,
// --answer without a known answer, --batch without ARG, since the
// selection dialog needs a user).
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error);

inline constexpr const char* kUsage = "usage: tabulo [ARG] [--batch] [--answer yes|no|cancel]";

}  // namespace ovt::tabulo

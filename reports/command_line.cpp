#include "reports/command_line.h"

namespace ovt::tabulo {

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    bool argumentSeen = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--batch") {
            line.batch = true;
        } else if (arg == "--answer") {
            const std::string answer = i + 1 < args.size() ? args[++i] : std::string();
            if (answer == "yes") line.answer = BatchAnswer::Yes;
            else if (answer == "no") line.answer = BatchAnswer::No;
            else if (answer == "cancel") line.answer = BatchAnswer::Cancel;
            else {
                error = "--answer takes yes, no or cancel";
                return std::nullopt;
            }
        } else if (arg.starts_with("--")) {
            error = "unknown option " + arg;
            return std::nullopt;
        } else if (!argumentSeen) {
            argumentSeen = true;
            line.startedByLumiva = !arg.empty();
        } else {
            error = "one argument at most";
            return std::nullopt;
        }
    }
    if (line.batch && !line.startedByLumiva) {
        error = "--batch needs ARG: the results-file selection needs a user";
        return std::nullopt;
    }
    return line;
}

}  // namespace ovt::tabulo

/*
 * Reads the arguments in one pass, stopping at the first bad one, and checks afterwards how the
 * options fit together, so they may come in any order.
 */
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
            // A missing value becomes an empty string, which matches no answer and is refused
            // below.
            const std::string answer = i + 1 < args.size() ? args[++i] : std::string();
            if (answer == "yes") line.answer = BatchAnswer::Yes;
            else if (answer == "no") line.answer = BatchAnswer::No;
            else if (answer == "cancel") line.answer = BatchAnswer::Cancel;
            else {
                error = "--answer takes yes, no or cancel";
                return std::nullopt;
            }
        } else if (arg == "--pdf") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "--pdf takes a file";
                return std::nullopt;
            }
            // Steps over the file name so that it is not taken for ARG. Setting batch here also
            // makes the later ARG check cover --pdf.
            line.pdfFile = args[++i];
            line.batch = true;
        } else if (arg == "--label") {
            line.label = true;
        } else if (arg.starts_with("--")) {
            error = "unknown option " + arg;
            return std::nullopt;
        } else if (!argumentSeen) {
            argumentSeen = true;
            // An empty ARG still uses up the one place allowed, but does not count as started by
            // Lumiva; with --batch it is therefore refused below.
            line.startedByLumiva = !arg.empty();
        } else {
            error = "one argument at most";
            return std::nullopt;
        }
    }
    if (line.label && line.pdfFile.empty()) {
        error = "--label goes with --pdf";
        return std::nullopt;
    }
    if (line.batch && !line.startedByLumiva) {
        error = "--batch and --pdf need ARG: the results-file selection needs a user";
        return std::nullopt;
    }
    return line;
}

}  // namespace ovt::tabulo

// Tabulo's command line:
// `tabulo [ARG] [--batch] [--answer yes|no|cancel] [--pdf FILE [--label]]`.
// A non-empty ARG that does not begin with "--" means Lumiva started the
// program (its content plays no part). --batch shows no window: message
// boxes go to standard error and take the --answer given, and the program
// ends after the main dialog's initialisation. --pdf runs as --batch does,
// then prints the shown record's report (with --label the label on
// preprinted stock of families 2 and 5) into FILE.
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
    std::string pdfFile{};  // empty: no PDF output
    bool label = false;
};

// The arguments after the program's name; nothing, with the reason in
// `error`, for a command line the program cannot run (an unknown option,
// --answer without a known answer, --batch or --pdf without ARG, since the
// selection dialog needs a user, --label without --pdf).
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error);

inline constexpr const char* kUsage = "usage: tabulo [ARG] [--batch] [--answer yes|no|cancel] [--pdf FILE [--label]]";

}  // namespace ovt::tabulo

// The start of the report program beside Lumiva: found in the program
// folder without regard to letter case, and also without its ".EXE"
// ending, started with the pass-file name as its one argument, in the
// program folder, without waiting for it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ovt::lumiva {

inline constexpr const char* kReportProgramArgument = "TolvarTabulo.OVT";

// The program's file in the folder: the name in any letter case, else the
// name without its extension; nothing when neither exists.
std::optional<std::filesystem::path> findReportProgram(const std::filesystem::path& folder, const std::string& name);

// Starts the program; a failure shows core message 10213 and the path.
// True when the process started.
bool StartReportModule(const std::filesystem::path& programFolder, const std::string& name);

}  // namespace ovt::lumiva

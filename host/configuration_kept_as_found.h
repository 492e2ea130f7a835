// The core's configuration file as a command found it, put back when the
// command ends: the switch of the weather library records the library it
// switched to there for the program's next start, as the interactive
// program's switch does; the host's switch (code-mode, house-mode) is its
// run's alone, so a run that stops in code mode, or ends there, leaves the
// file as it found it, and the next run starts where this one did.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ovt::host {

class ConfigurationKeptAsFound {
public:
    ConfigurationKeptAsFound();
    ~ConfigurationKeptAsFound();
    ConfigurationKeptAsFound(const ConfigurationKeptAsFound&) = delete;
    ConfigurationKeptAsFound& operator=(const ConfigurationKeptAsFound&) = delete;

private:
    std::filesystem::path file_;
    std::optional<std::string> found_;  // none when there was no file to keep
};

}  // namespace ovt::host

// Tabulo's start-up: the language of its resources from the pass file
// (when Lumiva started it), the French module from the program folder, the
// context help of that language, then the main dialog. The whole run lies
// in initInstance, which answers the process's exit code.
#pragma once

#include <filesystem>
#include <string>

#include "reports/command_line.h"

namespace ovt::tabulo {

class CTabuloApp {
public:
    CTabuloApp(CommandLine commandLine, std::filesystem::path programFolder);

    int initInstance();

    // Steps before the main dialog: the start-up language, the French
    // module, the help file.
    void chooseLanguage();
    int language() const { return language_; }
    bool frenchLoaded() const { return frenchLoaded_; }
    // The help file registered for context help ("Tabulo.hlp" or
    // "FTabulo.hlp"); no help files ship, so registering always succeeds.
    const std::string& helpFile() const { return helpFile_; }

private:
    void loadFrench();

    CommandLine commandLine_;
    std::filesystem::path programFolder_;
    int language_ = 1;
    bool frenchLoaded_ = false;
    std::string helpFile_;
};

inline constexpr const char* kFrenchModule = "libtabulof.so";

}  // namespace ovt::tabulo

// The pass file TolvarTabulo.OVT that Lumiva's core writes into the
// program folder before it starts Tabulo: line 1 the four settings
// (family, number of results files, language, units), then the path of
// the base-case results table and, for two files, of the upgrade case. A
// second value of 3 is one results file of the upgrade case (a one-case
// report asked for that case).
// Lines are read whole, a carriage return before the line end dropped;
// line 1 counts by its first 9 characters.
#pragma once

#include <filesystem>
#include <string>

namespace ovt::tabulo {

inline constexpr const char* kPassFileName = "TolvarTabulo.OVT";

// Messages of the pass file.
inline constexpr int kMessageLine1 = 104;
inline constexpr int kMessageLine2 = 111;
inline constexpr int kMessageLine3 = 112;
inline constexpr int kMessagePassFile = 113;

// The longest path a path line may hold.
inline constexpr size_t kLongestPath = 255;

// The start-up's language: the third value of line 1 as atoi reads it, 1
// when the file has no line 1. `message` is 0, or the message to show (113
// the file cannot be opened, 104 line 1 cannot be read).
int startupLanguage(const std::filesystem::path& passFile, int& message);

// The import's settings: the four values and the paths their number of
// files asks for.
struct PassFile {
    int family = 1;
    int files = 0;
    int language = 1;
    int units = 1;
    std::string basePath;     // Windows-1252, as written
    std::string upgradePath;
    bool upgradeCase = false;  // the one file is of the upgrade case
};

// The pass file's second value, and the report row's PgmMode, for one file
// of the upgrade case.
inline constexpr int kUpgradeCaseAlone = 3;

// The number of results files of the import that wrote a row of PgmMode.
inline int filesOfRow(int pgmMode) { return pgmMode == kUpgradeCaseAlone ? 1 : pgmMode; }

enum class PassFileStatus {
    Read,
    // View only, with the defaults (family 1, files 0, language 1, units 1):
    CannotOpen,   // 113
    NoLine1,      // 104
    Refused,      // 113: fewer than four values, a value outside its range, a path empty or too long
    // Nothing imported:
    NoLine2,      // 111
    NoLine3,      // 112
};

PassFileStatus readPassFile(const std::filesystem::path& passFile, PassFile& settings);

// The message a status shows; 0 for Read.
int passFileMessage(PassFileStatus status);

}  // namespace ovt::tabulo

// The optional customisation file CUSTMDES.DAT beside the program: a title
// suffix, About texts, a background picture, the names and prompts of the
// two rating report commands in both languages, and the application mode,
// which is the edition the program runs as. Lumiva reads it at start-up,
// and so does ovthost when it runs as Lumiva (--type 2001), so that both
// offer the same program modes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace ovt::customisation {

inline constexpr const char* kCustomisationFile = "CUSTMDES.DAT";  // in the program folder
inline constexpr std::size_t kCustomisationReadLimit = 1024;
// An edition the core already runs as when it has started, which the file
// does not change.
inline constexpr int32_t kEditionKeptAtStart = 13;

struct CustomisationSettings {
    bool present = false;
    bool titleSuffix = false;  // line 1 ended with a line break
    std::array<std::string, 12> lines;  // lines 1 to 12
    int32_t applicationMode = 0;       // line 13

    const std::string& line(int n) const { return lines[static_cast<std::size_t>(n - 1)]; }
};

// Reads the settings from the first 1024 bytes of a text (line rules in the
// definition).
CustomisationSettings parseCustomisation(const std::string& text);

// The file's settings: not present when the file does not exist; present
// and empty when it cannot be read. A compressed file is expanded first.
CustomisationSettings loadCustomisation(const std::filesystem::path& file);

// The edition (IODFLT(17)) once the core has started as `startedEdition`:
// the file's line 13 when the file is present, unless the core runs as
// edition 13; without the file the core's own.
int32_t editionOnceStarted(const CustomisationSettings& settings, int32_t startedEdition);

}  // namespace ovt::customisation

// The text file generator: reads the readable sources of the numbered texts
// and of the index records, checks them, and writes the index and text files
// of both languages.
//
// Sources (UTF-8): <sources>/messages/*.txt, the messages, lists and alerts;
// <sources>/index-records.txt, the contents of index records 2 to 4;
// <windows>/*.csv, the window property tables of index record 2 (left zero
// when no folder is named). Files
// written into <out>: EOVTNDX8.DAT and EOVTres8.DAT (English),
// FOVTNDX8.DAT and FOVTres8.DAT (French). Nothing is written unless every
// check passes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ovt::texts_tool {

struct LanguageFiles {
    std::string index;
    std::string text;
};
// The file names of a language, by its letter ('E' or 'F').
LanguageFiles languageFiles(char letter);

// The problems found; empty when the four files were written.
std::vector<std::string> generateTextFiles(const std::filesystem::path& sources,
                                           const std::filesystem::path& out,
                                           const std::filesystem::path& windows = {});

}  // namespace ovt::texts_tool

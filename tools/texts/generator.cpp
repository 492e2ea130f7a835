/*
 * Runs the generation in stages: read the sources, check them, compose both languages in memory,
 * then write. Problems collect in one list, and a stage that leaves it non-empty ends the run, so
 * the output folder is touched only when both images are ready. Composing goes through shared
 * records that hold one language at a time.
 */
#include "tools/texts/generator.h"

#include <fstream>

#include "tools/texts/entry_checks.h"
#include "tools/texts/index_file.h"
#include "tools/texts/resource_records.h"
#include "tools/texts/resource_sources.h"
#include "tools/texts/text_layout.h"
#include "tools/texts/text_sources.h"
#include "tools/texts/window_tables.h"

namespace ovt::texts_tool {

namespace {

// Indexed by Language, so the letters must stand in the order of its values.
constexpr char kLanguageLetters[] = {'E', 'F'};

struct LanguageImage {
    TextFileImage text;
    IndexRecords index;
};

bool writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing before the test brings out a failed flush; a file that could not be opened fails the
    // same test.
    out.close();
    return bool(out);
}

}  // namespace

LanguageFiles languageFiles(char letter) {
    return {std::string(1, letter) + "OVTNDX8.DAT", std::string(1, letter) + "OVTres8.DAT"};
}

std::vector<std::string> generateTextFiles(const std::filesystem::path& sources,
                                           const std::filesystem::path& out,
                                           const std::filesystem::path& windows) {
    std::vector<std::string> problems;
    const std::vector<TextEntry> entries = readTextEntries(sources / "messages", problems);
    const std::vector<ResourceBlock> blocks = readResourceBlocks(sources / "index-records.txt", problems);
    const std::vector<std::string> entryProblems = checkEntries(entries);
    problems.insert(problems.end(), entryProblems.begin(), entryProblems.end());
    if (!problems.empty()) return problems;

    // Index records are composed from the shared records, so each language
    // is put and composed before the next one is put.
    std::vector<LanguageImage> images;
    for (const Language language : kLanguages) {
        putResources(blocks, language, problems);
        if (language == kEnglish) putWindowTables(windows, problems);
        TextFileImage text = layOutTextFile(entries, language);
        IndexRecords index = indexRecords(text);
        images.push_back({std::move(text), std::move(index)});
    }
    // putResources and putWindowTables add problems during the loop, after the first test, so the
    // list is tested again here.
    if (!problems.empty()) return problems;

    // The error is not looked at: a folder that could not be made shows up below as files that
    // cannot be written.
    std::error_code error;
    std::filesystem::create_directories(out, error);
    for (const Language language : kLanguages) {
        const LanguageFiles names = languageFiles(kLanguageLetters[language]);
        // images was filled in the order of kLanguages but is read by Language value, so the two
        // orders must agree. A failed file does not stop the others from being written.
        if (writeIndexFile(out / names.index, images[language].index) != 0) {
            problems.push_back((out / names.index).string() + ": cannot be written");
        }
        if (!writeBytes(out / names.text, images[language].text.bytes)) {
            problems.push_back((out / names.text).string() + ": cannot be written");
        }
    }
    return problems;
}

}  // namespace ovt::texts_tool

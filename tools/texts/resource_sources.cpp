/*
 * Groups already split source lines into resource blocks in one forward pass. A line that starts
 * with a block kind opens a block, and later lines go to the newest block. Text blocks gather
 * quoted values under the languages chosen last, while the other kinds keep their lines as rows
 * without interpreting them. A line that does not fit adds a problem, and the pass goes on with
 * the next one.
 */
#include "tools/texts/resource_sources.h"

#include <optional>

namespace ovt::texts_tool {

namespace {

std::optional<BlockKind> blockKindOf(const std::string& word) {
    if (word == "text") return BlockKind::Text;
    if (word == "reals") return BlockKind::Reals;
    if (word == "integers") return BlockKind::Integers;
    if (word == "groups") return BlockKind::Groups;
    if (word == "variables") return BlockKind::Variables;
    return std::nullopt;
}

}  // namespace

std::vector<ResourceBlock> parseResourceBlocks(const std::vector<SourceLine>& lines,
                                               std::vector<std::string>& problems) {
    std::vector<ResourceBlock> blocks;
    std::vector<Language> languages;  // where the texts of a text block go
    for (const SourceLine& line : lines) {
        const std::string first = line.words.empty() ? std::string() : line.words.front();
        if (const auto kind = blockKindOf(first)) {
            if (line.words.size() != 2 || !line.values.empty()) {
                problems.push_back(describe(line.place) + ": a block starts with its kind and a name");
                continue;
            }
            blocks.push_back({*kind, line.words[1], line.place, {}, {false, false}, {}});
            // Each text block must choose its own languages, so quoted texts right after the
            // header are refused.
            languages.clear();
        } else if (blocks.empty()) {
            problems.push_back(describe(line.place) + ": values before the first block");
        } else if (blocks.back().kind != BlockKind::Text) {
            blocks.back().rows.push_back(line);
        } else if (first == "en:" || first == "fr:" || first == "both:") {
            languages.clear();
            if (first != "fr:") languages.push_back(kEnglish);
            if (first != "en:") languages.push_back(kFrench);
            // Set even when no text follows, which tells a language given as empty from one never
            // mentioned.
            for (const Language language : languages) blocks.back().given[language] = true;
        } else if (!first.empty() || languages.empty()) {
            problems.push_back(describe(line.place) + ": a text block takes quoted texts after en:, fr: or both:");
            continue;
        }
        // A language line may carry texts itself: en: "A" followed by a line "B" gives English {A,
        // B}.
        if (!blocks.empty() && blocks.back().kind == BlockKind::Text && !languages.empty()) {
            for (const Language language : languages) {
                auto& texts = blocks.back().texts[language];
                texts.insert(texts.end(), line.values.begin(), line.values.end());
            }
        }
    }
    return blocks;
}

std::vector<ResourceBlock> readResourceBlocks(const std::filesystem::path& file,
                                              std::vector<std::string>& problems) {
    return parseResourceBlocks(readSourceLines(file, problems), problems);
}

}  // namespace ovt::texts_tool

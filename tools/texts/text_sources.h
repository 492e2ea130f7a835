// The numbered texts as the readable sources give them: messages, selection
// lists and alerts, each with its English and French text.
//
//   message 1008                       list 96           alert 40
//     items: text text integer           en:               en:
//     en: "(1X,A,...)"                     "Electricity"     "first line"
//     fr: "(1X,A,...)"                     ...               ...
//                                        fr:               fr:
//                                          "Électricité"     ...
//
// "both:" gives one text for the two languages. A message with an "items:"
// line is a format; the line lists the kinds of the items its callers pass
// (integer, real, logical, text; "kind*n" repeats; "|" separates the lists
// of different callers; "none" is a format without items). The grammar is
// documented in data/texts/README.md.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/services/format/format.h"
#include "tools/texts/source_lines.h"

namespace ovt::texts_tool {

enum class EntryKind { Message, List, Alert };

enum Language { kEnglish = 0, kFrench = 1 };
inline constexpr std::array<Language, 2> kLanguages = {kEnglish, kFrench};

using ItemKinds = std::vector<format::Kind>;

struct TextEntry {
    EntryKind kind = EntryKind::Message;
    int32_t number = 0;
    SourcePlace place;
    bool isFormat = false;
    std::vector<ItemKinds> itemLists;  // of a format: one list per kind of caller
    // Per language: the message text (one element) or the list items.
    std::array<std::vector<std::string>, 2> texts;
    std::array<bool, 2> given = {false, false};

    bool isList() const { return kind != EntryKind::Message; }
};

// Reads the entries of the source lines; problems go to `problems`.
std::vector<TextEntry> parseTextEntries(const std::vector<SourceLine>& lines,
                                        std::vector<std::string>& problems);

// Every *.txt file of `folder`, in name order.
std::vector<TextEntry> readTextEntries(const std::filesystem::path& folder,
                                       std::vector<std::string>& problems);

}  // namespace ovt::texts_tool

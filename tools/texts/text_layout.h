// The text file of one language and where each entry lies in it.
//
// Entries follow each other without gaps: the messages in ascending number,
// then the lists in ascending number. A list of more than 24 items is split
// and its continuation list gets the next number above every list of the
// sources, so the last list in the file is the one that ends last, as the
// store's record cache expects. The file is whole records of 256 bytes, the
// last padded with blanks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/texts/text_sources.h"

namespace ovt::texts_tool {

struct PlacedEntry {
    int32_t number = 0;
    int32_t length = 0;
    int32_t record = 0;  // 1-based
    int32_t column = 0;  // 1..256

    bool operator==(const PlacedEntry&) const = default;
};

struct TextFileImage {
    std::vector<PlacedEntry> messages;
    std::vector<PlacedEntry> lists;
    std::string bytes;
};

// The entries must have passed checkEntries.
TextFileImage layOutTextFile(const std::vector<TextEntry>& entries, Language language);

}  // namespace ovt::texts_tool

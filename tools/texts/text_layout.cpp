/*
 * Builds the byte image of one language's text file together with a directory of where each entry
 * lies. Entries are ordered by number and divided into messages and lists, long lists are split in
 * two, and both groups are then appended to one string. An entry's record and column come from the
 * length of that string just before it is added, so the order of appending fixes every position.
 */
#include "tools/texts/text_layout.h"

#include <algorithm>

#include "core/services/texts/list_entry.h"
#include "core/services/texts/text_records.h"
#include "tools/texts/list_entries.h"

namespace ovt::texts_tool {

namespace {

struct EntryText {
    int32_t number;
    std::string text;
};

// Appends the entries to the file, noting where each lies.
std::vector<PlacedEntry> place(const std::vector<EntryText>& entries, std::string& file) {
    std::vector<PlacedEntry> placed;
    for (const EntryText& entry : entries) {
        // The offset is 0-based, and record and column are 1-based. With records of 256 bytes,
        // offset 300 gives record 300 / 256 + 1 = 2 and column 300 % 256 + 1 = 45.
        const auto at = int32_t(file.size());
        placed.push_back({entry.number, int32_t(entry.text.size()), at / texts::kTextRecordLength + 1,
                          at % texts::kTextRecordLength + 1});
        file += entry.text;
    }
    return placed;
}

}  // namespace

TextFileImage layOutTextFile(const std::vector<TextEntry>& entries, Language language) {
    std::vector<EntryText> messages;
    std::vector<EntryText> lists;
    // Must be known before any list is split, because continuation numbers start above it. Alerts
    // count as lists here.
    int32_t highestList = 0;
    for (const TextEntry& entry : entries) {
        if (entry.isList()) highestList = std::max(highestList, entry.number);
    }
    std::vector<const TextEntry*> byNumber;
    for (const TextEntry& entry : entries) byNumber.push_back(&entry);
    std::sort(byNumber.begin(), byNumber.end(),
              [](const TextEntry* a, const TextEntry* b) { return a->number < b->number; });

    int32_t nextContinuation = highestList + 1;
    for (const TextEntry* entry : byNumber) {
        const std::vector<std::string>& texts = entry->texts[language];
        if (!entry->isList()) {
            // front() needs at least one text in this language.
            messages.push_back({entry->number, texts.front()});
        } else if (texts.size() <= std::size_t(texts::kMaxListItems)) {
            lists.push_back({entry->number, listEntryText(texts)});
        } else {
            // The list keeps its first kOwnItems items plus one item made from the continuation's
            // number, and the remaining items form the continuation. If the highest list is 96,
            // the first split list continues in 97 and the next in 98.
            std::vector<std::string> own(texts.begin(), texts.begin() + kOwnItems);
            own.push_back(continuationItem(nextContinuation));
            lists.push_back({entry->number, listEntryText(own)});
            lists.push_back({nextContinuation, listEntryText({texts.begin() + kOwnItems, texts.end()})});
            ++nextContinuation;
        }
    }

    // Continuation lists come after every list of the sources.
    std::stable_sort(lists.begin(), lists.end(),
                     [](const EntryText& a, const EntryText& b) { return a.number < b.number; });
    TextFileImage image;
    // Both calls append to the same bytes, so messages must be placed first for the lists to
    // follow them.
    image.messages = place(messages, image.bytes);
    image.lists = place(lists, image.bytes);
    const std::size_t partial = image.bytes.size() % texts::kTextRecordLength;
    // For 600 bytes the remainder is 88, so 168 blanks bring the file to 768 bytes, three records.
    // A file that already ends on a record boundary gets none.
    if (partial != 0) image.bytes.append(texts::kTextRecordLength - partial, ' ');
    return image;
}

}  // namespace ovt::texts_tool

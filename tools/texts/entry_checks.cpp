/*
 * Walks the entries once and gathers problem lines instead of stopping at the first. Each language
 * text that is given goes to the message checks or the list checks, and a list is measured as the
 * entry listEntryText would build from it. Totals and numbers are noted during the walk and
 * compared with the store's room after it. The generator lays out the text files only when the
 * result is empty.
 */
#include "tools/texts/entry_checks.h"

#include <map>

#include "core/records/reptch.h"
#include "core/services/texts/index_layout.h"
#include "core/services/texts/list_entry.h"
#include "tools/texts/list_entries.h"

namespace ovt::texts_tool {

namespace {

constexpr std::size_t kMaxMessage = sizeof(ReptchcRecord::MSGTXT);
constexpr std::size_t kMaxListEntry = sizeof(ReptchcRecord::LSTTXT);
constexpr std::size_t kMaxAlertText = 1020;  // the alert box cuts its text here

const char* languageName(Language language) { return language == kEnglish ? "English" : "French"; }

std::string kindsText(const ItemKinds& kinds) {
    if (kinds.empty()) return "no items";
    std::string text;
    for (const format::Kind kind : kinds) {
        if (!text.empty()) text += ' ';
        switch (kind) {
        case format::Kind::Integer: text += "integer"; break;
        case format::Kind::Real: text += "real"; break;
        case format::Kind::Logical: text += "logical"; break;
        case format::Kind::Text: text += "text"; break;
        }
    }
    return text;
}

// Serves one run: the number maps are not cleared, so a second run on the same object would report
// the numbers of the first as duplicates.
class Checker {
public:
    std::vector<std::string> run(const std::vector<TextEntry>& entries) {
        int32_t messages = 0;
        int32_t lists = 0;
        int32_t continued = 0;
        for (const TextEntry& entry : entries) {
            // Set before the checks, because problem() takes the place, kind and number from it.
            entry_ = &entry;
            numberOnce(entry);
            (entry.isList() ? lists : messages) += 1;
            // Items past the limit need a second list slot. A list of 30 English items counts as
            // two, its own entry and the continuation.
            if (entry.isList() && entry.texts[kEnglish].size() > std::size_t(texts::kMaxListItems)) {
                lists += 1;  // its continuation list
                continued += 1;
            }
            for (const Language language : kLanguages) {
                if (!entry.given[language]) {
                    problem(std::string("has no ") + languageName(language) + " text");
                } else if (entry.isList()) {
                    listTexts(entry, language);
                } else {
                    messageText(entry, language);
                }
            }
            // A list must have as many items in one language as in the other, while the lines of
            // an alert may differ in number. Without the test of both texts, a missing language
            // would be reported here a second time.
            if (entry.kind == EntryKind::List && entry.given[kEnglish] && entry.given[kFrench] &&
                entry.texts[kEnglish].size() != entry.texts[kFrench].size()) {
                problem("has " + std::to_string(entry.texts[kEnglish].size()) + " English items and " +
                        std::to_string(entry.texts[kFrench].size()) + " French items");
            }
        }
        // The map is ordered, so its last key is the highest list number. With 99998 as the
        // highest and two continued lists the numbers would reach 100000, which is six digits; the
        // test sees 99998 > 99999 - 2 and reports it.
        const int32_t highestList = lists_.empty() ? 0 : lists_.rbegin()->first;
        if (continued > 0 && highestList > kMaxContinuationList - continued) {
            problems_.push_back("continuation lists numbered after list " + std::to_string(highestList) +
                                " would not fit columns 11-15 of an item");
        }
        if (messages > texts::kMaxMessages) {
            problems_.push_back(std::to_string(messages) + " messages exceed the room for " +
                                std::to_string(texts::kMaxMessages));
        }
        if (lists > texts::kMaxListSlots) {
            problems_.push_back(std::to_string(lists) + " lists exceed the room for " +
                                std::to_string(texts::kMaxListSlots));
        }
        return std::move(problems_);
    }

private:
    void problem(const std::string& what) {
        const char* kind = entry_->kind == EntryKind::Message ? "message"
                           : entry_->kind == EntryKind::List  ? "list"
                                                              : "alert";
        problems_.push_back(describe(entry_->place) + ": " + kind + " " +
                            std::to_string(entry_->number) + " " + what);
    }

    // Messages and lists are numbered apart, so message 5 and list 5 can both exist; alerts share
    // the numbers of lists. emplace keeps the first place, so a third use also points back to the
    // first.
    void numberOnce(const TextEntry& entry) {
        auto& seen = entry.isList() ? lists_ : messages_;
        const auto [at, fresh] = seen.emplace(entry.number, entry.place);
        if (!fresh) problem("is numbered twice (also at " + describe(at->second) + ")");
    }

    // A text marked as given must have at least one element, as front() is read without a test.
    void messageText(const TextEntry& entry, Language language) {
        const std::string& text = entry.texts[language].front();
        const std::string in = std::string("(") + languageName(language) + ") ";
        if (text.empty()) problem(in + "is empty");
        if (text.size() > kMaxMessage) {
            problem(in + "is " + std::to_string(text.size()) + " characters long; a message holds " +
                    std::to_string(kMaxMessage));
        }
        if (!entry.isFormat) return;
        // A format can have several item lists, and each one it cannot take is reported
        // separately.
        for (const ItemKinds& kinds : entry.itemLists) {
            std::string why;
            if (format::check(text, kinds, &why) != format::kOk) {
                problem(in + "does not take " + kindsText(kinds) + ": " + why);
            }
        }
    }

    void listTexts(const TextEntry& entry, Language language) {
        const std::vector<std::string>& items = entry.texts[language];
        const std::string in = std::string("(") + languageName(language) + ") ";
        if (items.empty()) problem(in + "has no items");
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (items[k].size() > texts::kMaxLabel) {
                problem(in + "item " + std::to_string(k + 1) + " is " + std::to_string(items[k].size()) +
                        " characters long; an item holds " + std::to_string(texts::kMaxLabel));
            }
        }
        // The limit of 47 is 23 own items plus a full continuation of 24. A longer list must not
        // reach entryLength: 48 items would leave 25 for the continuation, more than listEntryText
        // accepts. An empty list is held back too, since that function needs at least one item.
        if (entry.kind == EntryKind::Alert) {
            alertLines(items, in);
        } else if (items.size() > std::size_t(kMaxContinuedItems)) {
            problem(in + "has " + std::to_string(items.size()) + " items; a list holds " +
                    std::to_string(kMaxContinuedItems));
        } else if (!items.empty()) {
            entryLength(items, in);
        }
    }

    void alertLines(const std::vector<std::string>& lines, const std::string& in) {
        if (lines.size() > std::size_t(texts::kMaxListItems)) {
            problem(in + "has " + std::to_string(lines.size()) + " lines; an alert shows " +
                    std::to_string(texts::kMaxListItems));
            // Going on would measure the overlong alert as a continued list in entryLength.
            return;
        }
        std::size_t shown = lines.size() - 1;  // the line breaks
        for (const std::string& line : lines) shown += line.size();
        if (shown > kMaxAlertText) {
            problem(in + "text is " + std::to_string(shown) + " characters long; an alert shows " +
                    std::to_string(kMaxAlertText));
        }
        if (!lines.empty()) entryLength(lines, in);
    }

    // Each entry the list needs (its own and its continuation's) must fit the
    // store's entry buffer.
    void entryLength(const std::vector<std::string>& items, const std::string& in) {
        if (items.size() <= std::size_t(texts::kMaxListItems)) {
            fits(items, in);
            return;
        }
        // The number 0 serves for measuring, because the item is 15 characters wide for any number
        // of up to five digits. With 30 items the first entry holds 23 and this one, the second
        // the remaining 7.
        std::vector<std::string> own(items.begin(), items.begin() + kOwnItems);
        own.push_back(continuationItem(0));
        fits(own, in);
        fits({items.begin() + kOwnItems, items.end()}, in + "continuation ");
    }

    void fits(const std::vector<std::string>& items, const std::string& in) {
        // The header and end columns count as well as the texts: three items of 10 characters give
        // 20 + 12 + 30 = 62.
        const std::size_t length = listEntryText(items).size();
        if (length > kMaxListEntry) {
            problem(in + "entry is " + std::to_string(length) + " characters long; an entry holds " +
                    std::to_string(kMaxListEntry));
        }
    }

    const TextEntry* entry_ = nullptr;
    std::map<int32_t, SourcePlace> messages_;
    std::map<int32_t, SourcePlace> lists_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> checkEntries(const std::vector<TextEntry>& entries) {
    return Checker().run(entries);
}

}  // namespace ovt::texts_tool

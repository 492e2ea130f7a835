/*
 * Parses the numbered messages, lists and alerts out of split source lines. A parser takes the
 * lines one by one and dispatches on the first word: a kind opens an entry, and items and language
 * lines fill the entry that is open. Lines without a leading word continue the texts of the
 * languages chosen last. Problems are collected instead of stopping the parse, so one run can
 * report several. Reading a folder parses its files in sorted order and joins the results.
 */
#include "tools/texts/text_sources.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace ovt::texts_tool {

namespace {

// The whole word must be a number: 12x fails because characters are left over, 0 and negative
// numbers fail the lower bound, and a number too large for 32 bits fails in from_chars.
std::optional<int32_t> numberOf(const std::string& word) {
    int32_t value = 0;
    const char* end = word.data() + word.size();
    const auto [at, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || at != end || value < 1) return std::nullopt;
    return value;
}

std::optional<EntryKind> entryKindOf(const std::string& word) {
    if (word == "message") return EntryKind::Message;
    if (word == "list") return EntryKind::List;
    if (word == "alert") return EntryKind::Alert;
    return std::nullopt;
}

std::optional<format::Kind> itemKindOf(const std::string& word) {
    if (word == "integer") return format::Kind::Integer;
    if (word == "real") return format::Kind::Real;
    if (word == "logical") return format::Kind::Logical;
    if (word == "text") return format::Kind::Text;
    return std::nullopt;
}

// "items:" followed by kinds: "text*3 integer | text", or "none".
bool parseItemLists(const SourceLine& line, std::vector<ItemKinds>& lists, std::string& why) {
    // Starting with one empty list makes "none" a format with a single list of no items. "items:
    // text*3 integer | text" gives two lists, {Text, Text, Text, Integer} and {Text}.
    lists.assign(1, {});
    for (std::size_t w = 1; w < line.words.size(); ++w) {
        const std::string& word = line.words[w];
        if (word == "|") {
            lists.emplace_back();
            continue;
        }
        if (word == "none") continue;
        // Without a star, find returns npos, so substr takes the whole word as the kind and the
        // count stays 1.
        const std::size_t star = word.find('*');
        const auto kind = itemKindOf(word.substr(0, star));
        std::optional<int32_t> count = 1;
        if (star != std::string::npos) count = numberOf(word.substr(star + 1));
        if (!kind || !count) {
            why = "\"" + word + "\" is not an item kind (integer, real, logical, text, kind*n, none)";
            return false;
        }
        lists.back().insert(lists.back().end(), std::size_t(*count), *kind);
    }
    if (!line.values.empty()) {
        why = "an items line holds no quoted text";
        return false;
    }
    return true;
}

// Holds the state between lines. open_ says whether the last element of entries_ may still be
// changed, and languages_ says where texts without a keyword go. Methods that use entries_.back()
// test open_ first, since the vector may be empty.
class EntryParser {
public:
    explicit EntryParser(std::vector<std::string>& problems) : problems_(problems) {}

    void line(const SourceLine& line) {
        const std::string first = line.words.empty() ? std::string() : line.words.front();
        if (const auto kind = entryKindOf(first)) {
            start(line, *kind);
        } else if (first == "items:") {
            items(line);
        } else if (first == "en:" || first == "fr:" || first == "both:") {
            texts(line, first);
        } else if (first.empty()) {
            moreTexts(line);
        } else {
            problem(line.place, "\"" + first + "\" is not a keyword (message, list, alert, items:, en:, fr:, both:)");
        }
    }

    // Moves the entries out, so it is called once, after the last line.
    std::vector<TextEntry> finish() {
        close();
        return std::move(entries_);
    }

private:
    void problem(const SourcePlace& place, const std::string& what) {
        problems_.push_back(describe(place) + ": " + what);
    }

    // The previous entry is closed before the header is checked. After a bad header no entry is
    // open, so the lines below it are reported and do not end up in the entry before it.
    void start(const SourceLine& line, EntryKind kind) {
        close();
        const auto number = line.words.size() == 2 ? numberOf(line.words[1]) : std::nullopt;
        if (!number || !line.values.empty()) {
            problem(line.place, "an entry starts with its kind and a positive number");
            return;
        }
        entries_.emplace_back();
        entries_.back().kind = kind;
        entries_.back().number = *number;
        entries_.back().place = line.place;
        open_ = true;
    }

    void items(const SourceLine& line) {
        if (!open_ || entries_.back().isList()) {
            problem(line.place, "only a message takes an items line");
            return;
        }
        TextEntry& entry = entries_.back();
        std::string why;
        // isFormat also records that an items line was accepted, which is how a second one is
        // noticed.
        if (entry.isFormat) {
            problem(line.place, "the message already has an items line");
        } else if (!parseItemLists(line, entry.itemLists, why)) {
            problem(line.place, why);
        } else {
            entry.isFormat = true;
        }
    }

    void texts(const SourceLine& line, const std::string& which) {
        // Cleared before the checks, so that after a refused language line the following texts are
        // refused as well and do not go to the languages chosen earlier.
        languages_.clear();
        if (!open_ || line.words.size() != 1) {
            problem(line.place, "a language line belongs to an entry and holds only texts");
            return;
        }
        TextEntry& entry = entries_.back();
        // A list may have no text on the language line itself, because its items can follow on
        // lines of their own.
        if (!entry.isList() && line.values.size() != 1) {
            problem(line.place, "a message text is one quoted text on its language line");
            return;
        }
        if (which != "fr:") languages_.push_back(kEnglish);
        if (which != "en:") languages_.push_back(kFrench);
        for (const Language language : languages_) {
            // A repeated language is reported, but parsing continues and the later text replaces
            // the earlier one. For example, en: after both: reports English and leaves the French
            // text alone.
            if (entry.given[language]) problem(line.place, "the text of this language is given twice");
            entry.given[language] = true;
            entry.texts[language].clear();
        }
        add(line);
    }

    void moreTexts(const SourceLine& line) {
        // Messages are excluded because their text must stand on the language line.
        if (!open_ || languages_.empty() || !entries_.back().isList()) {
            problem(line.place, "texts on a line of their own belong to a list or an alert after en:, fr: or both:");
            return;
        }
        add(line);
    }

    // Relies on the caller having checked that an entry is open. With both:, each language
    // receives its own copy of the values.
    void add(const SourceLine& line) {
        for (const Language language : languages_) {
            auto& texts = entries_.back().texts[language];
            texts.insert(texts.end(), line.values.begin(), line.values.end());
        }
    }

    void close() {
        open_ = false;
        // Without this, a new entry could take texts before its first language line, under the
        // languages of the entry before it.
        languages_.clear();
    }

    std::vector<std::string>& problems_;
    std::vector<TextEntry> entries_;
    std::vector<Language> languages_;  // the languages the next texts go to
    bool open_ = false;
};

}  // namespace

std::vector<TextEntry> parseTextEntries(const std::vector<SourceLine>& lines,
                                        std::vector<std::string>& problems) {
    // A fresh parser for each call means that an entry cannot continue from one file into the
    // next.
    EntryParser parser(problems);
    for (const SourceLine& line : lines) parser.line(line);
    return parser.finish();
}

std::vector<TextEntry> readTextEntries(const std::filesystem::path& folder,
                                       std::vector<std::string>& problems) {
    std::vector<std::filesystem::path> files;
    // With an error code the iterator reports a folder that cannot be opened through it, and the
    // loop then runs zero times.
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        if (file.path().extension() == ".txt") files.push_back(file.path());
    }
    if (error) problems.push_back(folder.string() + ": " + error.message());
    // Directory iteration has no defined order, so sorting keeps the order of entries and problems
    // repeatable.
    std::sort(files.begin(), files.end());
    std::vector<TextEntry> entries;
    for (const auto& file : files) {
        auto more = parseTextEntries(readSourceLines(file, problems), problems);
        entries.insert(entries.end(), std::make_move_iterator(more.begin()),
                       std::make_move_iterator(more.end()));
    }
    return entries;
}

}  // namespace ovt::texts_tool

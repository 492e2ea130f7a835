/*
 * Fills the shared records with the resource texts, numbers and tables of one language, from which
 * the index file is then composed. Tables of named items tie each source name to a stretch of
 * bytes in those records; a putter first resets these items and then writes each block straight
 * into place. What does not fit is added to the problem list, and the remaining blocks are still
 * handled, so the records may be partly filled when problems were found.
 */
#include "tools/texts/resource_records.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <span>

#include "core/records/case_list.h"
#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/reptch.h"
#include "core/services/texts/index_layout.h"

namespace ovt::texts_tool {

namespace {

// A text item: `bytes` holds elements of `width` characters.
struct TextItem {
    // Must equal the name of the block in the source, as named() looks the item up by it.
    const char* name;
    std::span<char> bytes;
    std::size_t width;
};

// A numeric item: 4-byte values.
struct NumberItem {
    const char* name;
    std::span<char> bytes;
};

// The span is a view of the record field itself, so writing through it changes the shared record.
template <typename T>
std::span<char> bytesOf(T& field) {
    return {reinterpret_cast<char*>(&field), sizeof(T)};
}

// An item whose width is its whole size takes one text; the others take size / width texts. HSELET
// is shared by two items, its first 4 characters for houseTypeLetters and the next 8 for
// hostLetters, so these ranges must not overlap.
std::vector<TextItem> textItems() {
    return {
        {"fuelLetters", bytesOf(CTLCHR.fuelLetters), sizeof(CTLCHR.fuelLetters)},
        {"LETTRS", bytesOf(CTLCHR.LETTRS), sizeof(CTLCHR.LETTRS)},
        {"houseTypeLetters", {CTLCHR.HSELET.c, 4}, 4},
        {"UNTLET", bytesOf(CTLCHR.UNTLET), sizeof(CTLCHR.UNTLET)},
        {"hostLetters", {CTLCHR.HSELET.c + 4, 8}, 8},
        {"letters23", bytesOf(CTLCHR.letters23), sizeof(CTLCHR.letters23)},
        {"RESC40", bytesOf(REPTCHC.RESC40), 40},
        {"MONNAM", bytesOf(REPTCHC.MONNAM), 3},
        {"UNTLBL", bytesOf(REPTCHC.UNTLBL), 8},
        {"RESC10", bytesOf(REPTCHC.RESC10), 10},
        {"RESC11", bytesOf(REPTCHC.RESC11), 11},
        {"FILEXT", bytesOf(REPTCHC.FILEXT), 4},
        {"RESC16", bytesOf(REPTCHC.RESC16), 16},
    };
}

std::vector<NumberItem> realItems() {
    return {
        {"airTightnessRows", bytesOf(CONDAT.airTightnessRows)},
        {"wallClassValues", bytesOf(CONDAT.wallClassValues)},
    };
}

std::vector<NumberItem> integerItems() { return {{"SubFmt", bytesOf(PFILE1.SubFmt)}}; }

// The whole word must be the number: "12x" gives nothing, and neither does "1.5" when T is an
// integer, because parsing stops before the end. A leading plus sign and a value out of range are
// refused too.
template <typename T>
std::optional<T> numberOf(const std::string& word) {
    T value{};
    const char* end = word.data() + word.size();
    const auto [at, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

template <typename T>
void putNumber(char* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

class ResourcePutter {
public:
    // Resetting comes before any block, so that nothing of the language put before remains. The
    // blanks also serve as padding: text() copies only the characters of a value and relies on the
    // rest of its element being blank.
    ResourcePutter(Language language, std::vector<std::string>& problems)
        : language_(language), problems_(problems) {
        for (const TextItem& item : texts_) std::memset(item.bytes.data(), ' ', item.bytes.size());
        for (const NumberItem& item : reals_) std::memset(item.bytes.data(), 0, item.bytes.size());
        for (const NumberItem& item : integers_) std::memset(item.bytes.data(), 0, item.bytes.size());
        CONDAT.groupValues = {};
        CONDAT.NF = 0;
        std::fill(PFILE1.VarNam.begin(), PFILE1.VarNam.end(), blanks<16>());
        std::fill(PFILE1.VarDsc.begin(), PFILE1.VarDsc.end(), blanks<8>());
        PFILE1.VarSub = {};
        PFILE1.NumVar = 0;
    }

    void put(const ResourceBlock& block) {
        // Must be set first, as the handlers and problem() read the block from here.
        block_ = &block;
        switch (block.kind) {
        case BlockKind::Text: return text();
        case BlockKind::Reals: return numbers<float>(reals_);
        case BlockKind::Integers: return numbers<int32_t>(integers_);
        case BlockKind::Groups: return groups();
        case BlockKind::Variables: return variables();
        }
    }

private:
    void problem(const SourcePlace& place, const std::string& what) {
        problems_.push_back(describe(place) + ": " + block_->name + " " + what);
    }

    template <typename Item>
    const Item* named(const std::vector<Item>& items) {
        for (const Item& item : items) {
            if (block_->name == item.name) return &item;
        }
        problem(block_->place, "is not an item of this kind in the index records");
        return nullptr;
    }

    void text() {
        const TextItem* item = named(texts_);
        if (item == nullptr) return;
        if (!block_->given[language_]) {
            problem(block_->place, std::string("has no ") + (language_ == kEnglish ? "English" : "French") +
                                       " text");
            return;
        }
        const std::vector<std::string>& values = block_->texts[language_];
        // The number of elements in the item. A block may give fewer texts; the elements after
        // them stay blank.
        const std::size_t room = item->bytes.size() / item->width;
        if (values.size() > room) {
            problem(block_->place, "has " + std::to_string(values.size()) + " texts; it holds " +
                                       std::to_string(room));
            return;
        }
        for (std::size_t k = 0; k < values.size(); ++k) {
            // A text that is too long is reported and its element left blank, while the others are
            // still copied. For an item of width 10 the third text (k = 2) starts at byte 20.
            if (values[k].size() > item->width) {
                problem(block_->place, "text \"" + values[k] + "\" is longer than " +
                                           std::to_string(item->width) + " characters");
            } else {
                std::memcpy(item->bytes.data() + k * item->width, values[k].data(), values[k].size());
            }
        }
    }

    template <typename T>
    void numbers(const std::vector<NumberItem>& items) {
        const NumberItem* item = named(items);
        if (item == nullptr) return;
        std::vector<T> values;
        for (const SourceLine& row : block_->rows) {
            for (const std::string& word : row.words) {
                const auto value = numberOf<T>(word);
                if (!value) problem(row.place, "\"" + word + "\" is not a number of this item");
                // A bad word still adds a zero, so that one typing error does not also show up as
                // a wrong number of values.
                values.push_back(value.value_or(T{}));
            }
        }
        const std::size_t room = item->bytes.size() / sizeof(T);
        // Rows only group the words; what counts is their total, which must fill the item exactly.
        // A block without values is accepted and leaves the item zero.
        if (!values.empty() && values.size() != room) {
            problem(block_->place, "has " + std::to_string(values.size()) + " values; it takes " +
                                       std::to_string(room) + " (or none)");
            return;
        }
        for (std::size_t k = 0; k < values.size(); ++k) putNumber(item->bytes.data() + k * sizeof(T), values[k]);
    }

    // The rows of a table block: true when the block names the table and its
    // rows fit the table's room.
    bool tableRows(const char* table, int32_t room) {
        if (block_->name != table) {
            problem(block_->place, std::string("is not the table ") + table + " of the index records");
            return false;
        }
        if (block_->rows.size() > std::size_t(room)) {
            problem(block_->place, "has more than " + std::to_string(room) + " rows");
            return false;
        }
        return true;
    }

    void groups() {
        if (!tableRows("groupValues", texts::kMaxResourceGroups)) return;
        int32_t group = 0;
        for (const SourceLine& row : block_->rows) {
            // Counted before the row is tested, so a refused row keeps its number and the rows
            // after it do not move up.
            ++group;
            if (row.words.size() != 5 || !row.values.empty()) {
                problem(row.place, "a group is five numbers");
                continue;
            }
            // The table counts from 1 and the words from 0, so words[0] goes to column 1.
            for (int k = 1; k <= 5; ++k) {
                const auto value = numberOf<float>(row.words[k - 1]);
                if (!value) problem(row.place, "\"" + row.words[k - 1] + "\" is not a number");
                CONDAT.groupValues(group, k) = value.value_or(0.0f);
            }
        }
        // indexRecords reads this count to decide how many groups go into record 2.
        CONDAT.NF = group;
    }

    void variables() {
        if (!tableRows("catalogue", texts::kMaxCatalogueVariables)) return;
        int32_t count = 0;
        for (const SourceLine& row : block_->rows) {
            ++count;
            // A row with no bare word, or more than one, gives no value here and is refused by the
            // test below together with a word that is not an integer.
            const auto value = row.words.size() == 1 ? numberOf<int32_t>(row.words[0]) : std::nullopt;
            // The quoted texts are measured against the size of the fields themselves before they
            // are assigned. A refused row leaves its place blank but is counted.
            if (row.values.size() != 2 || !value || row.values[0].size() > PFILE1.VarNam(1).size() ||
                row.values[1].size() > PFILE1.VarDsc(1).size()) {
                problem(row.place, "a variable is a quoted name (16), a quoted edit descriptor (8) and a number");
                continue;
            }
            PFILE1.VarNam(count).assign(row.values[0]);
            PFILE1.VarDsc(count).assign(row.values[1]);
            PFILE1.VarSub(count) = *value;
        }
        PFILE1.NumVar = count;
    }

    const std::vector<TextItem> texts_ = textItems();
    const std::vector<NumberItem> reals_ = realItems();
    const std::vector<NumberItem> integers_ = integerItems();
    Language language_;
    // The caller's list; problems are appended to it, after those already there.
    std::vector<std::string>& problems_;
    const ResourceBlock* block_ = nullptr;
};

}  // namespace

void putResources(const std::vector<ResourceBlock>& blocks, Language language,
                  std::vector<std::string>& problems) {
    // One putter serves all blocks of the language, since constructing another would reset what
    // the earlier blocks have put.
    ResourcePutter putter(language, problems);
    for (const ResourceBlock& block : blocks) putter.put(block);
}

}  // namespace ovt::texts_tool

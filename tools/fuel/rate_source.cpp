/*
 * Parses the rate source line by line into blocks and gathers the problems of the whole text in
 * one pass. readRateSource cuts each line into fields, a LineReader made for that line turns them
 * into a block and tags its messages with the line number, and checkTable then applies the rules
 * that need the blocks together. A block is kept even when its line has problems, so the caller
 * must look at the problem list before using the blocks.
 */
#include "tools/fuel/rate_source.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string_view>

#include "core/services/format/format.h"
#include "core/services/fuel/fuel_blocks.h"

namespace ovt::tools {
namespace {

constexpr std::size_t kIdLength = 8;
constexpr std::size_t kNameLength = 30;
// The position is the meaning: "oil" is third, so its fuel number is 3 and its units are the third
// row of kUnitsOfFuel. The two tables must keep the same order.
constexpr std::string_view kFuelNames[] = {"electricity", "natural gas", "oil", "propane", "wood"};

// Unit labels by fuel, in units-index order: the columns of the cost
// calculation's conversion from gigajoules.
const std::vector<std::string_view> kUnitsOfFuel[] = {
    {"kWh", "GJ"},
    {"GJ", "Mcf", "Ccf", "m3"},
    {"GJ", "L", "Imp.gal", "US gal"},
    {"GJ", "L", "Imp.gal", "US gal"},
    {"GJ", "tonne", "ton", "cord"},
};

// The columns the text form writes the values in: units and limits with one
// decimal, charges and prices with three.
constexpr std::string_view kQuantityColumn = "(f8.1)";
constexpr std::string_view kMoneyColumn = "(f10.3)";

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Keeps empty parts, so n separators give n + 1 parts and an empty text gives one. The parts are
// views into text and last only as long as it does.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(separator, at);
        parts.push_back(trim(text.substr(at, next - at)));
        if (next == std::string_view::npos) return parts;
        at = next + 1;
    }
}

// After a problem the methods go on with 0 or the value already there, so one line can report
// several problems.
class LineReader {
public:
    LineReader(int lineNumber, std::vector<std::string>& problems)
        : line_(lineNumber), problems_(problems) {}

    void problem(const std::string& what) {
        problems_.push_back("line " + std::to_string(line_) + ": " + what);
    }

    // Counts from 1, which leaves 0 to mean an unknown word.
    int32_t indexIn(std::string_view word, const std::vector<std::string_view>& words,
                    const char* what) {
        const auto found = std::find(words.begin(), words.end(), word);
        if (found != words.end()) return int32_t(found - words.begin()) + 1;
        problem("unknown " + std::string(what) + " \"" + std::string(word) + "\"");
        return 0;
    }

    // A number that the text form's column stores exactly.
    float number(std::string_view text, std::string_view column) {
        float value = 0.0f;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || value < 0.0f) {
            problem("\"" + std::string(text) + "\" is not a number of 0 or more");
            return 0.0f;
        }
        // Writes the value and reads it back, so a rate the column would round is refused here
        // instead of changing in the shipped file: 12.25 has two decimals and cannot survive
        // (f8.1).
        const format::Output written = format::write(column, {value});
        float stored = 0.0f;
        if (written.status != format::kOk ||
            format::read(written.records.at(0), column, {stored}) != format::kOk || stored != value) {
            problem(std::string(text) + " does not fit the column " + std::string(column));
        }
        return value;
    }

    // "quantity @ money" into a pair of values.
    void pair(std::string_view text, float& quantity, float& money) {
        const std::vector<std::string_view> parts = split(text, '@');
        if (parts.size() != 2) {
            problem("\"" + std::string(text) + "\" is not \"units @ price\"");
            return;
        }
        quantity = number(parts[0], kQuantityColumn);
        money = number(parts[1], kMoneyColumn);
    }

    // Needs six fields. The id and name are copied into the block, because the fields are views
    // into a line buffer that the next line overwrites.
    RateBlock block(const std::vector<std::string_view>& fields) {
        RateBlock block;
        block.id = fields[0];
        block.name = fields[1];
        if (block.id.empty() || block.id.size() > kIdLength) problem("an id of 1 to 8 characters");
        if (block.name.size() > kNameLength) problem("a name longer than 30 characters");
        block.fuel = indexIn(fields[2], {std::begin(kFuelNames), std::end(kFuelNames)}, "fuel");
        // An unknown fuel is 0 and would index before the table, so its unit is not looked up.
        if (block.fuel > 0) block.units = indexIn(fields[3], kUnitsOfFuel[block.fuel - 1], "unit");
        pair(fields[4], block.values[0], block.values[1]);
        const std::vector<std::string_view> steps = split(fields[5], ';');
        if (steps.size() > std::size_t(kRateSteps)) problem("more than four steps");
        float previousLimit = 0.0f;
        // Step p fills values 2 + 2p and 3 + 2p, so the fourth ends at index 9, the last place.
        // Further steps are reported above and left out here, as they would run past the array.
        // Steps not given stay 0.
        for (std::size_t p = 0; p < std::min(steps.size(), std::size_t(kRateSteps)); ++p) {
            float& limit = block.values[2 + 2 * p];
            pair(steps[p], limit, block.values[3 + 2 * p]);
            // The comparison starts from 0, so the first limit must be above 0 and an equal limit
            // is refused. A malformed step leaves its limit at 0 and is reported here too.
            if (limit <= previousLimit) problem("step limits must rise");
            previousLimit = limit;
        }
        return block;
    }

private:
    int line_;
    std::vector<std::string>& problems_;
};

void checkTable(RateSource& source) {
    std::set<std::string> ids;
    std::array<int32_t, kFuelTypes> perFuel{};
    for (const RateBlock& block : source.blocks) {
        if (!ids.insert(block.id).second) source.problems.push_back("id " + block.id + " repeated");
        // Blocks with an unknown fuel have no counter and are left out of the count.
        if (block.fuel > 0) ++perFuel[std::size_t(block.fuel - 1)];
    }
    if (source.blocks.size() > std::size_t(kBlockCapacity)) {
        source.problems.push_back("more than 80 blocks");
    }
    for (int32_t k = 1; k <= kFuelTypes; ++k) {
        if (perFuel[std::size_t(k - 1)] > int32_t(kMaxBlocksPerFuel)) {
            source.problems.push_back("more than 16 blocks of " +
                                      std::string(kFuelNames[k - 1]) + ": a house could not pick them");
        }
    }
}

}  // namespace

RateSource readRateSource(std::istream& in) {
    RateSource source;
    std::string text;
    for (int lineNumber = 1; std::getline(in, text); ++lineNumber) {
        // The comment is cut before the line is split, so no field can hold a "#". Lines left
        // empty are skipped but still counted, which keeps the reported numbers those of the
        // source.
        const std::string_view line = trim(std::string_view(text).substr(0, text.find('#')));
        if (line.empty()) continue;
        LineReader reader(lineNumber, source.problems);
        const std::vector<std::string_view> fields = split(line, '|');
        if (fields.size() != 6) {
            reader.problem("6 fields separated by \"|\" expected");
            continue;
        }
        source.blocks.push_back(reader.block(fields));
    }
    checkTable(source);
    return source;
}

}  // namespace ovt::tools

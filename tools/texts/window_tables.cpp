/*
 * Loads the window tables from CSV files into the arrays of the shared PARM record. A list of
 * specifications ties each file to its index columns, shape, unit, allowed range and destination,
 * and one reader handles them all. Rows must come in storage order with the first index running
 * fastest, and each row is checked against the indices expected at its position. A destination is
 * zeroed first and filled only once its whole table has been accepted, so a rejected table leaves
 * zeros and not a mixture.
 */
#include "tools/texts/window_tables.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <span>

#include "core/records/parm.h"

namespace ovt::texts_tool {

namespace {

// Describes one file and where its values go. The element count comes from values and the expected
// indices from shape, so the product of the extents must equal the size of the span: 7 x 8 = 56
// for the gap widths.
struct TableSpec {
    const char* file;
    std::vector<std::string> indexColumns;  // first index first
    std::vector<int> shape;
    std::function<std::string(const std::vector<int>&)> unit;  // by the element's indices
    // Both bounds are themselves accepted.
    float low, high;
    // A view into PARM, not a copy, so writing through it changes the shared record.
    std::span<float> values;
    bool horizontalRows = false;  // fill indices 8-14 hold the horizontal windows
};

// Views a field of any number of dimensions as one flat run of floats. The field must consist of
// floats and nothing else, because the count is its size in bytes divided by that of a float.
template <typename T>
std::span<float> valuesOf(T& field) {
    return {reinterpret_cast<float*>(&field), sizeof(T) / sizeof(float)};
}

std::vector<TableSpec> tableSpecs() {
    const auto fixed = [](const char* unit) {
        return [unit](const std::vector<int>&) { return std::string(unit); };
    };
    // The unit depends on the second index, the coefficient number from 1 to 3, so coefficient 2
    // takes "-". The array lookup relies on the index staying in that range, which the shape {4,
    // 3} ensures.
    const auto spacerUnit = [](const std::vector<int>& at) {
        static const char* const units[] = {"W/(m2.K)", "-", "m2.K/W"};
        return std::string(units[at[1] - 1]);
    };
    return {
        {"centre_of_glass_u.csv", {"v", "G", "A"}, {14, 8, 12}, fixed("W/(m2.K)"), 0.3f, 8.0f,
         valuesOf(PARM.centreOfGlassU), true},
        {"spacer_coefficients.csv", {"S", "coef"}, {4, 3}, spacerUnit, -2.0f, 2.0f, valuesOf(PARM.spacerCoefficients)},
        {"gap_width.csv", {"B", "G"}, {7, 8}, fixed("mm"), 2.0f, 80.0f, valuesOf(PARM.gapWidth)},
        {"frame_u.csv", {"col", "F", "T"}, {4, 7, 7}, fixed("W/(m2.K)"), 0.3f, 20.0f, valuesOf(PARM.frameU)},
        {"frame_width.csv", {"col", "F", "T"}, {2, 7, 7}, fixed("mm"), 10.0f, 200.0f, valuesOf(PARM.frameWidth)},
        {"glass_shgc.csv", {"G", "A"}, {8, 12}, fixed("-"), 0.01f, 1.0f, valuesOf(PARM.glassShgc)},
    };
}

// One CSV line split into its fields; a field may be quoted, two quotes
// inside standing for one.
std::vector<std::string> csvFields(const std::string& line) {
    // Starting with one field means that n separating commas give n + 1 fields: a,,b gives three,
    // the middle one empty.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const char c = line[k];
        if (quoted) {
            // The pair must be tested before the single quote, or the first of the two would end
            // the quoted part.
            if (c == '"' && k + 1 < line.size() && line[k + 1] == '"') {
                fields.back() += '"';
                ++k;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            // Reached only outside quotes, so a comma inside a quoted field stays part of its
            // text.
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

// The whole word must be used up. from_chars skips no leading blanks and takes no plus sign, so "
// 5" and "+5" are refused.
template <typename T>
std::optional<T> numberOf(const std::string& word) {
    T value{};
    const char* end = word.data() + word.size();
    const auto [at, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

// Reads one table, once: columns() appends the index positions to indexAt_, and element() then
// depends on them. The specification is held by reference and must outlive the reader.
class TableReader {
public:
    TableReader(const std::filesystem::path& folder, const TableSpec& spec, std::vector<std::string>& problems)
        : spec_(spec), name_((folder / spec.file).string()), problems_(problems) {}

    // The values in storage order; empty after a problem.
    std::vector<float> read() {
        std::ifstream in(name_, std::ios::binary);
        if (!in) return fail(0, "cannot be read");
        std::string line;
        if (!std::getline(in, line)) return fail(1, "has no header");
        // The header check has already reported its problem, so nothing is added here.
        if (!columns(csvFields(line))) return {};
        std::vector<float> values;
        const std::size_t count = spec_.values.size();
        int lineNumber = 1;
        while (std::getline(in, line)) {
            ++lineNumber;
            // Blank lines hold no element, but they were counted above so that reported line
            // numbers stay right.
            if (line.empty() || line == "\r") continue;
            // Tested before the row is parsed, because a position beyond the last element has no
            // valid expected indices.
            if (values.size() == count) return fail(lineNumber, "has more rows than its " + std::to_string(count) + " elements");
            const std::optional<float> value = element(csvFields(line), values.size(), lineNumber);
            if (!value) return {};
            values.push_back(*value);
        }
        if (values.size() != count) {
            return fail(lineNumber, "lacks elements: " + std::to_string(values.size()) + " of " + std::to_string(count));
        }
        return values;
    }

private:
    // Returns an empty vector so that read() can report and leave in one statement. The other
    // methods use it only for the report.
    std::vector<float> fail(int line, const std::string& what) {
        problems_.push_back(name_ + ":" + std::to_string(line) + ": " + what);
        return {};
    }

    // Columns are found by name, so they may stand in any order and extra ones are ignored. A
    // missing column gets -1, which must be ruled out before the positions are used.
    bool columns(const std::vector<std::string>& header) {
        const auto find = [&](const std::string& column) -> int {
            const auto at = std::find(header.begin(), header.end(), column);
            return at == header.end() ? -1 : int(at - header.begin());
        };
        for (const std::string& column : spec_.indexColumns) indexAt_.push_back(find(column));
        valueAt_ = find("value");
        unitAt_ = find("unit");
        const bool complete = valueAt_ >= 0 && unitAt_ >= 0 &&
                              std::none_of(indexAt_.begin(), indexAt_.end(), [](int k) { return k < 0; });
        if (!complete) fail(1, "lacks an index, value or unit column");
        return complete;
    }

    // The indices of element n (0-based) in storage order.
    std::vector<int> indicesOf(std::size_t n) const {
        // Peels off one extent at a time, first index first. With shape {14, 8, 12}, n = 15 gives
        // 15 % 14 + 1 = 2, then 15 / 14 = 1 gives 1 % 8 + 1 = 2, then 0 gives 1: element (2,2,1).
        std::vector<int> at;
        for (const int extent : spec_.shape) {
            at.push_back(int(n % std::size_t(extent)) + 1);
            n /= std::size_t(extent);
        }
        return at;
    }

    std::optional<float> element(const std::vector<std::string>& fields, std::size_t n, int line) {
        // A short row yields an empty string for a missing field, which then fails the checks
        // below and is never read out of bounds.
        const auto field = [&](int k) { return k < int(fields.size()) ? fields[std::size_t(k)] : std::string(); };
        const std::vector<int> expected = indicesOf(n);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // An index that is not a number gives an empty optional, which differs from every int
            // and so fails as well.
            if (numberOf<int>(field(indexAt_[i])) != expected[i]) {
                std::string where;
                for (const int e : expected) where += (where.empty() ? "" : ",") + std::to_string(e);
                fail(line, "is not element (" + where + "): an element is missing, repeated or out of order");
                return std::nullopt;
            }
        }
        const std::string unit = spec_.unit(expected);
        // The unit must match exactly, so a table written in another unit is refused and not
        // converted.
        if (field(unitAt_) != unit) {
            fail(line, "has the unit \"" + field(unitAt_) + "\"; the table takes \"" + unit + "\"");
            return std::nullopt;
        }
        const std::optional<float> value = numberOf<float>(field(valueAt_));
        if (!value || *value < spec_.low || *value > spec_.high) {
            fail(line, "value \"" + field(valueAt_) + "\" is not a number within " + std::to_string(spec_.low) +
                           " to " + std::to_string(spec_.high));
            return std::nullopt;
        }
        return value;
    }

    const TableSpec& spec_;
    std::string name_;
    std::vector<std::string>& problems_;
    std::vector<int> indexAt_;
    int valueAt_ = -1, unitAt_ = -1;
};

// Fill indices 8-14 are the horizontal windows of fills 1-7.
constexpr int kFills = 7;

// Needs the complete table in storage order, since it pairs elements by position.
void checkHorizontalNotBelowVertical(const std::filesystem::path& folder, const std::vector<float>& u,
                                     std::vector<std::string>& problems) {
    for (std::size_t n = 0; n < u.size(); ++n) {
        // The first index runs fastest, so this is the 0-based fill. For n = 21 it is 7, the first
        // horizontal fill, and its vertical partner is element 14 with the same other two indices.
        const std::size_t v = n % 14;
        if (v < kFills) continue;
        const float vertical = u[n - kFills];
        // Equal values pass.
        if (u[n] < vertical) {
            problems.push_back((folder / "centre_of_glass_u.csv").string() + ":" + std::to_string(n + 2) +
                               ": a horizontal U (" + std::to_string(u[n]) + ") lies below its vertical U (" +
                               std::to_string(vertical) + ")");
        }
    }
}

}  // namespace

void putWindowTables(const std::filesystem::path& folder, std::vector<std::string>& problems) {
    for (const TableSpec& spec : tableSpecs()) {
        // Done before anything can fail, so values from an earlier load do not survive. With an
        // empty folder this is the whole effect.
        std::fill(spec.values.begin(), spec.values.end(), 0.0f);
        if (folder.empty()) continue;
        std::vector<float> values = TableReader(folder, spec, problems).read();
        if (values.empty()) continue;
        if (spec.horizontalRows) {
            // The check returns nothing, so growth of the shared problem list shows whether it
            // failed. Comparing sizes leaves out problems from earlier tables.
            const std::size_t before = problems.size();
            checkHorizontalNotBelowVertical(folder, values, problems);
            if (problems.size() != before) continue;
        }
        // The sizes agree, because read() returns either nothing or exactly as many values as the
        // span holds.
        std::copy(values.begin(), values.end(), spec.values.begin());
    }
}

}  // namespace ovt::texts_tool

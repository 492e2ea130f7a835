// The report layer's layouts: what a report template holds once compiled.
//
// A layout prints one selected record: the rows of its tables whose key
// column equals the selection (the first table's row is the record), laid
// out as blocks on Letter pages, or as items at fixed places on one label
// page. Captions are already in the layout's language. A value names its
// table and column, the kind of the column and the quantity it measures,
// which the parameter "UnitsParam" converts when the layout declares it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ovt::report {

enum class ColumnKind : uint8_t { Text, Integer, Real, Date };

// What a number measures, which gives its decimals and unit symbol; the
// units parameter converts volumes, areas, energies, hot-water use, power
// and leakage areas (the stored values are metric) and degree days (stored
// in Celsius degree days); a fraction prints as a percentage; emissions are
// stored in kilograms a year.
enum class Quantity : uint8_t {
    Volume, Area, Energy, HotWater, Power, LeakageArea, DegreeDays, AirChanges, Percent, Fraction, Emissions,
    Plain, Cost, Rating
};

struct ValueSource {
    std::string_view table;  // empty: no value
    std::string_view column;
    ColumnKind kind = ColumnKind::Text;
    Quantity quantity = Quantity::Plain;

    bool present() const { return !table.empty(); }
};

// A caption and its value, one line of a fields block; a value that prints
// as `blankWhen` (a stand-in the import stores for a missing value) prints
// as nothing.
struct FieldLine {
    std::string_view caption;
    ValueSource value;
    std::string_view blankWhen{};
};

// A line of an amounts table: the base case's value and the upgrade case's.
struct AmountLine {
    std::string_view caption;
    ValueSource base;
    ValueSource upgrade;
};

// A column of a rows block: one cell per selected row of the block's table.
struct RowCell {
    std::string_view caption;
    ValueSource value;
    int widthPercent = 0;
    bool total = false;
};

enum class BlockKind : uint8_t { Fields, Amounts, Rows, Paragraph };

struct Block {
    BlockKind kind = BlockKind::Fields;
    std::string_view heading;
    std::span<const FieldLine> fields;
    std::span<const AmountLine> amounts;
    bool total = false;  // amounts: a total line
    bool share = false;  // amounts: each line's share of the total (one case only)
    Quantity totalQuantity = Quantity::Plain;  // the lines the total adds
    // Rows: the rows of `rowTable` whose integer `filterColumn` equals (or,
    // with `filterNot`, differs from) `filterValue`, in stored order.
    std::string_view rowTable;
    std::string_view filterColumn;
    bool filterNot = false;
    int filterValue = 0;
    std::span<const RowCell> cells;
    // Paragraph: the text of `text`, printed when `condition` is not 0.
    ValueSource text;
    ValueSource condition;
};

// The fixed texts of a layout's pages, in its language. "%1" and "%2" in
// `pageOf` are the page and the page count, "%1" in `printed` the date.
struct PageTexts {
    std::string_view pageOf;
    std::string_view printed;
    std::string_view fileId;
    std::string_view baseCase;
    std::string_view upgradeCase;
    std::string_view difference;
    std::string_view share;
    std::string_view total;
    std::string_view item;
};

// An item of a label at a fixed place (millimetres from the page's top left).
struct LabelItem {
    double xMm = 0;
    double yMm = 0;
    double points = 9;
    bool bold = false;
    std::string_view caption;  // empty: the value alone
    ValueSource value;
};

struct Layout {
    std::string_view name;
    std::string_view title;
    std::string_view keyColumn;            // the selection's column in every table
    std::span<const std::string_view> tables;  // the first holds the record
    bool unitsParameter = false;
    bool french = false;  // unit symbols in French
    int cases = 1;        // 2: base case, upgrade case and difference
    const PageTexts* texts = nullptr;
    std::span<const Block> blocks;
    // A label: one page of items, framed when `frame` is set.
    bool label = false;
    bool frame = false;
    std::span<const LabelItem> items;
    // A one-case report shows the upgrade case when the record's
    // `caseColumn` holds `upgradeCaseValue`, else the base case; its title
    // and its amounts say which.
    ValueSource caseColumn{};
    int upgradeCaseValue = 0;
};

}  // namespace ovt::report

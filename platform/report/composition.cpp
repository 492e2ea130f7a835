/*
 * Turns one selected record into the texts a page shows, driven by a layout that says which
 * columns go where. composeReport builds a short-lived Composer, whose compose walks the layout's
 * items and blocks and hands each block to the builder for its kind. Stored values are read as
 * numbers, converted to the chosen units and only then formatted, so totals, shares and
 * differences are worked out on converted numbers and not on printed text. A value that is missing
 * comes out as an empty cell, while sums count it as 0.
 */
#include "platform/report/composition.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <regex>

#include "platform/report/units.h"

namespace ovt::report {
namespace {

using database::Value;

// The date of an OLE day number, as YYYY-MM-DD.
std::string dateText(double days) {
    // Days from 1970-01-01 (civil calendar, proleptic Gregorian).
    long z = static_cast<long>(days) - 25569 + 719468;
    // Here z counts days from 0000-03-01, so a leap day falls at the end of its year. Division
    // rounds toward zero, hence the shift by 146096 that makes a negative z round down. Day 25569
    // gives z 719468, era 4, day of era 135080, year of era 369, day of year 306, and so
    // 1970-01-01.
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp < 10 ? mp + 3 : mp - 9;
    // Years start in March here, so January and February belong to the next calendar year: 369 +
    // 1600 gives 1969, and month 1 makes it 1970.
    const long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    char text[64];
    std::snprintf(text, sizeof text, "%04ld-%02ld-%02ld", y, m, d);
    return text;
}

// A number that a text column holds ("-12.5"), as French readers write it.
std::string frenchNumberText(std::string text) {
    // The whole text must match, so "1.2.3", "12" or a sentence with a full stop keeps its
    // spelling; "-12.5" becomes "-12,5". The expression is static because building it for each
    // value would be slow.
    static const std::regex decimal("-?[0-9]+\\.[0-9]+");
    if (std::regex_match(text, decimal)) std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// Only the integer and real alternatives count as numbers. A text gives nothing even when it
// spells a number, so it is neither converted nor added to a total.
std::optional<double> number(const Value& v) {
    if (const auto* whole = std::get_if<int64_t>(&v)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&v)) return *real;
    return std::nullopt;
}

class Composer {
public:
    // A layout that does not declare the units parameter stays metric whatever the caller passes.
    // Layout and record are held by reference and must outlive the composer.
    Composer(const Layout& layout, const SelectedRecord& record, int units)
        : layout_(layout), record_(record), units_(layout.unitsParameter ? units : kMetricUnits) {}

    ComposedReport compose() {
        ComposedReport report;
        report.title = std::string(layout_.title);
        if (const std::optional<std::string_view> shown = shownCase())
            report.title += " - " + std::string(*shown);
        // Only the pointer is copied, so the layout's page texts must stay alive as long as the
        // composed report; the title and cells are strings of its own.
        report.texts = layout_.texts;
        // The layout must name at least one table, since the first one holds the record. The empty
        // source makes the key read as a plain text column, without conversion.
        report.fileId = text(record_.value({layout_.tables.front(), layout_.keyColumn}), {});
        report.label = layout_.label;
        report.frame = layout_.frame;
        for (const LabelItem& item : layout_.items)
            report.items.push_back({item.xMm, item.yMm, item.points, item.bold, std::string(item.caption),
                                    text(record_.value(item.value), item.value)});
        for (const Block& block : layout_.blocks) {
            switch (block.kind) {
                case BlockKind::Fields: report.tables.push_back(fields(block)); break;
                case BlockKind::Amounts: report.tables.push_back(amounts(block)); break;
                case BlockKind::Rows: report.tables.push_back(rows(block)); break;
                case BlockKind::Paragraph:
                    // A condition that is missing or not a number counts as 0, so its paragraph is
                    // left out.
                    if (number(record_.value(block.condition)).value_or(0) != 0)
                        report.tables.push_back(paragraph(block));
                    break;
            }
        }
        return report;
    }

private:
    // The case a one-case report shows, as its pages name it; nothing for
    // a label, a two-case report or a layout that does not tell.
    std::optional<std::string_view> shownCase() const {
        // The title and the heading of the amounts column both ask this method, so the two agree
        // on the case.
        if (layout_.label || layout_.cases != 1 || !layout_.caseColumn.present()) return std::nullopt;
        const bool upgrade = number(record_.value(layout_.caseColumn)).value_or(0) == layout_.upgradeCaseValue;
        return upgrade ? layout_.texts->upgradeCase : layout_.texts->baseCase;
    }

    // Applies the units parameter to a stored number; nothing in gives nothing out, so callers can
    // tell a missing value from a real 0.
    std::optional<double> converted(const Value& v, const ValueSource& source) const {
        const std::optional<double> n = number(v);
        if (!n) return std::nullopt;
        return convertedValue(*n, source.quantity, units_);
    }

    // Expects a number already in the shown units, as converted returns it; passing a stored value
    // of a convertible quantity would print a metric number under the chosen unit.
    std::string formatted(std::optional<double> converted, Quantity quantity) const {
        return converted ? formattedNumber(*converted, quantity, units_, layout_.french) : std::string();
    }

    // The kind declared in the layout picks the format, but the type actually stored has the last
    // word: a text held in a numeric column leaves the switch and prints as text, and a number
    // held in a text column prints as a plain number.
    std::string text(const Value& v, const ValueSource& source) const {
        if (std::holds_alternative<std::monostate>(v)) return {};
        switch (source.kind) {
            case ColumnKind::Date: {
                const std::optional<double> days = number(v);
                return days ? dateText(*days) : std::string();
            }
            case ColumnKind::Integer:
            case ColumnKind::Real:
                if (number(v)) {
                    // Plain integers such as codes or counts skip the number formatting. A real
                    // stored in such a column loses its fraction: 12.7 prints as "12".
                    if (source.kind == ColumnKind::Integer && source.quantity == Quantity::Plain)
                        return std::to_string(static_cast<long long>(*number(v)));
                    return formatted(converted(v, source), source.quantity);
                }
                break;
            case ColumnKind::Text: break;
        }
        if (const auto* s = std::get_if<std::string>(&v)) return layout_.french ? frenchNumberText(*s) : *s;
        return formatted(number(v), Quantity::Plain);
    }

    ComposedTable fields(const Block& block) const {
        ComposedTable table{std::string(block.heading), {{0.42, false}, {0.58, false}}, {}, {}};
        for (const FieldLine& line : block.fields) {
            std::string value = text(record_.value(line.value), line.value);
            // The comparison is with the finished text, after conversion and the French comma, so
            // blankWhen has to be spelled exactly as the value would print.
            if (!line.blankWhen.empty() && value == line.blankWhen) value.clear();
            table.rows.push_back({{std::string(line.caption), std::move(value)}, false});
        }
        return table;
    }

    ComposedTable amounts(const Block& block) const {
        const PageTexts& t = *layout_.texts;
        ComposedTable table{std::string(block.heading), {}, {}, {}};
        const bool twoCases = layout_.cases == 2;
        // The two-case table has no room for shares, so a layout asking for both gets the
        // difference column alone. Each set of widths below adds up to 1.
        const bool share = block.share && !twoCases;
        if (twoCases) {
            table.columns = {{0.40, false}, {0.20, true}, {0.20, true}, {0.20, true}};
            table.header = {std::string(t.item), std::string(t.baseCase), std::string(t.upgradeCase),
                            std::string(t.difference)};
        } else {
            table.columns = {{share ? 0.55 : 0.70, false}, {share ? 0.25 : 0.30, true}};
            table.header = {std::string(t.item), std::string(shownCase().value_or(t.baseCase))};
            if (share) {
                table.columns.push_back({0.20, true});
                table.header.push_back(std::string(t.share));
            }
        }
        // The totals need a pass of their own before any row is built, because each share divides
        // by the finished base total.
        double baseTotal = 0, upgradeTotal = 0;
        bool upgradeInTotal = false;
        for (const AmountLine& line : block.amounts) {
            // Lines of another quantity are still listed but not added, so energies and costs can
            // share a table without being summed together.
            if (line.base.quantity != block.totalQuantity) continue;
            baseTotal += converted(record_.value(line.base), line.base).value_or(0);
            if (line.upgrade.present()) {
                upgradeTotal += converted(record_.value(line.upgrade), line.upgrade).value_or(0);
                upgradeInTotal = true;
            }
        }
        for (const AmountLine& line : block.amounts) {
            const Quantity q = line.base.quantity;
            const std::optional<double> base = converted(record_.value(line.base), line.base);
            ComposedRow row{{std::string(line.caption), formatted(base, q)}, false};
            if (twoCases) {
                std::optional<double> upgrade;
                if (line.upgrade.present()) upgrade = converted(record_.value(line.upgrade), line.upgrade);
                row.cells.push_back(formatted(upgrade, q));
                // The difference is base less upgrade, so a saving is positive: 100 and 80 give
                // 20. With either value missing the cell stays empty instead of treating the gap
                // as 0.
                row.cells.push_back(base && upgrade ? formatted(*base - *upgrade, q) : std::string());
            } else if (share) {
                std::string part;
                // A zero total would mean dividing by 0, so the share is then left blank, as it is
                // for a line outside the total. A base of 30 in a total of 120 gives 25.
                if (base && q == block.totalQuantity && baseTotal != 0)
                    part = fixedNumber(*base / baseTotal * 100.0, 1, layout_.french) + " %";
                row.cells.push_back(part);
            }
            table.rows.push_back(row);
        }
        if (block.total) {
            const Quantity q = block.totalQuantity;
            ComposedRow row{{std::string(t.total), formatted(baseTotal, q)}, true};
            if (twoCases) {
                // When no added line names an upgrade source, the cells stay blank; a 0 would read
                // as a measured result.
                row.cells.push_back(upgradeInTotal ? formatted(upgradeTotal, q) : std::string());
                row.cells.push_back(upgradeInTotal ? formatted(baseTotal - upgradeTotal, q) : std::string());
            } else if (share) {
                // Written as a constant, not summed from the lines, whose rounded shares may not
                // add up to exactly 100.
                row.cells.push_back(baseTotal != 0 ? fixedNumber(100.0, 1, layout_.french) + " %" : "");
            }
            table.rows.push_back(row);
        }
        return table;
    }

    ComposedTable rows(const Block& block) const {
        ComposedTable table{std::string(block.heading), {}, {}, {}};
        std::vector<double> totals(block.cells.size(), 0.0);
        bool anyTotal = false;
        for (const RowCell& cell : block.cells) {
            // Alignment follows the declared kind, not the stored value, so a whole column lines
            // up the same way.
            const bool numeric = cell.value.kind == ColumnKind::Integer || cell.value.kind == ColumnKind::Real;
            table.columns.push_back({cell.widthPercent / 100.0, numeric});
            table.header.push_back(std::string(cell.caption));
            anyTotal = anyTotal || cell.total;
        }
        for (const SelectedRecord::Row& stored : record_.rows(block.rowTable)) {
            const auto filter = stored.find(block.filterColumn);
            // A row without the filter column, or with a text in it, counts as 0.
            const double kind = filter == stored.end() ? 0 : number(filter->second).value_or(0);
            // One test serves both directions. With filterValue 2, a row of kind 2 is skipped when
            // filterNot is set and kept when it is not; a row of kind 3 does the reverse.
            if ((kind == block.filterValue) == block.filterNot) continue;
            ComposedRow row;
            for (size_t c = 0; c < block.cells.size(); ++c) {
                const ValueSource& source = block.cells[c].value;
                const auto found = stored.find(source.column);
                const Value v = found == stored.end() ? Value{} : found->second;
                row.cells.push_back(text(v, source));
                // Sums run for every column, numeric or not, to keep totals in step with the
                // cells; only columns marked total are printed. The sum uses unrounded values, so
                // it can differ slightly from the printed cells added by hand.
                totals[c] += converted(v, source).value_or(0);
            }
            table.rows.push_back(row);
        }
        if (anyTotal) {
            // The total row appears even when the filter kept no rows. Its first cell carries the
            // word for the total, unless that column is itself totalled.
            ComposedRow row{{}, true};
            for (size_t c = 0; c < block.cells.size(); ++c) {
                if (block.cells[c].total) row.cells.push_back(formatted(totals[c], block.cells[c].value.quantity));
                else row.cells.push_back(c == 0 ? std::string(layout_.texts->total) : std::string());
            }
            table.rows.push_back(row);
        }
        return table;
    }

    ComposedTable paragraph(const Block& block) const {
        // A single column over the full text width with no header, so the pagination wraps it like
        // any other row.
        return {std::string(block.heading), {{1.0, false}}, {}, {{{text(record_.value(block.text), block.text)}, false}}};
    }

    const Layout& layout_;
    const SelectedRecord& record_;
    int units_;
};

}  // namespace

ComposedReport composeReport(const Layout& layout, const SelectedRecord& record, int units) {
    return Composer(layout, record, units).compose();
}

}  // namespace ovt::report

// A report's content once its record is selected: the texts of each block
// as tables of cells (values formatted, converted by the units parameter,
// totals, shares and differences worked out), or a label's items. Page
// breaks come after, in the pagination.
#pragma once

#include <string>
#include <vector>

#include "platform/report/layout.h"
#include "platform/report/selected_record.h"

namespace ovt::report {

struct ComposedColumn {
    double width = 0;  // share of the text width, 0..1
    bool right = false;
};

struct ComposedRow {
    std::vector<std::string> cells;
    bool bold = false;
};

struct ComposedTable {
    std::string heading;
    std::vector<ComposedColumn> columns;
    std::vector<std::string> header;  // empty: no heading row
    std::vector<ComposedRow> rows;
};

struct ComposedItem {
    double xMm = 0, yMm = 0, points = 9;
    bool bold = false;
    std::string caption, value;
};

struct ComposedReport {
    std::string title;
    std::string fileId;
    const PageTexts* texts = nullptr;
    std::vector<ComposedTable> tables;
    bool label = false;
    bool frame = false;
    std::vector<ComposedItem> items;
};

// `units` is the parameter "UnitsParam" (1 metric).
ComposedReport composeReport(const Layout& layout, const SelectedRecord& record, int units);

}  // namespace ovt::report

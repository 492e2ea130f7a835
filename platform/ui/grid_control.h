// The grid control: a table of texts whose first row and first column are
// fixed headings (not editable, not selectable), with its own font, a
// current cell, and column widths and row heights in pixels.
#pragma once

#include <QTableWidget>

namespace ovt::ui {

class GridControl : public QTableWidget {
public:
    explicit GridControl(QWidget* parent);

    // Sizes the grid; new cells start empty, the first row and column fixed.
    void setSize(int rows, int columns);
    void setCellText(int row, int column, const QString& text);
    QString cellText(int row, int column) const;
    // The width a cell needs to show each line of its text whole.
    int textWidth(int row, int column) const;
    void setCurrentCell(int row, int column);  // cells of the grid body only
    void setColumnWidth(int column, int pixels);
    void setRowHeight(int row, int pixels);

private:
    void markFixed(int row, int column);
};

}  // namespace ovt::ui

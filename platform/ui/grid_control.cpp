/*
 * Builds a grid on Qt's table widget, with its headers hidden and row 0 and column 0 of the cells
 * serving as headings. setSize comes first: it creates the items that the text methods read and
 * write, and a cell without an item ignores a new text and reads as empty.
 */
#include "platform/ui/grid_control.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace ovt::ui {

GridControl::GridControl(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void GridControl::setSize(int rows, int columns) {
    setRowCount(rows);
    setColumnCount(columns);
    // Cells that already have an item are left alone, so resizing keeps the texts still inside the
    // grid.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (item(r, c) == nullptr) {
                setItem(r, c, new QTableWidgetItem);
                if (r == 0 || c == 0) markFixed(r, c);
            }
}

void GridControl::markFixed(int row, int column) {
    QTableWidgetItem* cell = item(row, column);
    // Enabled without the selectable and editable flags: the heading draws normally but takes
    // neither selection nor typing.
    cell->setFlags(Qt::ItemIsEnabled);
    cell->setBackground(palette().button());
}

void GridControl::setCellText(int row, int column, const QString& text) {
    if (QTableWidgetItem* cell = item(row, column)) cell->setText(text);
}

QString GridControl::cellText(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

int GridControl::textWidth(int row, int column) const {
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (const QString& line : cellText(row, column).split(QChar('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The view draws a cell's text this far inside each of its sides, and
    // the grid line takes a pixel of the column.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // A widest line of 40.2 pixels with a margin of 3 and the grid shown needs 41 + 6 + 1 = 48.
    return int(std::ceil(widest)) + 2 * margin + (showGrid() ? 1 : 0);
}

// A heading or a cell outside the grid leaves the current cell as it was.
void GridControl::setCurrentCell(int row, int column) {
    if (row >= 1 && row < rowCount() && column >= 1 && column < columnCount())
        QTableWidget::setCurrentCell(row, column);
}

void GridControl::setColumnWidth(int column, int pixels) { QTableWidget::setColumnWidth(column, pixels); }
void GridControl::setRowHeight(int row, int pixels) { QTableWidget::setRowHeight(row, pixels); }

}  // namespace ovt::ui

// A report's pages, laid out once and drawn by one painter on every output
// (the preview, the printer, a PDF), so all show the same pages. Positions
// are in page units of 1/720 inch on a Letter page; the painter scales them
// to its device.
#pragma once

#include <QDate>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <vector>

#include "platform/report/composition.h"

namespace ovt::report {

inline constexpr double kUnitsPerInch = 720.0;
inline constexpr double kPageWidth = 8.5 * kUnitsPerInch;
inline constexpr double kPageHeight = 11.0 * kUnitsPerInch;
inline constexpr double kMargin = 15.0 / 25.4 * kUnitsPerInch;

enum class FontRole { Title, Heading, Text, TextBold, Footer };

struct PageText {
    QRectF box;
    QString text;
    FontRole role = FontRole::Text;
    bool right = false;
    double points = 0;  // a label item's size; 0: the role's
};

struct Page {
    std::vector<PageText> texts;
    std::vector<QLineF> rules;
    QRectF frame;  // empty: none
};

// The font of a role (DejaVu Sans, sized in page units).
QFont pageFont(FontRole role, double points = 0);

// Breaks the report into pages: each page has the title and File ID at the
// top and "Page n of m" and the print date at the foot; a table broken by a
// page repeats its heading and its heading row.
std::vector<Page> paginate(const ComposedReport& report, const QDate& printDate);

// Draws a page on a painter whose device is a Letter page of `dpi` dots per inch.
void paintPage(QPainter& painter, const Page& page, double dpi);

// The page as a white image at `dpi`.
QImage renderPage(const Page& page, double dpi);

}  // namespace ovt::report

/*
 * Lays composed tables out on Letter pages and paints the result. paginate runs a Paginator, which
 * works from top to bottom with a cursor: it opens a page, places each table with its heading,
 * moves to a new page when the room runs out, and adds the footers last. A label skips all this
 * and becomes one page of items at fixed places. The outcome is a list of positioned texts and
 * rules in page units, which paintPage scales to the resolution of any painter, so line and page
 * breaks are settled before the output device is known.
 */
#include "platform/report/pages.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ovt::report {
namespace {

constexpr double kUnitsPerPoint = kUnitsPerInch / 72.0;
constexpr double kCellPadding = 40;  // between the columns of a table
constexpr double kBlockGap = 120;

// Text and TextBold share the default size, which is why rows of either weight can advance by the
// same line step.
double pointsOf(FontRole role) {
    switch (role) {
        case FontRole::Title: return 14;
        case FontRole::Heading: return 11;
        case FontRole::Footer: return 7.5;
        default: return 9;
    }
}

// Fonts are sized in page units, so these metrics are page units too and can be added to positions
// directly.
double lineHeight(FontRole role) { return QFontMetricsF(pageFont(role)).lineSpacing(); }

// The text broken into lines no wider than `width`: at blanks where it can,
// inside a word too long for a line.
QStringList wrapped(const QString& text, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    QStringList lines;
    // A line break in the text is kept, and an empty text still yields one empty line. Runs of
    // blanks shrink to one, since empty parts are skipped.
    for (const QString& paragraph : text.split('\n')) {
        QString line;
        for (const QString& word : paragraph.split(' ', Qt::SkipEmptyParts)) {
            QString candidate = line.isEmpty() ? word : line + ' ' + word;
            if (metrics.horizontalAdvance(candidate) <= width) {
                line = candidate;
                continue;
            }
            // The word does not fit after what the line holds, so that line is closed and the word
            // starts a new one. It is added character by character; one that fits comes through
            // whole, and a longer one breaks where the width ends.
            if (!line.isEmpty()) lines << line;
            line.clear();
            for (const QChar c : word) {
                // The test for an empty line puts at least one character on each line, even in a
                // column narrower than that character.
                if (!line.isEmpty() && metrics.horizontalAdvance(line + c) > width) {
                    lines << line;
                    line.clear();
                }
                line += c;
            }
        }
        lines << line;
    }
    return lines;
}

// Keeps the report by reference, so it must outlive the run. Drawing goes to the last page in the
// list, which means newPage has to come before any text or rule.
class Paginator {
public:
    Paginator(const ComposedReport& report, const QDate& printDate) : report_(report), printDate_(printDate) {}

    std::vector<Page> run() {
        // A label gets no title, rule or footer, so it returns before the first newPage.
        if (report_.label) return {labelPage()};
        newPage();
        for (const ComposedTable& table : report_.tables) place(table);
        // Footers wait until every table is placed because they print the page count.
        addFooters();
        return pages_;
    }

private:
    static QString q(const std::string& s) { return QString::fromStdString(s); }

    double textWidth() const { return kPageWidth - 2 * kMargin; }
    // The lowest place for table text: above the footer line, with 60 units to spare, in which the
    // footer's rule lies 20 units above its text.
    double contentBottom() const { return kPageHeight - kMargin - lineHeight(FontRole::Footer) - 60; }

    void text(double x, double y, double width, const QString& s, FontRole role, bool right = false) {
        pages_.back().texts.push_back({QRectF(x, y, width, lineHeight(role)), s, role, right});
    }

    void newPage() {
        pages_.emplace_back();
        double y = kMargin;
        text(kMargin, y, textWidth(), q(report_.title), FontRole::Title);
        y += lineHeight(FontRole::Title);
        text(kMargin, y, textWidth(), q(std::string(report_.texts->fileId) + ": " + report_.fileId), FontRole::Text);
        y += lineHeight(FontRole::Text) + 20;
        pages_.back().rules.emplace_back(kMargin, y, kPageWidth - kMargin, y);
        // The heading has the same height on each page, so contentTop_ stays the same and place
        // can use it to work out the room on a fresh page.
        y_ = contentTop_ = y + 60;
    }

    std::vector<QStringList> rowLines(const ComposedTable& table, const std::vector<std::string>& cells, bool bold) const {
        std::vector<QStringList> lines;
        // Cells beyond the last column are dropped. The font and width must match those of
        // drawRow, or lines measured here would not fit when drawn.
        for (size_t c = 0; c < cells.size() && c < table.columns.size(); ++c)
            lines.push_back(wrapped(q(cells[c]), pageFont(bold ? FontRole::TextBold : FontRole::Text),
                                    table.columns[c].width * textWidth() - kCellPadding));
        return lines;
    }

    static int lineCount(const std::vector<QStringList>& lines) {
        // Starts at 1 so that a row with no cells still takes up a line.
        int n = 1;
        for (const QStringList& cell : lines) n = std::max(n, static_cast<int>(cell.size()));
        return n;
    }

    // Lines `from` to `to` (exclusive) of a row at the current place.
    void drawRow(const ComposedTable& table, const std::vector<QStringList>& lines, int from, int to, bool bold) {
        const double step = lineHeight(FontRole::Text);
        double x = kMargin;
        for (size_t c = 0; c < lines.size(); ++c) {
            const double width = table.columns[c].width * textWidth() - kCellPadding;
            for (int l = from; l < to && l < lines[c].size(); ++l)
                text(x, y_ + (l - from) * step, width, lines[c][l], bold ? FontRole::TextBold : FontRole::Text,
                     table.columns[c].right);
            x += table.columns[c].width * textWidth();
        }
        y_ += (to - from) * step;
    }

    // Called again on every page a table continues on, so the column headings are repeated there.
    void heading(const ComposedTable& table) {
        text(kMargin, y_, textWidth(), q(table.heading), FontRole::Heading);
        y_ += lineHeight(FontRole::Heading) + 10;
        if (!table.header.empty()) {
            drawRow(table, rowLines(table, table.header, true), 0, lineCount(rowLines(table, table.header, true)), true);
            pages_.back().rules.emplace_back(kMargin, y_ + 5, kPageWidth - kMargin, y_ + 5);
            y_ += 15;
        }
    }

    // Must add up to exactly what heading moves the cursor by, including the 10 and 15 units of
    // spacing; a change in one needs the same change in the other.
    double headingHeight(const ComposedTable& table) const {
        double h = lineHeight(FontRole::Heading) + 10;
        if (!table.header.empty()) h += lineCount(rowLines(table, table.header, true)) * lineHeight(FontRole::Text) + 15;
        return h;
    }

    void place(const ComposedTable& table) {
        const double step = lineHeight(FontRole::Text);
        const double firstRow =
            table.rows.empty() ? 0 : lineCount(rowLines(table, table.rows.front().cells, table.rows.front().bold)) * step;
        // Asks for the heading and at most three lines of the first row: a one-line row counts as
        // one, a seven-line row as three. A table without rows needs only its heading to fit.
        if (y_ + headingHeight(table) + std::min(firstRow, 3 * step) > contentBottom()) newPage();
        heading(table);
        for (const ComposedRow& row : table.rows) {
            const std::vector<QStringList> lines = rowLines(table, row.cells, row.bold);
            const int count = lineCount(lines);
            // A row that fits on a page of its own moves whole to the next
            // page; a longer one is broken between its lines.
            const double pageRoom = contentBottom() - contentTop_ - headingHeight(table);
            if (y_ + count * step > contentBottom() && count * step <= pageRoom) {
                newPage();
                heading(table);
            }
            int from = 0;
            while (from < count) {
                int fit = static_cast<int>(std::floor((contentBottom() - y_) / step));
                // No line fits, so the room is measured again on a new page under a repeated
                // heading. The loop counts on a fresh page leaving room for at least one line
                // there.
                if (fit <= 0) {
                    newPage();
                    heading(table);
                    continue;
                }
                const int to = std::min(count, from + fit);
                drawRow(table, lines, from, to, row.bold);
                from = to;
            }
        }
        // The gap may carry the cursor past the bottom; the next table's check then opens a page,
        // and after the last table it has no effect.
        y_ += kBlockGap;
    }

    void addFooters() {
        const int count = static_cast<int>(pages_.size());
        const double y = kPageHeight - kMargin - lineHeight(FontRole::Footer);
        for (int n = 0; n < count; ++n) {
            Page& page = pages_[n];
            page.rules.emplace_back(kMargin, y - 20, kPageWidth - kMargin, y - 20);
            const QString printed = q(std::string(report_.texts->printed)).arg(printDate_.toString(Qt::ISODate));
            page.texts.push_back({QRectF(kMargin, y, textWidth() / 2, lineHeight(FontRole::Footer)), printed,
                                  FontRole::Footer, false});
            // Each arg call fills the lowest marker left, so the page number goes to "%1" and the
            // count to "%2"; swapping the calls would swap the numbers.
            const QString number = q(std::string(report_.texts->pageOf)).arg(n + 1).arg(count);
            page.texts.push_back({QRectF(kMargin + textWidth() / 2, y, textWidth() / 2, lineHeight(FontRole::Footer)),
                                  number, FontRole::Footer, true});
        }
    }

    Page labelPage() const {
        Page page;
        constexpr double kUnitsPerMm = kUnitsPerInch / 25.4;
        for (const ComposedItem& item : report_.items) {
            const QFont valueFont = pageFont(item.bold ? FontRole::TextBold : FontRole::Text, item.points);
            const double x = item.xMm * kUnitsPerMm, y = item.yMm * kUnitsPerMm;
            // An item's box runs from its own left edge to the right margin, and its text is not
            // wrapped.
            const double width = kPageWidth - kMargin - x;
            const double height = QFontMetricsF(valueFont).lineSpacing();
            if (!item.caption.empty()) {
                const double captionHeight = lineHeight(FontRole::Text);
                // The caption's box ends where the value's begins, so yMm is the top of the value
                // and the caption sits above it at the normal text size.
                page.texts.push_back({QRectF(x, y - captionHeight, width, captionHeight), q(item.caption), FontRole::Text});
            }
            page.texts.push_back({QRectF(x, y, width, height), q(item.value),
                                  item.bold ? FontRole::TextBold : FontRole::Text, false, item.points});
        }
        // The frame holds every item, 10 mm clear of the lowest.
        if (report_.frame) {
            // Starting from the margin gives a label without items a frame 10 mm high. The margin
            // is subtracted below because a rectangle takes a height, not a bottom edge.
            double bottom = kMargin;
            for (const PageText& t : page.texts) bottom = std::max(bottom, t.box.bottom());
            page.frame = QRectF(kMargin, kMargin, kPageWidth - 2 * kMargin, bottom + 10 * kUnitsPerMm - kMargin);
        }
        return page;
    }

    const ComposedReport& report_;
    QDate printDate_;
    std::vector<Page> pages_;
    // The cursor: the top of the next line to draw on the last page, in page units.
    double y_ = 0;
    double contentTop_ = 0;
};

}  // namespace

QFont pageFont(FontRole role, double points) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size above 0 replaces the role's own. Setting pixels, not points, ties the font to page
    // units, so it measures the same at any resolution.
    font.setPixelSize(static_cast<int>(std::lround((points > 0 ? points : pointsOf(role)) * kUnitsPerPoint)));
    font.setBold(role == FontRole::Title || role == FontRole::Heading || role == FontRole::TextBold);
    // Without shaping no ligature replaces "fi" or "ff", so the text of a PDF
    // is found as it was written; positions do not depend on the device.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setKerning(false);
    return font;
}

std::vector<Page> paginate(const ComposedReport& report, const QDate& printDate) {
    return Paginator(report, printDate).run();
}

void paintPage(QPainter& painter, const Page& page, double dpi) {
    // Restored at the end, so the caller's painter keeps its own scale, pen and font.
    painter.save();
    // From here on one painter unit is one page unit, and text, rules and pen width all scale
    // together with the resolution.
    painter.scale(dpi / kUnitsPerInch, dpi / kUnitsPerInch);
    painter.setPen(QPen(Qt::black, 6));
    if (!page.frame.isEmpty()) painter.drawRect(page.frame);
    for (const QLineF& rule : page.rules) painter.drawLine(rule);
    for (const PageText& t : page.texts) {
        painter.setFont(pageFont(t.role, t.points));
        // Lines were already broken during pagination, so each text is drawn as a single line
        // within its box.
        painter.drawText(t.box, Qt::TextSingleLine | Qt::AlignVCenter | (t.right ? Qt::AlignRight : Qt::AlignLeft), t.text);
    }
    painter.restore();
}

QImage renderPage(const Page& page, double dpi) {
    // Letter is 8.5 by 11 inches, so 100 dpi gives 850 by 1100 pixels.
    QImage image(static_cast<int>(std::lround(8.5 * dpi)), static_cast<int>(std::lround(11.0 * dpi)),
                 QImage::Format_RGB32);
    // A new image holds undefined pixels and paintPage draws no background, so the white has to
    // come first.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPage(painter, page, dpi);
    return image;
}

}  // namespace ovt::report

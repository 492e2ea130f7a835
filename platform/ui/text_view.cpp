/*
 * Shows text in a read-only edit, which also holds the text and font used for printing. A print
 * job takes the lines from the edit, counts the pages from the font's height on the printer, then
 * draws one slice of lines per page. These three steps depend on each other in that order.
 */
#include "platform/ui/text_view.h"

#include "platform/ui/framework_commands.h"

#include <QFile>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

namespace ovt::ui {

TextView::TextView(Document& document, QWidget* parent) : View(document, parent), edit_(new QPlainTextEdit(this)) {
    edit_->setReadOnly(true);
    edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSize(9);
    // Lines of this size fall on fractions of a pixel; without full hinting
    // the accent over a capital (the Ê of "FENÊTRES") fades to nothing on
    // every line but the first.
    font.setHintingPreference(QFont::PreferFullHinting);
    edit_->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    handle(kCommandPrint, [this] {
        QPrinter printer;
        QPrintDialog ask(&printer, this);
        if (ask.exec() == QDialog::Accepted) printView(*this, printer);
    });
    handle(kCommandPrintPreview, [this] { previewView(*this); });
}

bool TextView::loadFile(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    // A failed open leaves the text already shown in place.
    if (!file.open(QIODevice::ReadOnly)) return false;
    setText(QString::fromUtf8(file.readAll()));
    return true;
}

void TextView::setText(const QString& text) { edit_->setPlainText(text); }
QString TextView::text() const { return edit_->toPlainText(); }
QFont TextView::textFont() const { return edit_->font(); }
void TextView::setTextFont(const QFont& font) { edit_->setFont(font); }

bool TextView::onPreparePrinting(PrintInfo&) {
    // Empty parts are kept, so blank lines hold their place on paper and an empty text still
    // counts as one line.
    lines_ = text().split(QChar('\n'));
    return true;
}

void TextView::onBeginPrinting(QPainter& painter, PrintInfo& info) {
    // Binding the font to the printer scales its point size to that device's resolution; onPrint
    // measures with this same painter font, so both agree on the line height.
    painter.setFont(QFont(edit_->font(), painter.device()));
    const int lineHeight = QFontMetrics(painter.font(), painter.device()).lineSpacing();
    linesPerPage_ = std::max(1, info.pageRect.height() / std::max(1, lineHeight));
    // Rounds up: 121 lines at 60 a page give (121 + 59) / 60 = 3 pages, and onPrint starts page 3
    // at index 120.
    info.maxPage = std::max<int>(1, static_cast<int>((lines_.size() + linesPerPage_ - 1) / linesPerPage_));
}

void TextView::onPrint(QPainter& painter, PrintInfo& info) {
    const QFontMetrics metrics(painter.font(), painter.device());
    const qsizetype first = static_cast<qsizetype>(info.currentPage - 1) * linesPerPage_;
    // drawText takes the baseline, hence the ascent added to the top of each line.
    for (int i = 0; i < linesPerPage_ && first + i < lines_.size(); ++i)
        painter.drawText(info.pageRect.left(), info.pageRect.top() + i * metrics.lineSpacing() + metrics.ascent(),
                         lines_[first + i]);
}

}  // namespace ovt::ui

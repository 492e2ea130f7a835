/*
 * Draws chart primitives into a white image and keeps them in a list so that the chart can be
 * rebuilt. A paint of the canvas calls repaintChart, which sends the list back through
 * GraphicsCallback; that calls the window's drawing methods, and the canvas then copies the
 * finished image to the screen. Outside a replay, the drawing methods draw at once and ask for a
 * repaint through changed().
 */
#include "app/lumiva/graph_window.h"

#include <QCloseEvent>
#include <QPainter>

#include "app/lumiva/graphics_device.h"
#include "core/include/ovtcore.h"
#include "platform/ui/controls.h"
#include "platform/ui/framework_commands.h"

namespace ovt::lumiva {
namespace {

constexpr int kPixelSize = 13;
// Vertical text is drawn across a strip this long and high, then turned.
constexpr int kStripLength = 480, kStripHeight = 16;
const QColor kPointColour(0, 255, 0);

QImage whiteImage(QSize size) {
    // A painter cannot work on an empty image, so a default QSize (-1 by -1) still gives 1 by 1.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The window's client: the backing image, white beyond it.
class GraphCanvas : public QWidget {
public:
    explicit GraphCanvas(CGGFWnd& window) : QWidget(&window), window_(window) {
        // Qt leaves the background unpainted with this set, so paintEvent has to cover the whole
        // canvas itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        window_.repaintChart();
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawImage(0, 0, window_.image());
    }

private:
    CGGFWnd& window_;
};

// The text across a white monochrome strip, black where the letters are.
QImage textStrip(const QString& text) {
    QImage grey(kStripLength, kStripHeight, QImage::Format_Grayscale8);
    grey.fill(Qt::white);
    {
        QPainter painter(&grey);
        painter.setFont(graphFont());
        painter.setPen(Qt::black);
        painter.drawText(QPoint(0, QFontMetrics(graphFont()).ascent()), text);
    }
    QImage strip(kStripLength, kStripHeight, QImage::Format_Mono);
    strip.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // Grey 127 becomes index 1 (black) and grey 128 index 0 (white).
    for (int r = 0; r < kStripHeight; ++r)
        for (int c = 0; c < kStripLength; ++c) strip.setPixel(c, r, qGray(grey.pixel(c, r)) < 128 ? 1 : 0);
    return strip;
}

// A quarter turn anticlockwise: column c, row r goes to column r, row 479 - c.
QImage turnedUp(const QImage& strip) {
    QImage turned(kStripHeight, kStripLength, QImage::Format_Mono);
    turned.setColorTable(strip.colorTable());
    for (int r = 0; r < kStripHeight; ++r)
        for (int c = 0; c < kStripLength; ++c) turned.setPixel(r, kStripLength - 1 - c, strip.pixelIndex(c, r));
    return turned;
}

}  // namespace

QFont graphFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(kPixelSize);
    font.setStyleHint(QFont::Monospace);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

CGGFWnd::CGGFWnd(QSize client) : image_(whiteImage(client)), canvas_(new GraphCanvas(*this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(canvas_);
    canvas_->resize(image_.size());
    setWindowIcon(QIcon(ui::resourcePixmap(kGraphIcon)));
    for (const int id : {ui::kCommandPrint, ui::kCommandPrintPreview, ui::kCommandNewWindow})
        updateWith(id, [](ui::CommandState& s) { s.enabled = false; });
}

CGGFWnd::~CGGFWnd() = default;

void CGGFWnd::takeClientSize() { image_ = whiteImage(canvas_->size()); }

void CGGFWnd::reset() {
    items_.clear();
    recording_ = true;
}

void CGGFWnd::changed() {
    // A replay runs inside the canvas's paint event; an update from there would ask for another
    // paint without end.
    if (!replaying_) canvas_->update();
}

void CGGFWnd::erase() {
    image_.fill(Qt::white);
    changed();
}

void CGGFWnd::point(QPoint at) {
    if (image_.rect().contains(at)) image_.setPixelColor(at, kPointColour);
    changed();
}

void CGGFWnd::line(QPoint from, QPoint to) {
    QPainter painter(&image_);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(from, to);
    changed();
}

void CGGFWnd::text(QPoint cellTopLeft, const QString& text) {
    if (text.isEmpty()) return;
    QPainter painter(&image_);
    painter.setFont(graphFont());
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    painter.drawText(cellTopLeft + QPoint(0, painter.fontMetrics().ascent()), text);
    changed();
}

void CGGFWnd::verticalText(QPoint at, const QString& text) {
    const QImage column = turnedUp(textStrip(text));
    QPainter painter(&image_);
    // A bitwise AND: the strip's white leaves the chart below as it is, and its black letters stay
    // black.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    // The position is the strip's lower left corner: at y 600 it covers rows 120 to 599, and the
    // text reads upwards from the bottom.
    painter.drawImage(QPoint(at.x(), at.y() - kStripLength), column);
    changed();
}

void CGGFWnd::repaintChart() {
    if (items_.empty()) {
        recording_ = true;
        return;
    }
    // Off before the loop, or GraphicsCallback would append each replayed item to the list being
    // read. It stays off afterwards until reset() or a repaint of an empty list.
    recording_ = false;
    replaying_ = true;
    image_.fill(Qt::white);
    // Each item goes through the receiver as the core sent it.
    for (std::size_t k = 0; k < items_.size(); ++k) {
        const platform::Primitive item = items_[k];
        ASCIIT.GRX = item.x;
        ASCIIT.GRY = item.y;
        ASCIIT.GRNCHR = int32_t(item.text.size());
        ASCIITC.GRTEXT.assign(item.text);
        GraphicsCallback(item.mode);
    }
    replaying_ = false;
}

void CGGFWnd::closeEvent(QCloseEvent* event) {
    // The close only schedules the deletion, so the device lets go of the window now and a GR_OPEN
    // meanwhile makes a new one.
    if (graphicsDevice().window == this) graphicsDevice().window = nullptr;
    QMdiSubWindow::closeEvent(event);
}

}  // namespace ovt::lumiva

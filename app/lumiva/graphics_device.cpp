/*
 * Turns the core's drawing calls into pixels in the graph window. GR_OPEN makes the window, and
 * attachGraphWindow fixes the scale and tells the core its character cell. Later drawing calls
 * read their position and text from ASCIIT and ASCIITC, are recorded if the window is recording,
 * and are drawn at the point toWindow gives. The pen in the shared device carries the end of one
 * call to the start of the next GR_DRAW. Without a window, drawing calls do nothing and still
 * answer 1.
 */
#include "app/lumiva/graphics_device.h"

#include <QFontMetrics>
#include <QMdiArea>

#include <algorithm>
#include <cmath>

#include "app/lumiva/graph_window.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/main_frame.h"
#include "app/shell/language_switch.h"
#include "core/include/ovtcore.h"
#include "platform/cp1252.h"
#include "platform/graphics/graphics_modes.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {
namespace {

using platform::GraphicsMode;

constexpr int32_t kTextField = 72;  // GRTEXT
// The window's outer rectangle at creation: the main frame's client less these.
constexpr int kWidthMargin = 5, kHeightMargin = 52;

// GRNCHR as far as GRTEXT holds characters.
int32_t textLength() { return std::clamp<int32_t>(ASCIIT.GRNCHR, 0, kTextField); }

platform::Primitive exchangedPrimitive(int32_t mode) {
    platform::Primitive item{GraphicsMode(mode), ASCIIT.GRX, ASCIIT.GRY, {}};
    // The text is copied because the exchange record is reused by the next call, and stays in code
    // page 1252 so that a replay converts it as the first drawing did.
    if (mode == platform::GR_TEXT || mode == platform::GR_VTEXT) item.text.assign(ASCIITC.GRTEXT.c, std::size_t(textLength()));
    return item;
}

QString exchangedText() {
    return QString::fromStdString(platform::cp1252ToUtf8(std::string(ASCIITC.GRTEXT.c, std::size_t(textLength()))));
}

// The main frame maximised, a new window over its document area.
CGGFWnd* createWindow() {
    CMainFrame* frame = COVTWINApp::instance().frame();
    if (frame == nullptr) return nullptr;
    frame->showMaximized();
    QMdiArea* area = frame->mdiArea();
    // The frame's client less the margins, kept within the document area so
    // the whole window shows.
    const QSize client = frame->size();
    // A frame of 1920 by 1080 over a document area of 1900 by 1000 gives 1900 by 1000, not 1915 by
    // 1028.
    const QSize outer(std::min(client.width() - kWidthMargin, area->width()),
                      std::min(client.height() - kHeightMargin, area->height()));
    auto* window = new CGGFWnd();
    window->setWindowTitle(shell::AppLanguage() == shell::kFrench ? QStringLiteral("Graphique information")
                                                                  : QStringLiteral("GRAPHICS OUTPUT"));
    area->addSubWindow(window);
    window->setGeometry(QRect(QPoint(0, 0), outer.expandedTo(QSize(1, 1))));
    window->showNormal();
    // The window was made without a size, so its image is 1 by 1 until here; attachGraphWindow
    // reads the image's size and must come after.
    window->takeClientSize();
    return window;
}

void drawPrimitive(CGGFWnd& window, int32_t mode) {
    GraphicsDevice& device = graphicsDevice();
    const QPoint at = toWindow(device.scale, ASCIIT.GRX, ASCIIT.GRY);
    switch (mode) {
        case platform::GR_POINT: window.point(at); break;
        case platform::GR_DRAW: window.line(device.pen, at); break;
        case platform::GR_TEXT: window.text(at - QPoint(0, device.scale.textOffset), exchangedText()); break;
        case platform::GR_VTEXT: window.verticalText(at, exchangedText()); return;  // the pen stays
        default: break;
    }
    // GR_MOVE draws nothing and comes here through the default; points and horizontal texts move
    // the pen too.
    device.pen = at;
}

}  // namespace

GraphScale graphScale(QSize client, const QFontMetrics& metrics) {
    const int width = client.width(), height = client.height();
    const int lineHeight = metrics.height() + metrics.leading();
    // A client narrower than one character or lower than one line counts one.
    const int columns = std::max(1, width / std::max(1, metrics.averageCharWidth()));
    const int rows = std::max(1, height / std::max(1, lineHeight));
    GraphScale scale;
    // One less than the size, so that the last virtual column meets the last pixel column: a width
    // of 1024 gives a scale of 1. At least 1, since the cell sizes divide by the scale.
    scale.sx = std::max(width - 1, 1) / double(platform::kScreenXMax);
    scale.sy = std::max(height - 1, 1) / double(platform::kScreenYMax);
    scale.height = height;
    scale.textOffset = (3 * metrics.height()) / 4 + metrics.leading();
    // Adding 1 before truncating keeps the cell wider than the character: 8 pixels at scale 1 give
    // 9 units.
    scale.cellWidth = int32_t(std::trunc((width / columns) / scale.sx + 1));
    scale.cellHeight = int32_t(std::trunc(((height + 2) / rows) / scale.sy + 1));
    return scale;
}

QPoint toWindow(const GraphScale& scale, int32_t x, int32_t y) {
    x = std::clamp(x, 0, platform::kScreenXMax);
    y = std::clamp(y, 0, platform::kScreenYMax);
    // Virtual y grows upwards and pixel rows downwards: with height 781 and scale 1, y 100 lands
    // on row 681.
    return {int(std::trunc(x * scale.sx)), scale.height - int(std::trunc(y * scale.sy))};
}

GraphicsDevice& graphicsDevice() {
    static GraphicsDevice device;
    return device;
}

void attachGraphWindow(CGGFWnd& window) {
    GraphicsDevice& device = graphicsDevice();
    device.window = &window;
    device.scale = graphScale(window.clientSize(), QFontMetrics(graphFont()));
    device.pen = {0, 0};
    ASCIIT.GRXMAX = platform::kScreenXMax;
    ASCIIT.GRYMAX = platform::kScreenYMax;
    ASCIIT.GRCHRW = device.scale.cellWidth;
    ASCIIT.GRCHRH = device.scale.cellHeight;
}

int32_t GraphicsCallback(int32_t mode) {
    GraphicsDevice& device = graphicsDevice();
    CGGFWnd* window = device.window;
    // GR_RESET is kept out of the list, since replaying it would empty the list in the middle of
    // the loop.
    if (window != nullptr && window->recording() && mode != platform::GR_OPEN && mode != platform::GR_RESET)
        window->record(exchangedPrimitive(mode));
    switch (mode) {
        case platform::GR_OPEN:
            if (window != nullptr) return 1;
            window = createWindow();
            if (window == nullptr) return 0;
            // The first paint of the empty list turns recording on.
            window->repaintChart();
            attachGraphWindow(*window);
            return 1;
        case platform::GR_ERASE:
            if (window != nullptr) window->erase();
            return 1;
        case platform::GR_POINT:
        case platform::GR_MOVE:
        case platform::GR_DRAW:
        case platform::GR_TEXT:
        case platform::GR_VTEXT:
            if (window != nullptr) drawPrimitive(*window, mode);
            return 1;
        case platform::GR_BELL: ui::Dialog::beep(); return 1;
        case platform::GR_RESET:
            if (window != nullptr) window->reset();
            return 1;
        default: return 1;
    }
}

}  // namespace ovt::lumiva

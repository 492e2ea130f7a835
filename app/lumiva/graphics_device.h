// The host's side of the core's graphics exchange: GraphicsCallback, which
// the core calls with one drawing primitive at a time (its position and
// text in ASCIIT and ASCIITC), and the device state it keeps for the whole
// program: the graph window (none at start), the scale from the virtual
// screen (0..1023 across, 0..780 up) to the window's pixels, the pen and
// the text offset.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QSize>

#include <cstdint>

class QFontMetrics;

namespace ovt::lumiva {

class CGGFWnd;

// The scale a graph window answers the core with, worked out once from
// its client size at creation and the text metrics of its font.
struct GraphScale {
    double sx = 1;          // pixels per virtual unit across
    double sy = 1;          // and up
    int height = 0;         // the client height: virtual y 0 lands on this pixel row
    int textOffset = 0;     // from a text's position up to its cell's top
    int32_t cellWidth = 0;  // the character cell in virtual units (GRCHRW, GRCHRH)
    int32_t cellHeight = 0;
};

GraphScale graphScale(QSize client, const QFontMetrics& metrics);
// The window pixel of a virtual point, clamped to the virtual screen.
QPoint toWindow(const GraphScale& scale, int32_t x, int32_t y);

struct GraphicsDevice {
    QPointer<CGGFWnd> window;  // none: the window-exists flag is clear
    GraphScale scale;
    QPoint pen;
};
GraphicsDevice& graphicsDevice();

// Makes `window` the device's window and works out its scale; answers the
// core's GR_OPEN (GRXMAX, GRYMAX, GRCHRW, GRCHRH).
void attachGraphWindow(CGGFWnd& window);

// The core's graphics receiver; the core ignores the result (0 when the
// window could not be made, else 1).
int32_t GraphicsCallback(int32_t mode);

}  // namespace ovt::lumiva

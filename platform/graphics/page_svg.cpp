// The SVG picture of a page. The virtual screen becomes the view box
// 0 0 1024 781 with y turned downward (svg y = 780 - y); coordinates are
// clamped to the screen as a graph window does; consecutive draws are one
// polyline from the pen; a point is a 1-unit square; a text is monospace in
// the character cell, each character one cell wide, vertical texts turned to
// read upward.
#include <algorithm>
#include <string>

#include "platform/cp1252.h"
#include "platform/graphics/display_list.h"

namespace ovt::platform {
namespace {

// A monospace character is about 0.6 of its font size wide.
constexpr double kAdvancePerFontSize = 0.6;

RasterPoint onScreen(int32_t x, int32_t y) {
    return {std::clamp(x, 0, kScreenXMax), kScreenYMax - std::clamp(y, 0, kScreenYMax)};
}

std::string coordinates(RasterPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

std::string escapedText(const std::string& cp1252) {
    std::string out;
    for (char c : cp1252ToUtf8(cp1252)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (byte < 0x20 || byte == 0x7f) out += ' ';  // no glyph, and not allowed in XML
        else out += c;
    }
    return out;
}

int fontSize(CharacterCell cell) {
    return std::max(1, std::min(cell.height, static_cast<int>(cell.width / kAdvancePerFontSize)));
}

std::string textElement(const Primitive& p, CharacterCell cell) {
    const RasterPoint at = onScreen(p.x, p.y);
    const std::string x = std::to_string(at.x), y = std::to_string(at.y);
    std::string out = "<text x=\"" + x + "\" y=\"" + y + "\" textLength=\"" +
                      std::to_string(cell.width * static_cast<int>(p.text.size())) + "\" lengthAdjust=\"spacing\"";
    if (p.mode == GR_VTEXT) out += " transform=\"rotate(-90 " + x + " " + y + ")\"";
    return out + ">" + escapedText(p.text) + "</text>\n";
}

}  // namespace

std::string pageSvg(const GraphicsPage& page) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1024 781\" width=\"1024\" height=\"781\">\n"
        "<rect width=\"1024\" height=\"781\" fill=\"white\"/>\n"
        "<g fill=\"none\" stroke=\"black\" stroke-width=\"1\" stroke-linecap=\"square\">\n";
    std::string texts;
    RasterPoint pen = page.startPen;
    std::string polyline;
    const auto endPolyline = [&] {
        if (!polyline.empty()) out += "<polyline points=\"" + polyline + "\"/>\n";
        polyline.clear();
    };
    for (const Primitive& p : page.primitives) {
        if (p.mode != GR_DRAW) endPolyline();
        switch (p.mode) {
        case GR_MOVE: pen = {p.x, p.y}; break;
        case GR_DRAW:
            if (polyline.empty()) polyline = coordinates(onScreen(pen.x, pen.y));
            polyline += ' ';
            polyline += coordinates(onScreen(p.x, p.y));
            pen = {p.x, p.y};
            break;
        case GR_POINT: {
            const RasterPoint at = onScreen(p.x, p.y);
            out += "<rect x=\"" + std::to_string(at.x) + "\" y=\"" + std::to_string(at.y) +
                   "\" width=\"1\" height=\"1\" fill=\"black\" stroke=\"none\"/>\n";
            break;
        }
        case GR_TEXT:
        case GR_VTEXT:
            if (!p.text.empty()) texts += textElement(p, page.cell);
            break;
        default: break;  // erase, flush and bell draw nothing
        }
    }
    endPolyline();
    out += "</g>\n";
    out += "<g font-family=\"monospace\" font-size=\"" + std::to_string(fontSize(page.cell)) +
           "\" fill=\"black\" xml:space=\"preserve\">\n" + texts + "</g>\n</svg>\n";
    return out;
}

}  // namespace ovt::platform

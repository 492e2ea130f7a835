// The text listing of a page, one primitive a line, for tests and for a
// reader who wants the primitives rather than the picture.
#include <cstdio>
#include <string>

#include "platform/cp1252.h"
#include "platform/graphics/display_list.h"

namespace ovt::platform {
namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    // The text is converted first and then escaped byte by byte; unsigned bytes keep those from
    // 0x80 up, parts of longer UTF-8 characters, out of the control range.
    for (unsigned char c : cp1252ToUtf8(text)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            // Room for four characters and the closing NUL, as in \x0d.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string line(const Primitive& p) {
    const std::string at = std::to_string(p.x) + " " + std::to_string(p.y);
    switch (p.mode) {
    case GR_ERASE: return "erase";
    case GR_FLUSH: return "flush";
    case GR_POINT: return "point " + at;
    case GR_MOVE: return "move " + at;
    case GR_DRAW: return "draw " + at;
    // The count is of the Windows-1252 bytes sent, before conversion and escaping: a lone é counts
    // 1 though it prints as two bytes.
    case GR_TEXT: return "text " + at + " " + std::to_string(p.text.size()) + " " + quoted(p.text);
    case GR_BELL: return "bell";
    case GR_VTEXT: return "vtext " + at + " " + std::to_string(p.text.size()) + " " + quoted(p.text);
    default: return "mode " + std::to_string(p.mode);
    }
}

}  // namespace

std::string pageListing(const GraphicsPage& page) {
    std::string out;
    // The last line ends in a newline too; a page without primitives gives an empty string.
    for (const Primitive& p : page.primitives) out += line(p) + "\n";
    return out;
}

}  // namespace ovt::platform

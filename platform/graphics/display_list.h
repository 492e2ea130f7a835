// The host's side of the graphics exchange, without a window: a receiver
// that answers GR_OPEN with the virtual screen and the character cell its
// owner gives, and records the primitives of the current page (modes 2-9, as
// sent) in a display list. GR_RESET and GR_ERASE empty the page; the list
// keeps coordinates as sent (the writers of a page clamp them to the screen).
// The exchange records are reached as bytes: ASCIIT is 8 little-endian
// 32-bit words, ASCIITC 208 bytes with the primitive's text from byte 128.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/graphics_modes.h"

namespace ovt::platform {

struct CharacterCell {
    int32_t width = 0;   // raster units
    int32_t height = 0;
};

struct RasterPoint {
    int32_t x = 0;
    int32_t y = 0;
};

struct Primitive {
    GraphicsMode mode{};
    int32_t x = 0;
    int32_t y = 0;
    std::string text;  // modes 7 and 9: the characters sent, Windows-1252
};

struct GraphicsPage {
    CharacterCell cell;
    RasterPoint startPen;  // where the pen stood when the page was emptied
    std::vector<Primitive> primitives;
};

// The addresses of the two exchange records (ASCIIT, ASCIITC).
struct ExchangeRecords {
    unsigned char* words;
    const unsigned char* text;
};

class DisplayList {
public:
    DisplayList(ExchangeRecords exchange, CharacterCell cell);

    // The receiver's work for one call of the core; the result is ignored.
    int32_t receive(int32_t mode);

    const GraphicsPage& page() const { return page_; }

private:
    int32_t word(int k) const;
    void setWord(int k, int32_t value);
    void emptyPage();

    ExchangeRecords exchange_;
    GraphicsPage page_;
    RasterPoint pen_;
};

// The page as text, one primitive a line: "move 1 1", "draw 1 779",
// "text 884 740 9 "Mar  5/06"" (texts in UTF-8, '"' and '\' escaped with '\',
// control characters as \xNN).
std::string pageListing(const GraphicsPage& page);

// The page as an SVG document of the virtual screen (viewBox 0 0 1024 781,
// y turned downward), coordinates clamped to the screen.
std::string pageSvg(const GraphicsPage& page);

}  // namespace ovt::platform

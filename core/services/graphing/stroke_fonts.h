// The glyph tables of the stroke fonts: per code an index into the font's
// stroke values (1-based; 0 = the code has no glyph), and the values
// themselves in the stroke encoding that the stroke-text routines read
// (tools/graphics/stroke_font_source.h describes it). The tables are data:
// data/graphics/stroke-fonts.txt, written as a source at build time
// (tools/graphics/make_stroke_fonts).
#pragma once

#include <cstdint>

namespace ovt::graphing {

struct StrokeFont {
    int32_t firstCode;
    int32_t lastCode;
    const int32_t* glyphStart;  // element code - firstCode
    const float* strokes;
};

extern const StrokeFont kRomanStrokeFont;  // codes 32..126
extern const StrokeFont kGreekStrokeFont;  // codes 1..90, the capitals on their Latin letters

}  // namespace ovt::graphing

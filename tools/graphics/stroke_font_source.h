// The stroke fonts as their readable source gives them
// (data/graphics/stroke-fonts.txt): "font NAME FIRST LAST ADVANCE" opens a
// font, "glyph CODE NAME" a glyph, and each line after it is one stroke of
// points "x,y" (whole units) that the pen draws through.
//
// The core draws a glyph from stroke values read in order: a value's size
// says what it does and its sign the direction (800 ends the glyph;
// 500 + |dy| moves and 400 + |dy| draws vertically; 300 + |dx| moves and
// 200 + |dx| draws horizontally; 100 + |dx| followed by dy moves; dx
// followed by dy draws). Every step is relative to the pen, so each glyph
// ends with a move to the origin of the next character.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace ovt::tools {

// Character codes of a font lie within 1..255.
inline constexpr int32_t kMostCode = 255;

// Points stay well inside the ranges of the encoding (below 99 units).
inline constexpr int32_t kMostStrokeCoordinate = 20;

struct StrokePoint {
    int32_t x = 0, y = 0;
};

struct Glyph {
    int32_t code = 0;
    std::string name;
    std::vector<std::vector<StrokePoint>> strokes;
};

struct StrokeFontSource {
    std::string name;
    int32_t firstCode = 0, lastCode = 0, advance = 0;
    std::vector<Glyph> glyphs;
};

struct StrokeFontsSource {
    std::vector<StrokeFontSource> fonts;
    std::vector<std::string> problems;  // empty when the fonts may ship
};

StrokeFontsSource readStrokeFonts(std::istream& in);

// The stroke values of one glyph, ending with the move to the next
// character's origin and the end value.
std::vector<float> strokeValues(const Glyph& glyph, int32_t advance);

// The C++ source that defines each font for the core as
// `const ovt::graphing::StrokeFont ovt::graphing::k<Name>StrokeFont`.
std::string strokeFontsSource(const StrokeFontsSource& source);

}  // namespace ovt::tools

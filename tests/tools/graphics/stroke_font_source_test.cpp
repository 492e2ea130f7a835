// The stroke-font source: the shipped fonts pass, a glyph becomes the
// stroke values worked by hand, and a malformed source is refused with
// its line before it can ship.
#include "tools/graphics/stroke_font_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ovt::tools {
namespace {

StrokeFontsSource strokeFontsOf(const std::string& text) {
    std::istringstream in(text);
    return readStrokeFonts(in);
}

TEST(StrokeFontSource, TheShippedFontsAreAccepted) {
    std::ifstream in(OVT_STROKE_FONT_SOURCE);
    const StrokeFontsSource source = readStrokeFonts(in);
    ASSERT_TRUE(source.problems.empty()) << source.problems.front();
    ASSERT_EQ(source.fonts.size(), 2u);
    EXPECT_EQ(source.fonts[0].name, "roman");
    EXPECT_EQ(source.fonts[0].firstCode, 32);
    EXPECT_EQ(source.fonts[0].lastCode, 126);
    // Codes 32 to 126 are 95 codes, so every one of them has a glyph. The Greek font has only 24
    // glyphs for codes 1 to 90, which shows that gaps are accepted.
    EXPECT_EQ(source.fonts[0].glyphs.size(), 95u);
    EXPECT_EQ(source.fonts[1].name, "greek");
    EXPECT_EQ(source.fonts[1].lastCode, 90);
    EXPECT_EQ(source.fonts[1].glyphs.size(), 24u);
    const std::string code = strokeFontsSource(source);
    // The font's name goes into the generated identifiers with a capital first letter, so roman
    // gives kRomanStrokeFont. That is why a name with a hyphen is refused further down.
    EXPECT_NE(code.find("const StrokeFont kRomanStrokeFont{32, 126, kRomanGlyphStart, kRomanStrokes};"),
              std::string::npos);
    EXPECT_NE(code.find("const StrokeFont kGreekStrokeFont{1, 90, kGreekGlyphStart, kGreekStrokes};"),
              std::string::npos);
}

// The hundreds tell the kind of step and the sign its direction. Below 100 is a draw of dx, dy and
// 100 a move of dx, dy; 200 and 300 are a horizontal draw and move, 400 and 500 a vertical draw
// and move, each in a single value; 800 ends the glyph. So -105, 3 moves by (-5, 3), and -408
// draws 8 down.
TEST(StrokeFontSource, AGlyphBecomesRelativeStepsEndingAtTheNextCharacter) {
    const StrokeFontsSource source = strokeFontsOf("font test 65 90 8\nglyph 65 A\n0,0 3,8 6,0\n1,3 5,3\n"
                                                   "glyph 66 L\n0,8 0,0 6,0\nglyph 67 blank\n");
    ASSERT_TRUE(source.problems.empty()) << source.problems.front();
    const std::vector<Glyph>& glyphs = source.fonts[0].glyphs;
    // A: draw (3, 8), draw (3, -8); move (-5, 3); horizontal draw 4; move (3, -3) to (8, 0); end.
    EXPECT_EQ(strokeValues(glyphs[0], 8), (std::vector<float>{3, 8, 3, -8, -105, 3, 204, 103, -3, 800}));
    // L: vertical move 8, vertical draw -8, horizontal draw 6, horizontal move 2; end.
    EXPECT_EQ(strokeValues(glyphs[1], 8), (std::vector<float>{508, -408, 206, 302, 800}));
    // With no strokes, only the horizontal move over the width of 8 is left, which keeps a blank
    // as wide as the other characters.
    EXPECT_EQ(strokeValues(glyphs[2], 8), (std::vector<float>{308, 800}));
    const std::string code = strokeFontsSource(source);
    // Start positions count from 1, and 0 marks a code without a glyph. A has 10 values, so L
    // starts at 11; L has 5, so the blank starts at 16; code 68 has no glyph.
    EXPECT_NE(code.find("kTestGlyphStart[] = {\n    1, 11, 16, 0,"), std::string::npos) << code;
}

TEST(StrokeFontSource, MalformedSourcesAreRefusedWithTheirLine) {
    // A font without glyphs is noticed only at the next font line or at the end of the text, so
    // the reported line is 2 in one case and 4 in the other, not the line after the font itself.
    const struct {
        const char* what;
        const char* text;
        const char* problem;
    } cases[] = {
        {"no font", "# nothing\n", "no font"},
        {"a glyph before a font", "glyph 65 A\n", "line 1: a glyph before the first font"},
        {"a bad font line", "font roman 32\n", "line 1: a font is"},
        {"a font of no codes", "font roman 40 39 8\n", "line 1: a font is"},
        {"codes beyond 255", "font roman 1 256 8\n", "line 1: a font is"},
        {"a name that is no identifier", "font my-font 1 2 8\n", "line 1: a font is"},
        {"a font twice", "font roman 1 2 8\nglyph 1 a\nfont roman 1 2 8\nglyph 1 a\n",
         "line 3: the font roman is there already"},
        {"a font without glyphs", "font roman 1 2 8\nfont greek 1 2 8\nglyph 1 a\n",
         "line 2: the font roman has no glyph"},
        {"a last font without glyphs", "font roman 1 2 8\nglyph 1 a\nfont greek 1 2 8\n# end\n",
         "line 4: the font greek has no glyph"},
        {"a code outside the font", "font roman 32 126 8\nglyph 127 DEL\n", "line 2: code 127 is outside"},
        {"a code twice", "font roman 32 126 8\nglyph 65 A\n0,0 1,1\nglyph 65 A\n",
         "line 4: code 65 has a glyph already"},
        {"a stroke outside a glyph", "font roman 32 126 8\n0,0 1,1\n", "line 2: a stroke outside a glyph"},
        {"a point not x,y", "font roman 32 126 8\nglyph 65 A\n0,0 1;1\n", "line 3: \"1;1\" is not a point"},
        {"a point too far", "font roman 32 126 8\nglyph 65 A\n0,0 21,0\n", "line 3: \"21,0\" is not a point"},
        {"a point in fractions", "font roman 32 126 8\nglyph 65 A\n0,0 1.5,0\n", "line 3: \"1.5,0\" is not"},
        {"a repeated point", "font roman 32 126 8\nglyph 65 A\n0,0 0,0 1,1\n", "line 3: \"0,0\" repeats"},
        {"a stroke of one point", "font roman 32 126 8\nglyph 65 A\n0,0\n", "line 3: a stroke needs two points"},
    };
    for (const auto& c : cases) {
        const StrokeFontsSource source = strokeFontsOf(c.text);
        ASSERT_FALSE(source.problems.empty()) << c.what;
        // rfind from position 0 matches only at the start, so the line number is checked while the
        // rest of the message may be longer than the text given here.
        EXPECT_EQ(source.problems.front().rfind(c.problem, 0), 0u) << c.what << ": " << source.problems.front();
    }
}

}  // namespace
}  // namespace ovt::tools

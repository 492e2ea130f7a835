/*
 * Reads glyphs drawn as strokes of absolute points and turns them into C++ tables of relative pen
 * steps. readStrokeFonts builds fonts, glyphs and strokes from the lines, carrying the current
 * font and glyph from one line to the next, and lists problems instead of stopping.
 * strokeFontsSource then encodes each glyph through strokeValues and writes the numbers with an
 * index of where each glyph starts. It relies on the checks made while reading, so it must be
 * given only a source without problems.
 */
#include "tools/graphics/stroke_font_source.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string_view>

namespace ovt::tools {
namespace {

// Each base marks an operation and the step is added to its size, so one float carries both: 407
// draws 7 up the y axis, 204 draws 4 along x. The bases lie 100 apart, which limits how long a
// step can be before it runs into the next one.
constexpr float kEndOfGlyph = 800.0f;
constexpr float kVerticalMove = 500.0f;
constexpr float kVerticalDraw = 400.0f;
constexpr float kHorizontalMove = 300.0f;
constexpr float kHorizontalDraw = 200.0f;
constexpr float kMove = 100.0f;

// Requires the whole text to be the number, so "12x" fails, as does a second comma in a point. The
// value may have been changed even when the result is false.
bool parseInteger(std::string_view text, int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool parsePoint(std::string_view word, StrokePoint& point) {
    const std::size_t comma = word.find(',');
    return comma != std::string_view::npos && parseInteger(word.substr(0, comma), point.x) &&
           parseInteger(word.substr(comma + 1), point.y) && std::abs(point.x) <= kMostStrokeCoordinate &&
           std::abs(point.y) <= kMostStrokeCoordinate;
}

// A font's name becomes part of the names of its tables.
bool isFontName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// Puts the sign of the step on the whole value and adds its size to the base: with base 400, a
// step of 5 gives 405 and a step of -5 gives -405.
float signedStep(float base, int32_t step) { return step < 0 ? -(base - step) : base + step; }

// A stroke that starts where the pen already is needs no move and adds nothing. A slanted move
// takes two values, the second being the plain dy.
void appendMove(std::vector<float>& values, int32_t dx, int32_t dy) {
    if (dx == 0 && dy == 0) return;
    if (dx == 0) {
        values.push_back(signedStep(kVerticalMove, dy));
    } else if (dy == 0) {
        values.push_back(signedStep(kHorizontalMove, dx));
    } else {
        values.push_back(signedStep(kMove, dx));
        values.push_back(static_cast<float>(dy));
    }
}

// A slanted draw is the plain dx and dy with no base. A step of 0,0 would come out as a vertical
// draw of no length; the reader prevents it by refusing a repeated point.
void appendDraw(std::vector<float>& values, int32_t dx, int32_t dy) {
    if (dx == 0) {
        values.push_back(signedStep(kVerticalDraw, dy));
    } else if (dy == 0) {
        values.push_back(signedStep(kHorizontalDraw, dx));
    } else {
        values.push_back(static_cast<float>(dx));
        values.push_back(static_cast<float>(dy));
    }
}

// The capital lets the name follow the k in the table names: "roman" gives kRomanStrokes. An empty
// name would break the access to out[0], but isFontName has refused it.
std::string fontName(const std::string& name) {
    std::string out = name;
    out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

// Right only for whole numbers, as the stream prints 407 without a decimal point and ".0f"
// completes the literal.
std::string number(float value) {
    std::ostringstream out;
    out << value << ".0f";
    return out.str();
}

}  // namespace

StrokeFontsSource readStrokeFonts(std::istream& in) {
    StrokeFontsSource source;
    int lineNumber = 0;
    auto problem = [&](const std::string& what) {
        source.problems.push_back("line " + std::to_string(lineNumber) + ": " + what);
    };
    std::set<int32_t> codesOfFont;
    // Points into the glyph list of the last font, which moves when it grows. It is therefore
    // cleared at each font or glyph line and set again only after the new glyph is stored. While
    // it is null, as after a refused glyph, stroke lines are reported as outside a glyph.
    Glyph* glyph = nullptr;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        if (w[0] == "font") {
            StrokeFontSource font;
            if (w.size() != 5 || !parseInteger(w[2], font.firstCode) || !parseInteger(w[3], font.lastCode) ||
                !parseInteger(w[4], font.advance) || font.firstCode < 1 || font.lastCode < font.firstCode ||
                font.lastCode > kMostCode || font.advance < 1 || font.advance > kMostStrokeCoordinate ||
                !isFontName(w[1])) {
                problem("a font is \"font NAME FIRST LAST ADVANCE\", its name in small letters, 1 <= FIRST <= LAST <= " +
                        std::to_string(kMostCode) + " and 1 <= ADVANCE <= " + std::to_string(kMostStrokeCoordinate));
                glyph = nullptr;
                continue;
            }
            font.name = w[1];
            for (const StrokeFontSource& other : source.fonts) {
                if (other.name == font.name) problem("the font " + font.name + " is there already");
            }
            // A font is known to be empty only when the next one begins, so the message carries
            // the new font's line. The last font is checked after the loop.
            if (!source.fonts.empty() && source.fonts.back().glyphs.empty()) {
                problem("the font " + source.fonts.back().name + " has no glyph");
            }
            source.fonts.push_back(font);
            codesOfFont.clear();
            glyph = nullptr;
        } else if (w[0] == "glyph") {
            glyph = nullptr;
            if (source.fonts.empty()) {
                problem("a glyph before the first font");
                continue;
            }
            StrokeFontSource& font = source.fonts.back();
            int32_t code = 0;
            if (w.size() != 3 || !parseInteger(w[1], code)) {
                problem("a glyph is \"glyph CODE NAME\"");
                continue;
            }
            if (code < font.firstCode || code > font.lastCode) {
                problem("code " + std::to_string(code) + " is outside the font " + font.name);
                continue;
            }
            if (!codesOfFont.insert(code).second) {
                problem("code " + std::to_string(code) + " has a glyph already");
                continue;
            }
            font.glyphs.push_back(Glyph{code, w[2], {}});
            glyph = &font.glyphs.back();
        } else if (glyph == nullptr) {
            problem("a stroke outside a glyph");
        } else {
            std::vector<StrokePoint> stroke;
            for (const std::string& word : w) {
                StrokePoint point;
                if (!parsePoint(word, point)) {
                    problem("\"" + word + "\" is not a point x,y of whole units within " +
                            std::to_string(kMostStrokeCoordinate));
                } else if (!stroke.empty() && point.x == stroke.back().x && point.y == stroke.back().y) {
                    problem("\"" + word + "\" repeats the point before it");
                } else {
                    stroke.push_back(point);
                }
            }
            // Refused points are left out, so a stroke can end up short or even empty. It is
            // stored all the same, which is why the glyphs must not be encoded once a problem is
            // listed.
            if (stroke.size() < 2) problem("a stroke needs two points at least");
            glyph->strokes.push_back(stroke);
        }
    }
    if (source.fonts.empty()) {
        source.problems.push_back("no font");
    } else if (source.fonts.back().glyphs.empty()) {
        problem("the font " + source.fonts.back().name + " has no glyph");
    }
    return source;
}

// Encodes the strokes as steps from the pen's last position, so each stroke must have at least one
// point. The closing move takes the pen to x = advance on the baseline, where the next glyph
// begins. For a stroke 2,0 2,7 6,7 and an advance of 8, the draws are 407 and 204, the closing
// move is 102 and -7, and 800 ends the glyph.
std::vector<float> strokeValues(const Glyph& glyph, int32_t advance) {
    std::vector<float> values;
    StrokePoint pen;
    for (const std::vector<StrokePoint>& stroke : glyph.strokes) {
        appendMove(values, stroke.front().x - pen.x, stroke.front().y - pen.y);
        pen = stroke.front();
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            appendDraw(values, stroke[i].x - pen.x, stroke[i].y - pen.y);
            pen = stroke[i];
        }
    }
    appendMove(values, advance - pen.x, -pen.y);
    values.push_back(kEndOfGlyph);
    return values;
}

std::string strokeFontsSource(const StrokeFontsSource& source) {
    std::string out =
        "// Generated from data/graphics/stroke-fonts.txt by tools/graphics/make_stroke_fonts.\n"
        "#include \"core/services/graphing/stroke_fonts.h\"\n\n"
        "namespace ovt::graphing {\n";
    for (const StrokeFontSource& font : source.fonts) {
        const std::string name = fontName(font.name);
        // One entry for each code from first to last, holding the 1-based position of the glyph's
        // first value; 0 means the code has no glyph. If the first glyph takes 6 values, the
        // second starts at 7. Positions begin again at 1 for each font.
        std::vector<int32_t> starts(font.lastCode - font.firstCode + 1, 0);
        std::string values;
        int32_t count = 0;
        for (const Glyph& glyph : font.glyphs) {
            starts[glyph.code - font.firstCode] = count + 1;
            values += "    // " + std::to_string(glyph.code) + " " + glyph.name + "\n   ";
            for (float value : strokeValues(glyph, font.advance)) {
                values += ' ';
                values += number(value);
                values += ',';
                ++count;
            }
            values += "\n";
        }
        // A font without glyphs would give an array with no size and no elements, which C++ does
        // not accept; the reader reports such fonts.
        out += "namespace {\nconst float k" + name + "Strokes[] = {\n" + values + "};\n";
        out += "const int32_t k" + name + "GlyphStart[] = {";
        for (std::size_t i = 0; i < starts.size(); ++i) out += (i % 16 == 0 ? "\n    " : " ") + std::to_string(starts[i]) + ",";
        out += "\n};\n}  // namespace\n";
        out += "const StrokeFont k" + name + "StrokeFont{" + std::to_string(font.firstCode) + ", " +
               std::to_string(font.lastCode) + ", k" + name + "GlyphStart, k" + name + "Strokes};\n\n";
    }
    out += "}  // namespace ovt::graphing\n";
    return out;
}

}  // namespace ovt::tools

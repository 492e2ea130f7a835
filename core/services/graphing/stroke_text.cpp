// Stroke text: characters drawn as lines from a font's glyph table, scaled
// and slanted, relative to the reference point in virtual units. The stroke
// record holds what the next text is drawn with; a font routine called
// without AGSTRK draws one character at unit scale.
#include <cmath>
#include <cstdint>

#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/stroke_fonts.h"

namespace ovt::graphing {
namespace {

struct StrokeTextRecord {
    int32_t count = 0;
    float xScale = 1.0f;
    float yScale = 1.0f;
    float slant = 0.0f;  // x shift per unit of height
};
StrokeTextRecord strokeText;

// Where each kind of stroke value starts, by its size; the value is its
// kind's base (800, 500, 400, 300, 200, 100) plus the length of the step.
constexpr float kEndOfGlyph = 799.99f;
constexpr float kVerticalMove = 499.99f;
constexpr float kVerticalDraw = 399.99f;
constexpr float kHorizontalMove = 299.99f;
constexpr float kHorizontalDraw = 199.0f;
constexpr float kMove = 99.99f;

void step(bool draw, float dx, float dy) {
    const float x = (strokeText.slant * dy + dx) * strokeText.xScale;
    const float y = dy * strokeText.yScale;
    if (draw) {
        TKDRWR(x, y);
    } else {
        TKMOVR(x, y);
    }
}

void drawGlyph(const float* value) {
    for (;; ++value) {
        const float a = std::fabs(*value);
        auto signedPart = [&](float base) { return std::copysign(a - base, *value); };
        if (a >= kEndOfGlyph) return;
        if (a >= kVerticalMove) {
            step(false, 0.0f, signedPart(500.0f));
        } else if (a >= kVerticalDraw) {
            step(true, 0.0f, signedPart(400.0f));
        } else if (a >= kHorizontalMove) {
            step(false, signedPart(300.0f), 0.0f);
        } else if (a >= kHorizontalDraw) {
            step(true, signedPart(200.0f), 0.0f);
        } else if (a >= kMove) {
            const float dx = signedPart(100.0f);
            ++value;
            step(false, dx, *value);
        } else {
            const float dx = *value;
            ++value;
            step(true, dx, *value);
        }
    }
}

void drawStrokeText(const StrokeFont& font, const int32_t* codes) {
    if (strokeText.count < 1) strokeText = StrokeTextRecord{1, 1.0f, 1.0f, 0.0f};
    for (int32_t i = 0; i < strokeText.count; ++i) {
        const int32_t code = codes[i];
        const bool inFont = code >= font.firstCode && code <= font.lastCode;
        const int32_t start = inFont ? font.glyphStart[code - font.firstCode] : 0;
        if (start == 0) {
            TKBELL();
        } else {
            drawGlyph(font.strokes + start - 1);
        }
    }
    strokeText.count = 0;
}

}  // namespace
}  // namespace ovt::graphing

void AGSTRK(const int32_t& n, const int32_t* codes, AgStrokeFont font, const float& xScale, const float& yScale,
            const float& slant) {
    ovt::graphing::strokeText = {n, xScale, yScale, slant == 0.0f ? 0.0f : 1.0f / slant};
    font(codes);
}

void AGSTK1(const int32_t* codes) { ovt::graphing::drawStrokeText(ovt::graphing::kRomanStrokeFont, codes); }
void AGSTK2(const int32_t* codes) { ovt::graphing::drawStrokeText(ovt::graphing::kGreekStrokeFont, codes); }

// Stroke text through the display-list receiver: a glyph's strokes, scaled
// and slanted by the stroke record, the bell for codes without a glyph, and
// the record going back to one code at unit scale after each text. The
// expected strokes are the glyphs of data/graphics/stroke-fonts.txt worked
// by hand (letter L: "0,8 0,0 6,0"; T: "0,8 6,8" and "3,8 3,0"; every
// character advances 8 units).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/graphing_state.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/page_recorder.h"
#include "platform/graphics/graphics_modes.h"

namespace ovt {
namespace {

using Lines = std::vector<std::string>;

constexpr int32_t kL = 'L', kT = 'T';

class StrokeTextTest : public testing::GraphingTest {
protected:
    StrokeTextTest() {
        INITT(120);
        TKSWIN(0, 1000, 0, 1000);
        TKVWIN(0.0f, 1000.0f, 0.0f, 1000.0f);
        TKMOVA(100.0f, 100.0f);
        mark();
    }
    int bells() const { return static_cast<int>(std::count(modes.begin(), modes.end(), platform::GR_BELL)); }
};

TEST_F(StrokeTextTest, AGlyphIsDrawnFromTheReferencePointAndEndsAtTheNextCharacter) {
    const int32_t codes[] = {kL, kT};
    AGSTRK(2, codes, AGSTK1, 1.0f, 1.0f, 0.0f);
    EXPECT_EQ(drawnSinceMark(), (Lines{"move 100 108", "draw 100 100", "draw 106 100", "move 108 100",  // L
                                       "move 108 108", "draw 114 108", "move 111 108",   // T
                                       "draw 111 100", "move 116 100"}));
    EXPECT_EQ(bells(), 0);
}

TEST_F(StrokeTextTest, ScalesAndSlantShapeEachStep) {
    const int32_t codes[] = {kL};
    AGSTRK(1, codes, AGSTK1, 2.0f, 3.0f, 0.0f);
    EXPECT_EQ(drawnSinceMark(), (Lines{"move 100 124", "draw 100 100", "draw 112 100", "move 116 100"}));
    mark();
    // A slant of 8: the top of the L, 8 units up, leans one unit right.
    AGSTRK(1, codes, AGSTK1, 1.0f, 1.0f, 8.0f);
    EXPECT_EQ(drawnSinceMark(), (Lines{"move 117 108", "draw 116 100", "draw 122 100", "move 124 100"}));
}

TEST_F(StrokeTextTest, ACodeWithoutAGlyphRingsTheBellAndDrawsNothing) {
    const struct {
        void (*font)(const int32_t*);
        int32_t code;
    } cases[] = {{AGSTK1, 31}, {AGSTK1, 127}, {AGSTK2, 0}, {AGSTK2, 91}, {AGSTK2, 'J'}, {AGSTK2, 'V'},
                 {AGSTK2, 'a'}, {AGSTK2, ' '}};
    for (const auto& c : cases) {
        mark();
        AGSTRK(1, &c.code, c.font, 1.0f, 1.0f, 0.0f);
        EXPECT_EQ(bells(), 1) << c.code;
        EXPECT_EQ(drawnSinceMark(), Lines{"bell"}) << c.code;
    }
    // The text goes on after the bell.
    mark();
    const int32_t codes[] = {'J', 'L'};
    AGSTRK(2, codes, AGSTK2, 1.0f, 1.0f, 0.0f);
    EXPECT_EQ(bells(), 1);
    EXPECT_EQ(drawnSinceMark(), (Lines{"bell", "draw 103 108", "draw 106 100", "move 108 100"}));  // Lambda
}

TEST_F(StrokeTextTest, EveryGlyphReturnsToTheBaselineOneAdvanceOn) {
    auto checkFont = [this](void (*font)(const int32_t*), int32_t first, int32_t last, int expectedGlyphs) {
        int glyphs = 0;
        for (int32_t code = first; code <= last; ++code) {
            TKMOVA(100.0f, 100.0f);
            mark();
            font(&code);
            if (bells() == 1) continue;
            ++glyphs;
            EXPECT_FLOAT_EQ(TK.referenceX(), 108.0f) << code;
            EXPECT_FLOAT_EQ(TK.referenceY(), 100.0f) << code;
            const Lines drawn = drawnSinceMark();
            const auto draws =
                std::count_if(drawn.begin(), drawn.end(), [](const std::string& l) { return l.rfind("draw", 0) == 0; });
            EXPECT_EQ(draws == 0, code == ' ') << code;
        }
        EXPECT_EQ(glyphs, expectedGlyphs);
    };
    checkFont(AGSTK1, 32, 126, 95);
    checkFont(AGSTK2, 1, 90, 24);
}

TEST_F(StrokeTextTest, AfterATextTheFontDrawsOneCodeAtUnitScale) {
    const int32_t codes[] = {kL, kT};
    AGSTRK(2, codes, AGSTK1, 3.0f, 3.0f, 2.0f);
    TKMOVA(100.0f, 100.0f);
    mark();
    AGSTK1(codes);
    EXPECT_EQ(drawnSinceMark(), (Lines{"move 100 108", "draw 100 100", "draw 106 100", "move 108 100"}));
    // A count below 1 resets the record the same way, whatever the scales.
    TKMOVA(100.0f, 100.0f);
    mark();
    AGSTRK(0, codes, AGSTK1, 3.0f, 3.0f, 0.0f);
    EXPECT_EQ(drawnSinceMark(), (Lines{"move 100 108", "draw 100 100", "draw 106 100", "move 108 100"}));
}

}  // namespace
}  // namespace ovt

/*
 * Fills the global PARM window tables with numbers built from their own indices, so that a test
 * reading a wrong row or column sees a different value, and puts PARM, CALDAT and CALDATC back
 * when the test ends. The header's member initialisers take the copies before the constructor body
 * runs, so they hold the state from before setTables. User windows come on top through userWindow,
 * starting from a count of zero.
 */
#include "window_fixture.h"

namespace ovt::testing {

WindowTest::WindowTest() {
    setTables();
    CALDAT.UWNUM = int16_t{0};
}

WindowTest::~WindowTest() {
    PARM = *parm_;
    CALDAT = *caldat_;
    CALDATC = *caldatc_;
}

float WindowTest::centreU(int32_t v, int32_t G, int32_t A) {
    // Rows 8 to 14 are the horizontal ones: centreU(8, 2, 1) is 1 + 0.2 + 0.01 + 0.008 + 0.5 =
    // 1.718, against 1.211 for row 1.
    return 1.0f + 0.1f * float(G) + 0.01f * float(A) + 0.001f * float(v) + (v > 7 ? 0.5f : 0.0f);
}

float WindowTest::frameU(int32_t column, int32_t F, int32_t T) {
    return float(column) + 0.1f * float(F) + 0.01f * float(T);
}

void WindowTest::setTables() {
    for (int32_t v = 1; v <= 14; ++v)
        for (int32_t G = 1; G <= 8; ++G)
            for (int32_t A = 1; A <= 12; ++A) PARM.centreOfGlassU(v, G, A) = centreU(v, G, A);
    for (int32_t S = 1; S <= 4; ++S) {
        PARM.spacerCoefficients(S, 1) = 0.1f * float(S);
        PARM.spacerCoefficients(S, 2) = 1.0f;
        PARM.spacerCoefficients(S, 3) = 0.0f;
    }
    for (int32_t B = 1; B <= 7; ++B)
        for (int32_t G = 1; G <= 8; ++G) PARM.gapWidth(B, G) = 20.0f;
    for (int32_t F = 1; F <= 7; ++F) {
        for (int32_t T = 1; T <= 7; ++T) {
            for (int32_t c = 1; c <= 4; ++c) PARM.frameU(c, F, T) = frameU(c, F, T);
            PARM.frameWidth(1, F, T) = 50.0f;
            PARM.frameWidth(2, F, T) = 60.0f;
        }
    }
    for (int32_t G = 1; G <= 8; ++G)
        for (int32_t A = 1; A <= 12; ++A) PARM.glassShgc(G, A) = 0.5f + 0.01f * float(G) + 0.001f * float(A);
}

void WindowTest::userWindow(int32_t i, std::string_view code, float centre, float edge, float frame, float frameWidth,
                            float shgc, int16_t type) {
    // The count never shrinks here, so windows can be set in any order.
    if (CALDAT.UWNUM < i) CALDAT.UWNUM = int16_t(i);
    CALDATC.UWCOD(i).assign(code);
    CALDAT.UWVAL(1, i) = centre;
    CALDAT.UWVAL(2, i) = edge;
    CALDAT.UWVAL(3, i) = frame;
    CALDAT.UWVAL(4, i) = frameWidth;
    CALDAT.UWVAL(5, i) = shgc;
    CALDAT.UWTYP(i) = type;
}

}  // namespace ovt::testing

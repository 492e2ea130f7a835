// The overall thermal resistance and solar heat gain coefficient of a window
// from its 6-character code and its size.
//
// A library code (first character not "0") reads the window property tables
// of PARM: character 1 the glazings G, 2 the coating A, 3 the fill B, 4 the
// spacer S, 5 the window type T and 6 the frame material F (each index the
// character's value + 1, G the value itself). The window is split into a
// frame band, an edge-of-glass band 63.5 mm wide along the frame and the
// centre of the glass, and their values are weighted by area. A user code
// ("0" first) reads the house's user-defined windows (CALDAT, CALDATC).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/export.h"

namespace ovt {

// What a code without glazing, or an invalid code, gives.
inline constexpr float kNoWindowRsi = -1.0f;
inline constexpr float kNoWindowShgc = 0.7f;

struct WindowValues {
    float rsi = kNoWindowRsi;
    float shgc = kNoWindowShgc;
};

struct AreaFractions {
    float frame = 0.0f;
    float centre = 0.0f;
    float edge = 0.0f;
};

// The area fractions of a window of type T (1..7), width and height (mm) and
// frame width (mm). Types 1, 2 and 6 have one sash, the others two side by
// side (the longer side taken as the width). A window without area is shown
// message 1064 and counted as 0.001 mm2.
AreaFractions windowAreaFractions(int32_t type, float width, float height, float frameWidth);

// A library code, width and height in m, vertical or horizontal (heat
// flowing upward). A digit outside its table (G above 8, A above 12, S above
// 4, B, T or F above 7) gives the invalid values with a diagnostic line.
WindowValues WINPAR(std::string_view code, float width, float height, bool horizontal);

struct UserWindow {
    WindowValues values;
    int32_t type = 1;
};

// A user code: sizes in feet and the result an R-value when imperial,
// otherwise metres and RSI. A NUL in the code or in a user window code is
// replaced by a blank (written back) with a message box. A code the house
// does not define gives the invalid values and type 1.
UserWindow DEFUWD(bool imperial, char* code6, float width, float height);

}  // namespace ovt

// horizontal: 0 vertical, nonzero horizontal; sizes in m.
OVT_API void WINPAR(char* code6, float* width, float* height, int32_t* horizontal, float* rsi, float* shgc);
// units 0: sizes in inches and the result an R-value; otherwise mm and RSI.
OVT_API void WINPARM(char* code6, int32_t* units, float* width, float* height, int32_t* horizontal, float* rsi,
                     float* shgc);

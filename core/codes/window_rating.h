// The energy rating of one window and its pass test by climate zone.
//
// The rating is taken at the fixed rating size of the window's type:
// 72.2 SHGC - 21.9 / RSI - 0.54 leakage / rating area. The zone follows the
// heating degree-days of the house's location (up to 3500, up to 6800,
// above), the required rating the zone and the window's class.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/export.h"
#include "core/records/condat.h"

namespace ovt {

struct WindowRating {
    float rsi = 0.0f;   // R-value when imperial
    float shgc = 0.0f;
    float rating = 0.0f;
};

// Sizes in mm (inches when imperial), tilt in degrees from horizontal (0) to
// vertical (90). A tilt or leakage out of range is replaced with a message
// box; the leakage used is written back.
WindowRating WINDOWCALC(char* code6, bool imperial, float width, float height, float tilt, float& leakage);

// The alert for a window without a usable RSI or SHGC: messages 1187 and
// 1197 as diagnostic lines, then alert 145 with both (OK or Cancel). The
// answer: 1 for OK.
int32_t reportUnusableWindow(float height, float width, float rsi, float shgc, std::string_view component,
                             int32_t entry, std::string_view code);

struct PassTest {
    bool passes = false;
    float required = 0.0f;
    bool applies = true;
};

// The climate zone of the heating degree-days: 1, 2 or 3.
int32_t windowZone(float degreeDays);

PassTest Z7KERPASS(std::string_view code, float rating);

}  // namespace ovt

// units 0: sizes in inches and rsi an R-value; otherwise mm and RSI.
OVT_API void WINDOWCALC(char* code6, int32_t* units, float* width, float* height, float* tilt, float* leakage,
                        float* rsi, float* shgc, float* rating);
// Returns 1 when the window passes; required and applies (1 or 0) out.
OVT_API int32_t Z7KERPASS(char* code6, float* rating, float* required, int32_t* applies);

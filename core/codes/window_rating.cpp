/*
 * Works out the energy rating of one window and tests a rating against the value required for the
 * climate zone. WINDOWCALC works in metres and takes the resistance and solar gain twice: at the
 * fixed rating size, which feeds only the rating, and at the real size and tilt, which feeds the
 * values it returns. A first character of '0' sends the code to the user window routine DEFUWD,
 * any other to the table routine WINPAR. Z7KERPASS is separate: it takes a finished rating and
 * reads the degree-days from PARM. The exported functions at the end turn pointers and unit flags
 * into calls of these.
 */
#include "core/codes/window_rating.h"

#include <cmath>

#include "core/codes/code_alphabet.h"
#include "core/codes/window_values.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/parm.h"
#include "core/records/reptch.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/length_constants.h"

namespace ovt {
namespace {

enum Message : int32_t { kTiltOutOfRange = 1092, kLeakageOutOfRange = 1093, kUnusableValues = 1187, kWindowEntry = 1197 };
constexpr int32_t kUnusableWindowAlert = 145;
constexpr float kRPerRsi = 5.678263f;
constexpr float kVertical = 90.0f;

// Required energy rating by zone 1-3 and class (1: types 2-4, 2: the others).
constexpr float kRequiredRating[3][2] = {{-18.0f, -10.0f}, {-13.0f, -3.0f}, {-10.0f, 0.0f}};

// The rsi must be metric and nonzero, since it is a divisor. The rating sizes are in metres, so
// leakage is spread over square metres.
float energyRating(float shgc, float rsi, float leakage, int32_t type) {
    const float ratingArea = CONDAT.windowRatingSize(1, type) * CONDAT.windowRatingSize(2, type);
    return 72.2f * shgc - 21.9f / rsi - 0.54f * leakage / ratingArea;
}

int32_t userWindowType(std::string_view code) {
    // The cap of 32 keeps the loop inside the table whatever UWNUM holds; a negative count simply
    // gives no passes.
    const int32_t count = CALDAT.UWNUM < 32 ? CALDAT.UWNUM.get() : 32;
    for (int32_t i = 1; i <= count; ++i) {
        if (CALDATC.UWCOD(i).view() == code) return CALDAT.UWTYP(i);
    }
    // An unlisted code counts as type 2, which puts it in class 1, the one with the lower required
    // rating.
    return 2;
}

}  // namespace

int32_t reportUnusableWindow(float height, float width, float rsi, float shgc, std::string_view component,
                             int32_t entry, std::string_view code) {
    const std::string values = composeLine(messageText(kUnusableValues), {height, width, rsi, shgc});
    const std::string window = composeLine(messageText(kWindowEntry), {component, entry, code});
    ROUTSTR(values);
    ROUTSTR(window);
    // The text is stored in MSGTXT before ALERT is called, since the call itself passes only the
    // alert number.
    REPTCHC.MSGTXT.assign(values + "\r" + window);
    int32_t answer = 0;
    ALERT(kUnusableWindowAlert, -kAlertOkCancel, answer);
    return answer;
}

WindowRating WINDOWCALC(char* code6, bool imperial, float width, float height, float tilt, float& leakage) {
    const std::string_view code(code6, 6);
    if (tilt > kVertical || tilt < 0.0f) {
        COREMB(composeLine(messageText(kTiltOutOfRange), {tilt, code}));
        tilt = kVertical;
    }
    if (leakage > 99.0f || leakage < 0.01f) {
        COREMB(composeLine(messageText(kLeakageOutOfRange), {leakage}));
        leakage = kDefaultLeakage;
    }
    // Inches become millimetres first, so one division by 1000 serves both unit systems.
    const float toMetres = (imperial ? kMillimetresPerInch : 1.0f) / 1000.0f;
    width *= toMetres;
    height *= toMetres;
    WindowRating out;
    if (code[0] != '0') {
        // The fifth character holds the type less one: a digit value of 2 means type 3. A result
        // outside 1 to 5 falls back to type 1, so the rating size lookup stays in range.
        int32_t type = digitValue(code[4]) + 1;
        if (type < 1 || type > 5) type = 1;
        const WindowValues rated =
            WINPAR(code, CONDAT.windowRatingSize(1, type), CONDAT.windowRatingSize(2, type), false);
        out.rating = energyRating(rated.shgc, rated.rsi, leakage, type);
        const WindowValues vertical = WINPAR(code, width, height, false);
        out.shgc = vertical.shgc;
        out.rsi = vertical.rsi;
        if (std::fabs(tilt - kVertical) > 0.1f) {
            const float horizontal = WINPAR(code, width, height, true).rsi;
            // Linear between the horizontal value at 0 degrees and the vertical one at 90. At 45
            // degrees, with 0.40 horizontal and 0.50 vertical, the result is 0.45.
            out.rsi = (out.rsi - horizontal) * tilt / kVertical + horizontal;
        }
        if (imperial) out.rsi *= kRPerRsi;
    } else {
        // DEFUWD expects feet when imperial, so the metres are converted back for it. It then
        // returns an R-value itself, and no scaling follows in this branch.
        const float toUserUnits = imperial ? kFeetPerMetre : 1.0f;
        const UserWindow user = DEFUWD(imperial, code6, width * toUserUnits, height * toUserUnits);
        out.rsi = user.values.rsi;
        out.shgc = user.values.shgc;
        const int32_t type = user.type >= 2 && user.type <= 4 ? user.type : 1;
        // Always asked for in metric, because the rating sizes are in metres and the rating
        // formula takes an RSI.
        const UserWindow rated =
            DEFUWD(false, code6, CONDAT.windowRatingSize(1, type), CONDAT.windowRatingSize(2, type));
        out.rating = energyRating(rated.values.shgc, rated.values.rsi, leakage, type);
    }
    if (out.rsi < 0.01f || out.shgc < 0.0001f) reportUnusableWindow(height, width, out.rsi, out.shgc, "COMPNM(n)", 0, code);
    return out;
}

int32_t windowZone(float degreeDays) {
    if (degreeDays <= 3500.0f) return 1;
    if (degreeDays <= 6800.0f) return 2;
    return 3;
}

PassTest Z7KERPASS(std::string_view code, float rating) {
    PassTest out;
    const int32_t zone = windowZone(PARM.DEGDAY);
    const int32_t type = code[0] != '0' ? digitValue(code[4]) + 1 : userWindowType(code);
    int32_t windowClass = 2;
    if (type >= 2 && type <= 4) windowClass = 1;
    // Only the flag changes here; the required rating and the result are still filled in, using
    // class 2.
    if (type >= 5) out.applies = false;
    out.required = kRequiredRating[zone - 1][windowClass - 1];
    // Truncated toward zero; a negative rating counts one better.
    float counted = std::trunc(rating);
    // A rating of -11.4 becomes -11 and then -10, which meets a required -10. A rating of -0.6 has
    // already become zero and gets no such step.
    if (counted < 0.0f) counted += 1.0f;
    out.passes = out.required <= counted;
    return out;
}

}  // namespace ovt

void WINDOWCALC(char* code6, int32_t* units, float* width, float* height, float* tilt, float* leakage, float* rsi,
                float* shgc, float* rating) {
    const ovt::WindowRating r = ovt::WINDOWCALC(code6, *units == 0, *width, *height, *tilt, *leakage);
    *rsi = r.rsi;
    *shgc = r.shgc;
    *rating = r.rating;
}

int32_t Z7KERPASS(char* code6, float* rating, float* required, int32_t* applies) {
    const ovt::PassTest t = ovt::Z7KERPASS(std::string_view(code6, 6), *rating);
    *required = t.required;
    *applies = t.applies ? 1 : 0;
    return t.passes ? 1 : 0;
}

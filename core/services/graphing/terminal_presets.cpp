// Small helpers of the graph layer on the terminal state: logarithmic and
// polar virtual windows, unit scales, integer and real pairs, and a column
// of characters written one under another.
#include <cstdint>

#include "core/records/graphing_state.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/integer_part.h"

void AGVWLG(const float& xmin, const float& xmax, const float& ymin, const float& ymax, const int32_t& n) {
    ovt::TK.logCode() = static_cast<float>(n);
    ovt::TK.kind() = ovt::kLogarithmic;
    TKVWIN(xmin, xmax, ymin, ymax);
}

void AGVWPL(const float& xmin, const float& xmax, const float& p, const float& ymin, const float& ymax,
            const float& q) {
    ovt::TK.startAngle() = p;
    ovt::TK.endAngle() = q;
    ovt::TK.kind() = ovt::kPolar;
    TKVWIN(xmin, xmax, ymin, ymax);
    ovt::TK.kind() = ovt::kPolar;
}

void AGTK11() {
    ovt::TK.xScale() = 1.0f;
    ovt::TK.yScale() = 1.0f;
}

void AGI2R(const int32_t& i, const int32_t& j, float& x, float& y) {
    x = static_cast<float>(i);
    y = static_cast<float>(j);
}

void AGR2I(const float& x, const float& y, int32_t& i, int32_t& j) {
    i = ovt::integerPart(x);
    j = ovt::integerPart(y);
}

void AGCODS(const int32_t& n, const int32_t* codes) {
    TKANMD();
    for (int32_t k = 0; k < n; ++k) {
        TKLF();
        TKCHAR(codes[k]);
        TKBKSP();
    }
}

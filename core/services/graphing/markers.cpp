// Plotting symbols around the current raster position: the built-in markers
// (polygons built from angles, crosses and arrows), characters centred on a
// point, the user and special marker hooks, and the remembered moves and
// draws of a user's own curves.
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/records/graphing_state.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/settings.h"
#include "core/services/integer_part.h"

namespace {

using ovt::integerPart;

constexpr float kBaseMarkerSize = 8.0f;
constexpr float kRadiansPerDegree = 0.01745f;
constexpr int kMarkerSizeWord = 7;  // general word: marker size factor
constexpr int32_t kNoMarker = 99;

struct Offset {
    int32_t dx, dy;
};

// The last built-in marker's vertex offsets and sizes, rebuilt only when
// the marker number changes.
struct MarkerMemory {
    int32_t number = kNoMarker;
    int32_t r = 0, r2 = 0;
    std::vector<Offset> offsets;
};
MarkerMemory marker;

// The last virtual point reached by AGMOVE or AGDRWM.
struct LastPoint {
    float x = 0.0f, y = 0.0f;
};
LastPoint lastPoint;

struct Polygon {
    int first, step, last;
};

// The angles of the polygon markers by number; {0, 0, 0} for the others.
constexpr Polygon kPolygons[] = {
    {0, 30, 360},    // 1 circle
    {0, 0, 0},       // 2 diagonal cross
    {90, 120, 450},  // 3 triangle, apex up
    {45, 90, 405},   // 4 square
    {90, 144, 810},  // 5 star
    {90, 90, 450},   // 6 diamond
    {90, 180, 270},  // 7 vertical stroke
    {0, 0, 0},       // 8 upright cross
    {0, 0, 0},       // 9 arrow up
    {0, 0, 0},       // 10 arrow down
    {270, 120, 630}, // 11 triangle, apex down
};

void buildMarker(int32_t number) {
    const float f = kBaseMarkerSize * AGFTCH(AGGIDX(kMarkerSizeWord));
    marker.number = number;
    marker.r = integerPart(f);
    marker.r2 = 2 * marker.r;
    marker.offsets.clear();
    const Polygon& p = kPolygons[number - 1];
    if (p.step == 0) return;
    Offset previous{0, 0};
    for (int a = p.first; a <= p.last; a += p.step) {
        const float radians = static_cast<float>(a) * kRadiansPerDegree;
        const Offset vertex{integerPart(std::cos(radians) * f), integerPart(std::sin(radians) * f)};
        marker.offsets.push_back({vertex.dx - previous.dx, vertex.dy - previous.dy});
        previous = vertex;
    }
}

void move(int32_t dx, int32_t dy) { TKMOVS(dx, dy); }
void draw(int32_t dx, int32_t dy) { TKDRWS(dx, dy); }

}  // namespace

void AGMARK(const int32_t& number) {
    if (number < 1 || number > 11) return;
    if (number != marker.number) buildMarker(number);
    const int32_t r = marker.r, r2 = marker.r2;
    switch (number) {
        case 2:
            move(r, r);
            draw(-r2, -r2);
            move(0, r2);
            draw(r2, -r2);
            return;
        case 8:
            move(0, r);
            draw(0, -r2);
            move(-r, r);
            draw(r2, 0);
            return;
        case 9:
            draw(-2, -6);
            draw(4, 0);
            draw(-2, 6);
            draw(0, -r2);
            return;
        case 10:
            draw(-2, 6);
            draw(4, 0);
            draw(-2, -6);
            draw(0, r2);
            return;
        default: break;
    }
    move(marker.offsets.front().dx, marker.offsets.front().dy);
    for (std::size_t i = 1; i < marker.offsets.size(); ++i) draw(marker.offsets[i].dx, marker.offsets[i].dy);
}

void AGUSYM(const float& /*x*/, const float& /*y*/, const int32_t& /*number*/) {
    // A user's own markers for negative marker numbers go here; the library
    // draws none.
}

void AGSPCL(const int32_t& /*number*/) {
    // Marker numbers of 128 and above are a user's own; the library draws none.
}

void AGSYMB(const float& x, const float& y, const int32_t& n) {
    constexpr int32_t kFirstCharacter = 33;
    constexpr int32_t kLastCharacter = 127;
    if (n < 0) {
        AGUSYM(x, y, n);
    } else if (n >= 1 && n <= 11) {
        AGMARK(n);
    } else if (n >= kFirstCharacter && n <= kLastCharacter) {
        int32_t width = 0, height = 0;
        TKCELL(width, height);
        // Centres the character cell on the point.
        TKMOVS(-integerPart(0.3572f * static_cast<float>(width)), -integerPart(0.3182f * static_cast<float>(height)));
        TKALFA();
        TKCHAR(n);
    } else if (n > kLastCharacter) {
        AGSPCL(n);
    }
    TKMOVA(x, y);
}

void AGMOVE(const float& x, const float& y) {
    TKMOVA(x, y);
    lastPoint = {x, y};
}

void AGUDRW(const float& /*x*/, const float& /*y*/) {
    // The drawing of a user's own transformation goes here; the library adds
    // nothing before its clipped draw.
}

void AGDRWM(const float& x, const float& y) {
    int32_t kind = ovt::TK.kind();
    if (kind < 1) {
        kind = 5;
    } else if (kind > 4) {
        kind = 4;
    }
    if (kind == ovt::kPolar) {
        // A polar curve is drawn in steps of 5 degrees.
        const float dx = x - lastPoint.x;
        const float dy = y - lastPoint.y;
        const float inc = std::copysign(0.08725f / ovt::TK.xScale(), dx);
        if (std::fabs(inc) <= std::fabs(0.75f * dx)) {
            const float slope = dy / dx;
            const int32_t k = integerPart(dx / inc + 0.9999f);
            for (int32_t j = 1; j < k; ++j) {
                TKDRWA(lastPoint.x + static_cast<float>(j) * inc, lastPoint.y + static_cast<float>(j) * inc * slope);
            }
        }
    } else if (kind == ovt::kNoTransform) {
        AGUDRW(x, y);
    }
    TKDRWA(x, y);
    lastPoint = {x, y};
}

#include "core/codes/window_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/codes/window_rating.h"
#include "core/codes/window_values.h"
#include "core/records/caldat.h"
#include "core/records/energy_code.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/integer_part.h"
#include "core/services/weather_functions/component_address.h"
#include "core/services/units/length_constants.h"

namespace ovt {
namespace {

constexpr int32_t kEntries = static_cast<int32_t>(maxEntries);
constexpr float kLeastWindowArea = 1.0e-5f;
constexpr float kLeastSum = 1.0e-5f;
constexpr float kVertical = 90.0f;
constexpr float kSpecialTilt = 180.0f;
constexpr float kRPerRsi = 5.678263f;
// A resistance no division goes below, so that an invalid code (RSI -1) with
// an RSIMIN of 0 cannot divide by zero or subtract conductance.
constexpr float kLeastResistance = 1.0e-4f;

// Host types of the placement table that decide a window's kind.
constexpr int32_t kCeilings = 1;
constexpr int32_t kDoors = 3;
constexpr int32_t kCrawlSpaceWalls = 5;
constexpr int32_t kFoundationWalls = 10;
constexpr int32_t kPonyWalls = 15;
constexpr int32_t kDoorRow = 9;
constexpr int32_t kSpecialOpening = 4;

// Tilt codes above 180: 181 vertical, 182 horizontal, 183 the host ceiling's slope.
constexpr int32_t kHorizontalCode = 2;
constexpr int32_t kCeilingSlopeCode = 3;

float divisor(float r) { return std::max(r, kLeastResistance); }

// The slope of the ceiling named by a window's address, in degrees; 0 when
// the address names no ceiling.
float ceilingSlope(Chars<3> address) {
    if (address(1) != 'C') return 0.0f;
    int32_t host = 0;
    int32_t entry = 0;
    if (CMPADR(address, host, entry) || host != kCeilings || entry < 1 || entry > kEntries) return 0.0f;
    return std::atan(RAWDAT.RoofSlp(entry).get()) * 180.0f / std::numbers::pi_v<float>;
}

// The kind of window n of group g: its host type, with a foundation or pony
// wall (or a door in one) making it a special opening (4) or a door window
// (3); 0 for a door window elsewhere. Kinds 3 to 5 count to GenDat(17..19);
// any other host counts to the group, so that no kind reaches a GenDat
// value that holds something else.
int32_t windowKind(int32_t g, int32_t n) {
    const int32_t host = SUMMR1.WHSTYP(g, n);
    if (host == kFoundationWalls || host == kPonyWalls) return kSpecialOpening;
    if (host > kCrawlSpaceWalls) return 0;
    if (host != kDoors) return host;
    const int32_t door = SUMMR1.WHSENT(g, n);
    if (door < 1 || door > kEntries) return 0;
    const int32_t doorHost = SUMMR1.WHSTYP(kDoorRow, door);
    return doorHost == kFoundationWalls || doorHost == kPonyWalls ? kDoors : 0;
}

void moveEntry(int32_t g, int32_t from, int32_t to) {
    RAWDAT.WndInt(g, to) = RAWDAT.WndInt(g, from);
    RAWCHR.WndCod(g, to) = RAWCHR.WndCod(g, from);
    RAWCHR.LocCod(g, to) = RAWCHR.LocCod(g, from);
    for (int32_t v = 1; v <= 8; ++v) RAWDAT.WndRel(g, v, to) = RAWDAT.WndRel(g, v, from);
    for (int32_t c = 1; c <= 3; ++c) SUMMR1.ATTACH(g, to, c) = SUMMR1.ATTACH(g, from, c);
}

void clearEntry(int32_t g, int32_t type, int32_t n) {
    RAWDAT.WndInt(g, n) = 0;
    RAWCHR.WndCod(g, n).assign("000000");
    RAWCHR.LocCod(g, n).assign("   ");
    for (int32_t v = 1; v <= 8; ++v) RAWDAT.WndRel(g, v, n) = 0.0f;
    CALDAT.ARENT(type, n) = 0.0f;
    CALDAT.ELANET(type, n) = 0.0f;
}

struct Sums {
    float area = 0.0f;
    float conductance = 0.0f;
    float covered = 0.0f;
};

}  // namespace

float windowTiltDegrees(float value, float hostCeilingSlope) {
    if (value > kSpecialTilt) {
        const int32_t code = integerPart(value - kSpecialTilt);
        if (code == kHorizontalCode) return 0.0f;
        if (code == kCeilingSlopeCode) return hostCeilingSlope;
        return kVertical;
    }
    if (std::fabs(value - kVertical) <= 1.0f) return kVertical;
    if (std::fabs(value) <= 1.0f || std::fabs(value - kSpecialTilt) <= 1.0f) return 0.0f;
    return value;
}

void WINLST(int32_t& group, int32_t units, int32_t mode) {
    const int32_t g = group;
    if (g < 1 || g > static_cast<int32_t>(windowGroups)) return;
    const int32_t type = 17 + g;
    const bool imperial = units == 0;
    const bool calculation = mode != 0;
    const std::string label(trimmed(REPTCHC.RESC40(type).view()));
    Sums sums;
    float total = 0.0f;
    int32_t n = 0;
    for (int32_t i = 1; i <= kEntries; ++i) {
        const float width = RAWDAT.WndRel(g, 3, i);
        const float height = RAWDAT.WINHT(g, i);
        const float a = static_cast<float>(RAWDAT.WndInt(g, i).get()) * width * height;
        if (!(a > kLeastWindowArea)) continue;
        ++n;
        if (n != i) moveEntry(g, i, n);
        CALDAT.ARENT(type, n) = a;
        total += a;

        const float tilt = windowTiltDegrees(RAWDAT.WndRel(g, 1, n), ceilingSlope(RAWCHR.LocCod(g, n)));
        Chars<6>& code = RAWCHR.WndCod(g, n);
        WindowValues values;
        if (code(1) == '0') {
            values = DEFUWD(imperial, code.c, width, height).values;
        } else {
            const float toMetres = imperial ? kMetresPerFoot : 1.0f;
            const float scale = imperial ? kRPerRsi : 1.0f;
            values = WINPAR(code.view(), width * toMetres, height * toMetres, false);
            values.rsi *= scale;
            if (calculation && tilt != kVertical) {
                const float horizontal = WINPAR(code.view(), width * toMetres, height * toMetres, true).rsi * scale;
                values.rsi = (values.rsi - horizontal) * tilt / kVertical + horizontal;
            }
        }
        if (calculation && (values.rsi < 0.01f || values.shgc < 0.0001f)) {
            group = -i;
            if (reportUnusableWindow(height, width, values.rsi, values.shgc, label, i, code.view()) != 1) return;
        }
        const float rsi = std::max(values.rsi, ECODEA.RSIMIN.get());
        CALDAT.ELANET(type, n) = rsi;
        RAWDAT.WINSHG(g, n) = values.shgc;

        const int32_t kind = calculation ? windowKind(g, n) : 0;
        if (kind < kDoors) {
            sums.area += a;
            sums.conductance += a / divisor(rsi);
            sums.covered += a / divisor(RAWDAT.WndRel(g, 4, n) + rsi);
        } else {
            RAWDAT.GenDat(static_cast<std::size_t>(kind + 14)) += a / divisor(rsi);
        }
    }

    // The group's own values count the windows of kinds below 3 only; a group
    // whose windows all count elsewhere keeps them with a zero area.
    float area = 0.0f;
    float rsi = 0.0f;
    float covering = 0.0f;
    if (total > kLeastWindowArea) {
        area = sums.area;
        if (sums.conductance < kLeastSum) {
            sums.conductance = kLeastSum;
            area = 0.0f;
        }
        rsi = area / sums.conductance;
        if (sums.covered > kLeastSum) covering = area / sums.covered - rsi;
    } else {
        n = 0;
    }
    RAWDAT.NTRIES()(type) = static_cast<int16_t>(n);
    CALDAT.ARGROS(type) = area;
    CALDAT.ARNET(type) = area;
    CALDAT.RSITYP(type) = rsi;
    CALDAT.WINCOV(g) = covering;
    for (int32_t j = n + 1; j <= kEntries; ++j) clearEntry(g, type, j);
}

}  // namespace ovt

// The factor of each window and month: the day is integrated by Simpson's
// rule over n steps between sunrise and sunset, with a clear-sky shape of
// the beam (extinction EXTINB) scaled to the month's measured beam and
// diffuse radiation. Glass transmission falls with the incidence angle
// (modifier 0.153); an overhang shades the beam by the sunlit fraction of
// the window and the diffuse by its view factors. The factor is what the
// glass transmits over what falls on the bare window.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/calc/window_solar.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"

namespace ovt {

namespace {

constexpr float kIncidenceModifier = 0.153f;
constexpr float kDiffuseTransmission = 0.85f;  // of the diffuse, relative to normal incidence
constexpr float kShortestDay = 0.1f;           // hours
constexpr float kLeastRadiation = 0.1f;        // MJ/m2 a day
constexpr float kLeastArea = 0.01f;            // m2
constexpr float kLeastOverhang = 0.01f;        // overhang depth over window height
constexpr float kLeastHeight = 1e-5f;
constexpr float kLowSun = 0.01f;               // cos zenith below which the beam shape is nil
constexpr float kLowSunShape = 0.0001f;

// One point of the day.
struct DayPoint {
    float weight;  // Simpson weight 1, 4, 2, .., 4, 1
    float cz;      // cosine of the zenith angle
    float e;       // clear-sky beam-normal shape E
    float g;       // beam-horizontal shape G = E cz
    float west;    // west component of the sun direction
    float south;   // south component X of the sun direction
};

// The beam normal at a point is E x Bs and the diffuse horizontal E x Bs x
// Ds, written here as E x diffuseLevel (diffuseLevel = HDIF / Simpson(E)) so
// that a month without beam (Bs = 0) keeps its diffuse.
struct Day {
    std::vector<DayPoint> points;
    float beamScale;     // Bs
    float diffuseLevel;  // Bs x Ds
    float albedo;
};

float glassFactor(float t) {
    if (t <= 0.0f) return 0.0f;
    return std::max(0.0f, 1.0f - (1.0f / t - 1.0f) * kIncidenceModifier);
}

int stepsOfDay(float dayLength) {
    if (dayLength < 5.0f) return 8;
    if (dayLength < 12.0f) return 16;
    return 24;
}

// The sun stands north of the east-west line (X negated): for a northern
// station when cos w <= TANDEC / TANLAT, for a southern one when
// cos w > TANDEC / TANLAT (both multiplied out by TANLAT).
bool sunInTheNorth(float cosw, int m) {
    const float product = cosw * PARM.TANLAT;
    if (PARM.SINLAT >= 0.0f) return product <= CONDAT.TANDEC(m);
    return product < CONDAT.TANDEC(m);
}

DayPoint pointAt(float w, int m) {
    DayPoint p{};
    const float cosw = std::cos(w);
    p.cz = CONDAT.COSDEC(m) * PARM.COSLAT * cosw + CONDAT.SINDEC(m) * PARM.SINLAT;
    p.e = p.cz <= kLowSun ? kLowSunShape : std::exp(-CONDAT.EXTINB(m) / p.cz);
    p.g = p.e * p.cz;
    p.west = CONDAT.COSDEC(m) * std::sin(w);
    p.south = std::sqrt(std::max(0.0f, 1.0f - p.west * p.west - p.cz * p.cz));
    if (sunInTheNorth(cosw, m)) p.south = -p.south;
    return p;
}

Day dayOf(int m, float ws, int n) {
    Day day{};
    day.points.resize(std::size_t(n + 1));
    const int half = n / 2;
    const float step = ws / float(half);
    for (int j = 0; j <= half; ++j) {
        DayPoint p = pointAt(-ws + float(j) * step, m);
        if (j == 0) p.cz = p.e = p.g = 0.0f;
        day.points[std::size_t(j)] = p;
        p.west = -p.west;
        day.points[std::size_t(n - j)] = p;
    }
    float sumG = 0.0f;
    float sumE = 0.0f;
    for (int j = 0; j <= n; ++j) {
        DayPoint& p = day.points[std::size_t(j)];
        p.weight = (j == 0 || j == n) ? 1.0f : (j % 2 == 1 ? 4.0f : 2.0f);
        sumG += p.weight * p.g;
        sumE += p.weight * p.e;
    }
    // Simpson's step DL / (3n) is common to every sum and ratio below.
    const float dayLength = ws * 24.0f / CONDAT.PI;
    const float simpson = dayLength / (3.0f * float(n));
    const float beam = PARM.HHOR(m) - PARM.HDIF(m);
    day.beamScale = beam > 0.0f && sumG > 0.0f ? beam / (simpson * sumG) : 0.0f;
    day.diffuseLevel = PARM.HDIF(m) / (simpson * sumE);
    day.albedo = PARM.ALBMON(m);
    return day;
}

// Incident and transmitted sums of one window.
struct Sums {
    float incident = 0.0f;
    float transmitted = 0.0f;
};

float ratio(float transmitted, float incident) {
    // A window that receives nothing keeps the factor of a month without sun.
    return incident > 0.0f ? transmitted / incident : 1.0f;
}

Sums verticalSums(const Day& day, int k, float sunlitDepth, float sunlitOffset, float groundView,
                  float skyView) {
    Sums s;
    const float r = day.albedo;
    for (const DayPoint& p : day.points) {
        const float t = p.west * CONDAT.SINAZ(k) + p.south * CONDAT.COSAZ(k);
        const float beam = std::max(t, 0.0f);
        float sunlit = 1.0f;
        if (sunlitDepth > 0.0f) {
            const float sine = std::max(kLeastHeight, std::sqrt(std::max(0.0f, 1.0f - p.cz * p.cz)));
            sunlit = std::clamp(sunlitOffset + 1.0f - sunlitDepth * p.cz / sine, 0.0f, 1.0f);
        }
        const float beamNormal = p.e * day.beamScale;
        const float diffuse = groundView * beamNormal * p.g * r / 2.0f +
                              skyView * (r / 2.0f + 0.5f) * p.e * day.diffuseLevel;
        s.incident += p.weight * (beamNormal * sunlit * beam + diffuse);
        s.transmitted += p.weight * (beamNormal * glassFactor(t) * sunlit * beam +
                                     kDiffuseTransmission * diffuse);
    }
    return s;
}

float verticalFactor(const Day& day, int k, int i) {
    const Sums bare = verticalSums(day, k, 0.0f, 0.0f, 1.0f, 1.0f);
    const float height = std::max(RAWDAT.WINHT(k, i).get(), kLeastHeight);
    const float depth = RAWDAT.OHDEP(k, i) / height;
    if (depth < kLeastOverhang) return ratio(bare.transmitted, bare.incident);
    const float offset = RAWDAT.OHOFF(k, i) / height;
    const float s1 = std::sqrt(offset * offset + depth * depth);
    const float s2 = std::sqrt((offset + 1.0f) * (offset + 1.0f) + depth * depth);
    float sky = 0.0f;
    float ground = 1.0f;
    if (offset > 0.0f) {
        sky = s2 - s1;
    } else if (offset > -1.0f) {
        sky = s2 - depth;
        ground = 1.0f - s1 + depth;
    } else {
        ground = 1.0f - s1 + s2;
    }
    const Sums shaded = verticalSums(day, k, depth, offset, ground, sky);
    const float denominator = bare.transmitted * shaded.incident;
    return denominator > 0.0f ? shaded.transmitted * shaded.transmitted / denominator : 1.0f;
}

float tiltedFactor(const Day& day, int k, float tiltDegrees) {
    const float b = tiltDegrees / CONDAT.RADDEG;
    const float cosb = std::cos(b);
    const float sinb = std::sin(b);
    // Equivalent incidence angles of the sky and ground diffuse, degrees.
    const float skyAngle = 59.68f - (0.1388f - 0.001497f * tiltDegrees) * tiltDegrees;
    const float groundAngle = 90.0f - (0.5788f - 0.002693f * tiltDegrees) * tiltDegrees;
    const float skyGlass = 1.0f - (1.0f / std::cos(skyAngle / CONDAT.RADDEG) - 1.0f) * kIncidenceModifier;
    const float groundGlass =
        groundAngle <= 14.1f
            ? 0.0f
            : 1.0f - (1.0f / std::cos(groundAngle / CONDAT.RADDEG) - 1.0f) * kIncidenceModifier;
    Sums s;
    const float r = day.albedo;
    for (const DayPoint& p : day.points) {
        const float t = cosb * p.cz + sinb * (p.west * CONDAT.SINAZ(k) + p.south * CONDAT.COSAZ(k));
        const float beam = std::max(t, 0.0f);
        const float beamNormal = p.e * day.beamScale;
        const float diffuseHorizontal = p.e * day.diffuseLevel;
        const float skyPart = (1.0f + cosb) * diffuseHorizontal / 2.0f;
        const float groundPart = (beamNormal * p.g + diffuseHorizontal) * (1.0f - cosb) * r / 2.0f;
        s.incident += p.weight * (beamNormal * beam + groundPart + skyPart);
        s.transmitted += p.weight * (beamNormal * glassFactor(t) * beam + groundGlass * groundPart +
                                     skyGlass * skyPart);
    }
    return ratio(s.transmitted, s.incident);
}

void setMonth(int m, float value) {
    for (int k = 1; k <= 8; ++k) {
        for (int i = 1; i <= int(maxEntries); ++i) ROOMDAT.WSHADE(k, i, m) = value;
    }
}

}  // namespace

void WINSHD() {
    for (int m = 1; m <= 12; ++m) {
        const float ws = PARM.WSSET(m);
        const float dayLength = ws * 24.0f / CONDAT.PI;
        if (dayLength < kShortestDay || PARM.HHOR(m) < kLeastRadiation) {
            setMonth(m, 1.0f);
            continue;
        }
        const Day day = dayOf(m, ws, stepsOfDay(dayLength));
        for (int k = 1; k <= 8; ++k) {
            const int count = std::clamp<int>(RAWDAT.NTRIES()(k + 17), 0, int(maxEntries));
            for (int i = 1; i <= count; ++i) {
                float factor = 0.0f;
                if (CALDAT.ARENT(k + 17, i) >= kLeastArea) {
                    factor = ROOMDAT.WTILTF(k, i) == 0 ? verticalFactor(day, k, i)
                                                       : tiltedFactor(day, k, ROOMDAT.WTILT(k, i));
                }
                ROOMDAT.WSHADE(k, i, m) = factor;
            }
        }
    }
}

}  // namespace ovt

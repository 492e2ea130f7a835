/*
 * Turns the footprint into storeys: first their rows, glazing and heights, then their areas, then
 * walls, floor headers, windows and volumes. The three public steps share GeneratorState and run
 * in that order, since the rows and heights of the first feed the other two. The size of the
 * largest storey, found by the second, goes to the ceiling step, which must run before the walls
 * because a half storey's area and volume are read back from it. The wall step adds to running
 * totals, so it may run only once on a state.
 */
#include "core/quickentry/generator/storeys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/codes/assembly_resistance.h"
#include "core/quickentry/generator/house_sections.h"
#include "core/quickentry/generator/windows.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/storey_heights.h"
#include "core/records/caldat.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt::generator {
namespace {

constexpr int32_t kWindowRow = 12;
constexpr int32_t kDoorRow = 11;

// Glazed fraction of the floor area by facade for glass allocations 1..6.
constexpr std::array<std::array<float, 4>, 3> kFacadeShares = {{
    {0.25f, 0.25f, 0.25f, 0.25f},  // even
    {0.4f, 0.1f, 0.4f, 0.1f},      // mostly front and back
    {0.5f, 0.0f, 0.5f, 0.0f},      // front and back only
}};

struct StoreyPlan {
    float height, thickness;
    float width, depth, area;  // inside
};

StoreyPlan storeyPlan(const GeneratorState& state, int32_t i) {
    const Qem001Record& m = QEM001;
    const int32_t row = state.row(i);
    // The row's third value scales the floor area, so each side takes its square root. With W 10,
    // D 8, a value of 0.81 and walls of 0.2, the inside is 9 - 0.4 = 8.6 by 7.2 - 0.4 = 6.8, or
    // 58.48 m2.
    const float s = std::sqrt(static_cast<float>(m.DFLTD01(3, row)));
    StoreyPlan p{m.DFLTD01(1, row), m.DFLTD01(2, row), 0, 0, 0};
    p.width = s * state.W - 2 * p.thickness;
    p.depth = s * state.D - 2 * p.thickness;
    p.area = p.width * p.depth;
    return p;
}

float honoured(int32_t element, float computed) {
    honourUserValue(element, computed);
    return computed;
}

bool isHalfStorey(const GeneratorState& state, int32_t i) { return i == state.NumFlr && state.half; }

float insidePerimeter(const StoreyPlan& p) {
    // An attached side has no main wall: attachments 2 and 3 count one depth, the default case
    // none.
    switch (QEM001.QemOpt(4)) {
        case 1: return 2 * (p.width + p.depth);
        case 2:
        case 3: return 2 * p.width + p.depth - 0.75f * 8 * p.thickness;
        default: return 2 * p.width - 0.5f * 8 * p.thickness;
    }
}

// The RSI of main wall k by its code.
float wallRsi(int32_t k, int32_t Cnr, float area, float height, float perimeter, std::string_view code,
              std::string_view lintel, std::string_view name) {
    const int32_t integers[7] = {kMainWalls, k, 2, 0, 1, Cnr, 4};
    float reals[8] = {area, area, 0, height, perimeter, 0, 0, 0};
    Chars<16> lintel16, name16;
    lintel16.assign(lintel);
    name16.assign(name);
    NCALLAY(integers, reals, false, code, lintel16.view(), name16.view());
    return reals[2];
}

void exposedFloorOverGarage(const GeneratorState& state) {
    Qem001Record& m = QEM001;
    // An area the user entered takes precedence over the garage's.
    const float area = honoured(59, state.gA);
    m.QemRel(59) = area;
    writeExposedFloor(area, "EXPfloor");
}

}  // namespace

void setStoreyRowsAndFractions(GeneratorState& state) {
    Qem001Record& m = QEM001;
    state.winH = m.DFLTD01(1, kWindowRow);
    state.winW = m.DFLTD01(2, kWindowRow);
    state.winA = state.winH * state.winW;
    int32_t g = m.QemOpt(37);
    // An allocation outside 1..7 is treated as 1. With 7 the ratios come from the model, right and
    // left sharing one value.
    if (g < 1 || g > 7) g = 1;
    if (g == 7) {
        state.F = {m.QemRel(124), m.QemRel(126), m.QemRel(125), m.QemRel(126)};
        state.G = {m.QemRel(127), m.QemRel(129), m.QemRel(128), m.QemRel(129)};
    } else {
        // Each row of shares adds up to 1, so base is the ratio of all facades together.
        // Allocation 5 takes 0.10 and the second row: front and back 0.04 each, the sides 0.01
        // each.
        const float base = g < 4 ? 0.15f : 0.10f;
        const auto& shares = kFacadeShares[static_cast<std::size_t>((g - 1) % 3)];
        for (int32_t f = 1; f <= 4; ++f) state.F(f) = state.G(f) = base * shares[static_cast<std::size_t>(f - 1)];
    }
    const int32_t attachment = m.QemOpt(4);
    // An attached side loses its glass and the share is not moved elsewhere: even glazing of 0.15
    // with both sides attached leaves 0.075.
    if (attachment == 2 || attachment == 4) state.F(2) = state.G(2) = 0.0f;
    if (attachment == 3 || attachment == 4) state.F(4) = state.G(4) = 0.0f;

    const int32_t model = RAWDAT.GenDes(2);
    for (int32_t i = 1; i <= state.NumFlr; ++i) state.row(i) = qem::storeyRow(model, 179 + i);
    // Filled from the top storey down, as each entry builds on the one above it. Storeys of 2.4,
    // 2.5 and 2.6 m give 5.1, 2.6 and 0.
    state.above = {};
    for (int32_t i = state.NumFlr - 1; i >= 1; --i)
        state.above(i) = state.above(i + 1) + m.DFLTD01(1, state.row(i + 1));
    for (int32_t i = 1; i <= state.NumFlr; ++i) m.QemRel(83 + i) = m.DFLTD01(3, kWindowRow) + state.above(i);
    const float H = m.DFLTD01(1, state.row(1)) + state.above(1);
    m.QemRel(86) = H + m.DFLTD01(3, kWindowRow);
    m.QemRel(87) = m.DFLTD01(3, kDoorRow);
    // buildStoreyWalls() adds each storey to this, so the volume of an earlier run must go first.
    RAWDAT.HSEVOL = 0.0f;
}

bool setStoreyAreas(GeneratorState& state, float& largestArea) {
    largestArea = -1.0f;
    for (int32_t i = 1; i <= state.NumFlr; ++i) {
        const StoreyPlan p = storeyPlan(state, i);
        // The sides are tested, not the area, since two negative sides would multiply to a
        // positive one. On failure the areas of the storeys below are already written, so the
        // caller has to end the run.
        if (p.width <= 0 || p.depth <= 0) {
            COREMB(composeLine(messageText(kStoreyTooSmallMessage), {p.width, p.depth}));
            return false;
        }
        float area = p.area;
        if (i == 1 && state.efg) area -= state.gA;
        const int32_t n = i + 47;
        if (!isHalfStorey(state, i)) area = honoured(n, area);
        state.rQemRel(n) = area;
        // Strictly greater, so of equal storeys the lower one is kept. With two storeys of 80 m2
        // and 30 taken off the first for the garage, storey 1 counts 50 and storey 2 supplies
        // width and depth.
        if (area > largestArea) {
            largestArea = area;
            state.rQemRel(1) = p.width;
            state.rQemRel(2) = p.depth;
        }
    }
    return true;
}

void buildStoreyWalls(GeneratorState& state, int32_t nWall) {
    Qem001Record& m = QEM001;
    RawdatRecord& raw = RAWDAT;
    RawchrRecord& chr = RAWCHR;
    const bool customised = windowTableCustomised();
    if (customised && raw.SectNum()(kCeilings) == 1)
        for (auto& code : chr.LvlCod())
            if (code.view() == "C2 ") code.assign("C1 ");
    const std::string lintel(mainWallLintel());
    const bool userWallRsi = m.QemRelFlg(106) != 0;
    // The no-code value makes the wall take its RSI from QemRel(106) further down instead of
    // having it calculated.
    const std::string wallCode = userWallRsi ? std::string(qem::kNoCode) : std::string(QEM002.QemCod(3).view());
    int32_t k = 0;
    for (int32_t i = 1; i <= state.NumFlr; ++i) {
        ++k;
        // k counts walls, not storeys, and headers take the even numbers, so storeys 1, 2 and 3
        // get M1, M3 and M5.
        const std::string storeyCode = composeLine("(1hM,i1,1h )", {k});
        const StoreyPlan p = storeyPlan(state, i);
        const int32_t n = i + 47;
        float area = p.area;
        if (i == 1 && state.efg) {
            area -= state.gA;
            // Zeroing the entry makes the honoured() call below keep the computed area, less the
            // garage.
            if (state.NumFlr == 1) m.QemRel(48) = 0.0f;
            else if (state.gA > 0.1f) exposedFloorOverGarage(state);
        }
        const bool half = isHalfStorey(state, i);
        float height = p.height, perimeter;
        if (half) {
            // User entries are not consulted for a half storey, so their flags are cleared. Wall
            // slot k must already hold its height and perimeter.
            m.QemRelFlg(n) = 0;
            m.QemRelFlg(n + 6) = 0;
            area = state.rQemRel(4);
            height = raw.SectDim()(kMainWalls, 1, k);
            perimeter = raw.SectDim()(kMainWalls, 2, k);
        } else {
            area = honoured(n, area);
            perimeter = honoured(n + 6, insidePerimeter(p));
        }
        MainWall wall;
        wall.height = height;
        wall.perimeter = perimeter;
        wall.area = perimeter * height;
        wall.descriptors[1] = static_cast<int16_t>(state.Cnr);
        wall.descriptors[2] = 4;
        wall.lintelCode = lintel;
        wall.lintelName = lintel;
        wall.code = wallCode;
        wall.name = numberedName("MainWall-", k);
        writeMainWall(k, wall, true);
        const float rsi = isNoCode(wallCode) ? static_cast<float>(m.QemRel(106))
                                             : wallRsi(k, state.Cnr, wall.area, height, perimeter, wallCode, lintel,
                                                       wall.name);
        CALDAT.SectRSI(kMainWalls, k) = rsi;
        ROUTSTR(composeLine("(a,2i5,5f10.3,2x,a)", {" Floor", i, k, height, perimeter, p.thickness, wall.area, rsi,
                                                     wallCode}));
        // The top storey has no floor above it, hence no header. A header keeps the storey wall's
        // perimeter and descriptors, and its RSI is calculated even when the wall takes the
        // user's.
        const bool headerBelow = i < state.NumFlr;
        if (headerBelow) {
            MainWall header = wall;
            header.height = m.QemRel(131);
            header.area = perimeter * header.height;
            header.lintelCode = "N/A";
            header.lintelName = "N/A";
            header.code = QEM002.QemCod(18).view();
            header.name = numberedName("MWhdr-", k + 1);
            writeMainWall(k + 1, header, true);
            CALDAT.SectRSI(kMainWalls, k + 1) = wallRsi(k + 1, state.Cnr, header.area, header.height, perimeter,
                                                        header.code, "N/A", header.name);
        }
        if (!customised) placeStoreyWindows(state, storeyCode, area, state.above(i));
        const float volume = half ? state.rQemRel(3) : area * height;
        float headerVolume = 0;
        if (headerBelow) {
            // The header space counts in the house volume but not in the storey's own: storey 1
            // with 80 m2, 2.4 m high under a 0.25 m header, adds 192 + 20 = 212 to HSEVOL, while
            // rQemRel(36) gets 192.
            headerVolume = m.QemRel(131) * area;
            // Steps over the header's slot so that the next storey's wall lands on an odd number.
            ++k;
        }
        raw.HSEVOL += volume + headerVolume;
        state.totFlr += area;
        state.rQemRel(35 + i) = volume;
        state.rQemRel(47 + i) = area;
        if (!state.build)
            ROUTSTR(composeLine("(a,i5,5f10.3)", {" Floor Area, Ht, Volumes4", i, area, height, volume, headerVolume,
                                                  volume + headerVolume}));
    }
    // The caller's nWall may exceed the walls numbered here; taking the larger count keeps the
    // further ones in the section.
    const int32_t walls = std::max(k, nWall);
    raw.SectNum()(kMainWalls) = static_cast<int16_t>(walls);
    int32_t steel = 0;
    for (int32_t w = 1; w <= walls; ++w) {
        const char ninth = chr.SectCod()(kMainWalls, w)(9);
        if (ninth == '4' || ninth == '7') ++steel;
    }
    m.QemOpt(70) = steel;
    state.rQemRel(26) = state.totFlr;
}

}  // namespace ovt::generator

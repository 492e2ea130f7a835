// The effective thermal resistance of a foundation wall or floor from its
// short foundation codes: a 7-character wall code (framing size, spacing,
// studs, cavity insulation, second insulation, interior), a 2-character
// exterior code and a 5-character floor code.
//
// The short codes become a 10-character foundation code whose layers fill
// the working slot 32. The layers are combined in series, framed and
// strapped layers by the parallel-path rule over framing fractions worked
// out from the geometry; steel framing is a weighted mix of the series and
// parallel paths; lintels over the openings of a wall replace its first
// framed layer in strips above them. Directly entered interior and exterior
// resistances of walls are added.
//
// Three entries: NBSMLAY (arguments), BSMLAY (foundation F of the house)
// and the exported NBSMLAYX (units, presets, trace on).
//
// Integers (10): 1 shape (7: length and width given), 2 wall addition
// choice (1: 0.12, else 0.0785), 3 corners, 4 kind (2 wall, 3 floor),
// 5 foundation 1..24, 6 component 1..25 (10 a wall with lintels, below 8
// a wall with the addition), 7 openings in OPNWID/OPNHGT (at most 180),
// 8 units (NBSMLAYX: 2 or 3 imperial), 10 preset (NBSMLAYX).
// Reals (10): 1 height m, 2 perimeter m, 3 floor length m, 4 length m,
// 5 width m, 6 interior resistance added to a wall coded "0000000",
// 7 exterior resistance (out: the first layer's; added when the exterior
// code is "00"), 8 gross area m2, 9 net area m2, 10 the result.
// Codes: three texts of 10 characters (wall, exterior, floor).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/export.h"

namespace ovt {

// Arguments outside their ranges: nothing is computed.
inline constexpr float kFoundationArgumentsOutOfRange = -2.34f;
// A lintel the house does not have, after alert 526.
inline constexpr float kFoundationLintelFailure = -1.0f;

void NBSMLAY(std::span<const int32_t, 10> integers, std::span<float, 10> reals, std::string_view codes30,
             bool openCrawlSpace);

// Component, foundation F, kind, openings, gross and net areas: the RSI.
float BSMLAY(int32_t component, int32_t foundation, int32_t kind, int32_t openings, float gross, float net);

}  // namespace ovt

// The argument form: IntVal and RealVal of 10 items, CodVal the three
// 10-character codes in a row, CRWFLG nonzero for an open crawl space.
OVT_API void NBSMLAY(int32_t* IntVal, float* RealVal, char* CodVal30, int32_t* CRWFLG);
// The house-record form; rsi out.
OVT_API void BSMLAY(int32_t* component, int32_t* foundation, int32_t* kind, int32_t* openings, float* gross,
                    float* net, float* rsi);
// IntVal10 in (IntVal(2) out), RealVal10 in and RealVal(10) out, CodVal30
// the three 10-character codes in a row.
OVT_API void NBSMLAYX(int32_t* IntVal10, float* RealVal10, char* CodVal30);

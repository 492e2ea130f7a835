// The effective thermal resistance (RSI) of one above-grade ceiling, wall or
// exposed floor from its construction code: the code's layers combined from
// outside to inside (homogeneous layers in series, strapping and framing by
// the parallel-path rule over a framing fraction, steel framing as a
// weighted mix of the parallel-path and isothermal-plane results, log walls,
// surface films), stored per component in BldAss, then corrected for
// lintels over the openings of a wall or for insulation compressed at the
// eaves of an attic ceiling.
//
// Arguments as the callers pass them (1-based in the comments):
//   integers (7): component type 1..26, component number 1..64, assembly
//     kind (1 ceiling, 2 wall, 3 floor), openings in OPNWID/OPNHGT (at most
//     180), ceiling shape, corners or framing mode, intersections;
//   reals (8): gross and net area m2, (3) the result, wall or heel height m,
//     wall perimeter m, framing percentage or dimension across the joists
//     (also the eave length) m, second dimension m, roof slope.
// The result is -2.34 for a code that cannot be an assembly code (or
// arguments outside those ranges) and -1.0 after a failure shown to the user.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ovt {

inline constexpr float kMalformedCode = -2.34f;
inline constexpr float kReportedFailure = -1.0f;

// integers: at least 7 elements; reals: at least 8. code 10 characters,
// lintel 16, name 16. Writes reals[2] and BldAss(1..2, c, n).
void NCALLAY(std::span<const int32_t> integers, std::span<float> reals, bool crawlSpace, std::string_view code,
             std::string_view lintel, std::string_view name);

}  // namespace ovt

// The two ways into the assembly resistance: CALLAYH fills its arguments
// from the house record for one component, NCALLAYX takes them from a host
// (in metric or imperial units) with the calculation's trace on.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

// The arguments CALLAYH hands to the assembly resistance, kept from one call
// to the next of a house check: a component without section data passes
// the dimensions of the previous call (which walls do not read), and a
// component past type 4 the name of the last one that had one.
struct AssemblyArguments {
    std::array<int32_t, 8> integers{};
    std::array<float, 8> reals{};
    Chars<16> name = blanks<16>();
};

// The RSI of component `number` of type `type` (kind 1 ceiling, 2 wall,
// 3 floor) whose caller has put `openings` openings in OPNWID/OPNHGT; the
// areas in m2. The result is negative on failure (see NCALLAY).
float CALLAYH(AssemblyArguments& arguments, int32_t type, int32_t number, std::string_view code, int32_t kind,
              int32_t openings, float gross, float net);

}  // namespace ovt

// LAYIP8: the seven integers of NCALLAY and (8) the units of the reals,
// 2 or 3 imperial (ft, ft2; the result an R-value), otherwise metric.
// LAYRP8: the eight reals; (3) receives the result. crawl: nonzero when the
// house has an open crawl space. code 10 characters, lintel16 and name16 16.
//
// A code holding a blank is taken only as a user code (first character 1-4,
// second 1, the blank at position 4 or later); otherwise a message box says
// so and the result is 0. "0000000000" leaves the result as it was.
OVT_API void NCALLAYX(int32_t* LAYIP8, float* LAYRP8, int32_t* crawl, char* code10, char* lintel16, char* name16);

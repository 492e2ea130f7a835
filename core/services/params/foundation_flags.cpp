// BSMLST: the 16 attribute flags of each foundation configuration, derived
// from its feature codes. What the flags mean to their readers:
//   F(2)  a thermal break (features 6, 22)
//   F(3)  insulation below the floor (a basement: 9, 10; otherwise the
//         below-slab details, undone by the on-top ones)
//   F(4)  wood foundation walls (5)
//   F(5), F(6)  interior wall insulation (14), F(6) being the first of the
//         three insulation parts
//   F(7)  the second part, the exterior wall insulation (2, 4, 5, 12)
//   F(8)  the third part, the floor insulation (9, 10, 12, 36)
//   F(9)  floor insulation details; F(10) of a basement: 1 on top of the
//         floor, else 2 when F(9) is set
// The others stay 0.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/records/dirwth.h"
#include "core/records/parm.h"
#include "core/services/params/foundation_configurations.h"
#include "core/services/params/parameter_file.h"

namespace ovt {
namespace {

using Flags = std::array<int32_t, 17>;  // F(1..16); element 0 unused

bool oneOf(int32_t v, std::initializer_list<int32_t> codes) {
    return std::find(codes.begin(), codes.end(), v) != codes.end();
}

// The flags of one configuration; later codes can undo earlier ones.
Flags deriveFlags(bool basement, const int32_t* codes, int32_t n) {
    Flags F{};
    for (int32_t c = 0; c < n; ++c) {
        const int32_t v = codes[c];
        if (v < 1) continue;
        if (oneOf(v, {6, 22})) F[2] = 1;
        if (basement) {
            if (oneOf(v, {9, 10})) F[3] = 1;
        } else if (oneOf(v, {35, 46, 47})) {
            F[3] = 0;
        } else if (oneOf(v, {15, 16, 17, 26, 32, 33, 38, 40, 43})) {
            F[3] = 1;
        }
        if (v == 5) F[4] = 1;
        if (v == 14) F[5] = F[6] = 1;
        if (oneOf(v, {2, 4, 5, 12})) F[7] = 1;
        if (oneOf(v, {9, 10, 12, 36})) F[8] = 1;
        if (oneOf(v, {15, 16, 17, 26, 27, 32, 33, 35, 38, 40, 41, 43, 44, 46, 47})) F[9] = 1;
        if (basement) {
            if (oneOf(v, {35, 46, 47})) F[10] = 1;
            if (F[10] == 0 && F[9] == 1) F[10] = 2;
        }
    }
    return F;
}

}  // namespace

void BSMLST(int32_t& status) {
    status = 0;
    for (int32_t i = 1; i <= DIRWTH.NPARM; ++i) {
        int32_t n = 0;
        int32_t codes[kFeatureCodes] = {};
        BSMCFGL(i, n, codes, status);
        if (status != 0) return;
        const bool basement = PARMCH.PRMNAM(i)(1) == 'B';
        const Flags F = deriveFlags(basement, codes, n);
        for (int f = 1; f <= 16; ++f) PARM.PRMFLG(i, f) = F[f];
    }
}

}  // namespace ovt

// The window and foundation routines are exported by name and take their
// fixed-width texts as pointers to that many bytes, as a host calls them.
#include <gtest/gtest.h>

#include <cstdint>

#include "export/core_library.h"

namespace {

using Winpar = void (*)(char*, float*, float*, int32_t*, float*, float*);
using Winparm = void (*)(char*, int32_t*, float*, float*, int32_t*, float*, float*);
using Windowcalc = void (*)(char*, int32_t*, float*, float*, float*, float*, float*, float*, float*);
using Z7kerpass = int32_t (*)(char*, float*, float*, int32_t*);
using Nbsmlayx = void (*)(int32_t*, float*, char*);
using Nbsmlay = void (*)(int32_t*, float*, char*, int32_t*);
using Bsmlay = void (*)(int32_t*, int32_t*, int32_t*, int32_t*, float*, float*, float*);
using Laytab = void (*)(int32_t*, char*);

TEST(WindowFoundationExports, EveryRoutineIsExportedByName) {
    EXPECT_NE(ovt::testing::exportedRoutine<Winpar>("WINPAR"), nullptr);
    EXPECT_NE(ovt::testing::exportedRoutine<Winparm>("WINPARM"), nullptr);
    EXPECT_NE(ovt::testing::exportedRoutine<Windowcalc>("WINDOWCALC"), nullptr);
    EXPECT_NE(ovt::testing::exportedRoutine<Z7kerpass>("Z7KERPASS"), nullptr);
    EXPECT_NE(ovt::testing::exportedRoutine<Nbsmlay>("NBSMLAY"), nullptr);
    EXPECT_NE(ovt::testing::exportedRoutine<Bsmlay>("BSMLAY"), nullptr);
    EXPECT_NE(ovt::testing::exportedRoutine<Laytab>("LAYTAB1"), nullptr);
    EXPECT_NE(ovt::testing::exportedRoutine<Laytab>("LAYTAB2"), nullptr);
}

TEST(WindowFoundationExports, CodesWithoutTerminatorsThroughTheExportedNames) {
    const auto winpar = ovt::testing::exportedRoutine<Winpar>("WINPAR");
    const auto nbsmlayx = ovt::testing::exportedRoutine<Nbsmlayx>("NBSMLAYX");
    ASSERT_NE(winpar, nullptr);
    ASSERT_NE(nbsmlayx, nullptr);
    // A code without glazing, six characters and no terminator.
    char code[6] = {'0', '0', '0', '0', '0', '0'};
    float width = 1.0f, height = 1.0f, rsi = 0.0f, shgc = 0.0f;
    int32_t horizontal = 0;
    winpar(code, &width, &height, &horizontal, &rsi, &shgc);
    EXPECT_EQ(rsi, -1.0f);
    EXPECT_EQ(shgc, 0.7f);
    // A preset needs no codes; imperial units give an R-value.
    int32_t integers[10] = {6, 0, 0, 2, 1, 11, 0, 2, 0, 3};
    float reals[10] = {};
    char codes[30];
    for (char& c : codes) c = ' ';
    nbsmlayx(integers, reals, codes);
    EXPECT_FLOAT_EQ(reals[9], 2.1052f * 5.678263f);
    EXPECT_EQ(integers[1], 1);
}

}  // namespace

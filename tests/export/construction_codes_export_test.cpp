// The construction-code routines are exported by name and take their
// fixed-width texts as pointers to that many bytes, as a host calls them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "export/core_library.h"

namespace {

using Mlval = void (*)(char*, float*, float*);
using Genlay = void (*)(int32_t*, char*);
using Ncallayx = void (*)(int32_t*, float*, int32_t*, char*, char*, char*);

TEST(ConstructionCodeExports, MaterialValuesAndLayersThroughTheExportedNames) {
    const auto mlval = ovt::testing::exportedRoutine<Mlval>("MLVAL");
    const auto genlay = ovt::testing::exportedRoutine<Genlay>("GENLAY");
    ASSERT_NE(mlval, nullptr);
    ASSERT_NE(genlay, nullptr);
    ASSERT_NE(ovt::testing::exportedRoutine<Ncallayx>("NCALLAYX"), nullptr);
    // Eight characters with no terminator after them.
    char code[8] = {'M', 'L', 'A', '2', '6', ' ', ' ', ' '};
    float value = 0.0f, thickness = 1.0f;
    mlval(code, &value, &thickness);
    EXPECT_FLOAT_EQ(value, 0.000975f);
    EXPECT_FLOAT_EQ(thickness, 200.0f);
    auto* codat1 = static_cast<unsigned char*>(dlsym(ovt::testing::coreLibrary(), "CODAT1"));
    ASSERT_NE(codat1, nullptr);
    int32_t slot = 5;
    char solid[10] = {'1', '6', '9', '0', '0', '0', '0', '0', '0', '0'};
    genlay(&slot, solid);
    int16_t layers = 0;
    std::memcpy(&layers, codat1 + 11520 + 2 * (slot - 1), 2);
    EXPECT_EQ(layers, 1);
    int32_t outside = 40;
    genlay(&outside, solid);  // nothing, no crash
}

}  // namespace
